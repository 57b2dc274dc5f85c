// Finding a character's entries and showing them on the character page, with
// the code panel, browsing through table zi and the double-click lookup.
#pragma once

#include "lookup/CharacterPage.h"

#include <QString>
#include <functional>
#include <optional>

class DataView;
class MessageInterface;

// The two code tables the panel reads. The program uses the embedded tables;
// tests hand in their own.
struct CodeTableLookups {
    std::function<std::optional<QString>(const QString &)> strokeCountOf;
    std::function<std::optional<QString>(const QString &)> wubiCodeOf;

    static CodeTableLookups embedded();
};

class CharacterLookup
{
public:
    // At most this many entries of one character are shown: the first match and six more.
    static constexpr int kMaxEntries = 7;

    // data1 serves the entries (table zi), data5 the radical data (table bs).
    CharacterLookup(CharacterPage &page, DataView &data1, DataView &data5,
                    MessageInterface &messages,
                    CodeTableLookups tables = CodeTableLookups::embedded());

    // Looks up the first character of the text typed into the input box.
    void LookupCharacter(const QString &typed);
    // The finders' form: looks up the picked text as it is. True when found, so
    // the finder may close; after the not-found message the user picks again.
    bool LookupPickedCharacter(const QString &picked);

    // "上一个" and "下一个": step through zi and look up the record reached.
    void StepBack();
    void StepForward();

    // Double-click in the entry text: looks up the character right after
    // selectionStart in text, unless it is a blank or would be rejected.
    void LookupClickedCharacter(const QString &text, int selectionStart);

private:
    bool Search(const QString &character);
    void ShowDatabaseFault(const DataView &view, const QString &title);
    void TotalStrokeStep(const QString &character);
    void AreaPositionStep(const QString &character);
    void RadicalStep(const QString &character);
    void WubiStep(const QString &character);
    void Step(bool forward);
    QString RecordCharacter() const;

    CharacterPage &page_;
    DataView &data1_;
    DataView &data5_;
    MessageInterface &messages_;
    CodeTableLookups tables_;
};
