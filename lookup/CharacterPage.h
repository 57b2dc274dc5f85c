// The fields of the character page as the lookup sees them. The main window
// implements it on its controls; tests implement it on plain strings.
#pragma once

#include <QString>

// Indices of the code panel boxes Text14(0) to Text14(4).
enum CodeField {
    OutsideStrokesField = 0, // 部首外笔画数
    WubiField = 1,           // 五笔字型编码(86版)
    RadicalField = 2,        // 部首
    TotalStrokesField = 3,   // 总笔画数
    AreaPositionField = 4,   // 区位码
};
inline constexpr int kCodeFieldCount = 5;

class CharacterPage
{
public:
    virtual ~CharacterPage() = default;

    virtual void setInputText(const QString &text) = 0;             // Text1
    virtual void focusInput() = 0;                                  // focus into Text1
    virtual void setHeadCharacter(const QString &text) = 0;         // Text9
    virtual void setEntryText(const QString &text) = 0;             // Text2, lines end in CR LF
    virtual void setWordInput(const QString &text) = 0;             // Text3 of the word page
    virtual void setIdiomInput(const QString &text) = 0;            // Text4 of the idiom page
    virtual void setCode(CodeField field, const QString &text) = 0; // Text14(field)
};
