// The character page of the main window: the input box and its buttons, the
// head character and entry text, and the code panel, over the character
// lookup. It owns the views the lookup reads (Data1 on zi, Data5 on bs).
#pragma once

#include "data/DataView.h"
#include "lookup/CharacterLookup.h"
#include "lookup/CharacterPage.h"
#include "widgets/ui/CaptionFrame.h"

#include <array>
#include <memory>

class EntryTextBox;
class InputBox;
class MessageInterface;
class QMenu;
class QLabel;
class QLineEdit;
class ToneButton;

class CharacterPageView : public CaptionFrame, private CharacterPage
{
    Q_OBJECT

public:
    CharacterPageView(MessageInterface &messages, CodeTableLookups tables,
                      QWidget *parent = nullptr);
    ~CharacterPageView() override;

    // Opens both views on data.db; each failure not already in *failures is
    // appended, a table Data1 cannot read included.
    // Data1 is left on the whole of zi, its first record current, so browsing
    // works before the first lookup.
    bool BindDataViews(const QString &path, QList<DatabaseFailure> *failures);

    // The finders' lookup of a picked character; true when it was found.
    bool LookupPickedCharacter(const QString &picked);

    // The character the page shows after a lookup; empty before any.
    QString shownCharacter() const;
    // The readings of that character as its entries give them, in table
    // order; none before a lookup. No result when data.db fails to give the
    // entries; readingsFailure() then says how.
    std::optional<QStringList> shownReadings();
    DatabaseFailure readingsFailure() const { return readingsView_.failure(); }

    void focusInput() override;

    DataView Data1;
    DataView Data5;

signals:
    // A lookup found a character and hands it to the input boxes of the word
    // and idiom pages.
    void wordInputChanged(const QString &text);
    void idiomInputChanged(const QString &text);
    void pinyinFinderRequested();
    void radicalFinderRequested();
    void editorRequested();
    // The context menu of the head character and the entry text.
    void readingRequested(const QString &reading);
    void strokeOrderRequested();
    // The head character changed (a lookup or browsing).
    void headCharacterChanged(const QString &character);

private:
    // CharacterPage, on the controls.
    void setInputText(const QString &text) override;
    void setHeadCharacter(const QString &text) override;
    void setEntryText(const QString &text) override;
    void setWordInput(const QString &text) override;
    void setIdiomInput(const QString &text) override;
    void setCode(CodeField field, const QString &text) override;

    void Build();
    void ShowReadingMenu(QMenu *menu, QWidget *box, const QPoint &at);

    std::unique_ptr<CharacterLookup> lookup_;
    // Reads a character's readings without moving Data1, which browsing steps from.
    DataView readingsView_;

    InputBox *Text1 = nullptr;
    ToneButton *toneButton2 = nullptr;
    ToneButton *pinyin = nullptr;
    ToneButton *bushou = nullptr;
    ToneButton *toneButton3 = nullptr;
    ToneButton *toneButton4 = nullptr;
    ToneButton *toneButton7 = nullptr;
    CaptionFrame *Frame1 = nullptr;
    QLineEdit *Text9 = nullptr;
    EntryTextBox *Text2 = nullptr;
    CaptionFrame *Frame2 = nullptr;
    std::array<QLabel *, 8> Label5{}; // 0, 1, 2, 3 and 7
    std::array<QLineEdit *, kCodeFieldCount> Text14{};
};
