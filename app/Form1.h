// The main window: a frameless rounded window with a picture strip for a title
// bar, four pages behind page buttons, and the character page with its lookup,
// code panel and browsing. It lives for the whole run.
#pragma once

#include "CharacterLookup.h"
#include "CharacterPage.h"
#include "DataView.h"
#include "Form4.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class CaptionFrame;
class ClickLabel;
class EntryTextBox;
class InputBox;
class MessageInterface;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class TitleDragFilter;
class ToneButton;

// What the window takes from outside; the defaults are those of the program.
struct Form1Setup {
    // Where data.db and fulu/ lie; empty: the executable's folder.
    QString programDirectory;
    // Empty: QMessageBox.
    MessageInterface *messages = nullptr;
    // Empty: the embedded code tables.
    std::optional<CodeTableLookups> tables;
    // Empty: the desktop's default program for the address.
    std::function<void(const QUrl &)> openUrl;
    // The splash window at start-up; tests of other things leave it out.
    bool showSplash = true;
};

class Form1 : public QWidget, private CharacterPage
{
    Q_OBJECT

public:
    explicit Form1(Form1Setup setup = {}, QWidget *parent = nullptr);
    ~Form1() override;

    // The window's views on data.db: Data1 on zi for the character page, Data5
    // the radical data, Data3 the word page, Data2 the idiom page.
    DataView Data1;
    DataView Data2;
    DataView Data3;
    DataView Data5;

    // The finders' lookup: fills the character page with the picked text and
    // closes the finder when the character was found; otherwise the finder
    // stays open after the message, for another pick.
    bool LookupPickedCharacter(QWidget *finder, const QString &picked);

    // Shows the splash window without waiting for it; while one is open it is
    // only brought to the front.
    void ShowSplash();
    Form4 *splash() const { return splash_; }

    MessageInterface &messages() const { return *messages_; }
    QString programDirectory() const { return programDirectory_; }
    // The first appendix page the appendix view is to show.
    QString appendixAddress() const { return appendixAddress_; }

    CaptionFrame *page(int index) const;
    QLineEdit *wordInput() const { return Text3; }
    QLineEdit *idiomInput() const { return Text4; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // CharacterPage, on the controls.
    QString inputText() const override;
    void setInputText(const QString &text) override;
    void focusInput() override;
    void setHeadCharacter(const QString &text) override;
    void setEntryText(const QString &text) override;
    void setWordInput(const QString &text) override;
    void setIdiomInput(const QString &text) override;
    void setCode(CodeField field, const QString &text) override;

    void BuildFrame();
    void BuildCharacterPage();
    void BuildOtherPages();
    void Form_Load(bool showSplash);
    bool BindDataViews();
    bool CutRoundedRegion();
    bool InstallTitleDrag();
    void ReportDatabaseErrors();
    void Option1_Click(int index);
    void OpenAddress(const QUrl &address);

    QString programDirectory_;
    std::unique_ptr<MessageInterface> ownMessages_;
    MessageInterface *messages_ = nullptr;
    std::function<void(const QUrl &)> openUrl_;
    std::unique_ptr<CharacterLookup> lookup_;
    QPointer<Form4> splash_;
    QString appendixAddress_;
    QStringList databaseErrors_;
    bool shownOnce_ = false;

    // The frame.
    QLabel *Picture1 = nullptr;
    ClickLabel *Picture5 = nullptr;
    ClickLabel *Picture2 = nullptr;
    QLabel *Picture4 = nullptr;
    ToneButton *toneButton5 = nullptr;
    std::array<QPushButton *, 6> Option1{}; // 0, 1, 2 and 5
    QButtonGroup *pageButtons_ = nullptr;
    std::array<CaptionFrame *, 6> Frame4{}; // 0, 1, 2 and 5
    QLabel *Picture3 = nullptr;
    ClickLabel *Label13 = nullptr;
    QLabel *Label2 = nullptr;
    ClickLabel *Label3 = nullptr;
    ClickLabel *Label6 = nullptr;
    TitleDragFilter *titleDrag_ = nullptr;

    // The character page.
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

    // The input boxes of the word and idiom pages, which the lookup fills.
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
};
