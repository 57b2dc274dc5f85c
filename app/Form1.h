// The main window: a frameless rounded window with a picture strip for a title
// bar, a toolbar strip, four pages behind page buttons and the links at its
// foot. It lives for the whole run; each page is a class of its own.
#pragma once

#include "app/CharacterPageView.h"
#include "app/Form4.h"
#include "data/DataView.h"
#include "lookup/CharacterLookup.h"
#include "search/SearchPage.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class AppendixPage;
class CaptionFrame;
class ClickLabel;
class MessageInterface;
class Pronunciation;
class StrokeOrderWindow;
class SyllablePlayer;
class QButtonGroup;
class QLabel;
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
    // Empty: Qt Multimedia on the default audio output.
    SyllablePlayer *player = nullptr;
};

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(Form1Setup setup = {}, QWidget *parent = nullptr);
    ~Form1() override;

    // The finders' pick: fills the character page with the picked text and
    // closes the finder when the character was found; otherwise the finder
    // stays open after the message, for another pick.
    bool LookupPickedCharacter(QWidget *finder, const QString &picked);

    // Shows the splash window without waiting for it; while one is open it is
    // only brought to the front.
    void ShowSplash();
    Form4 *splash() const { return splash_; }

    CharacterPageView *characterPage() const { return characterPage_; }
    SearchPage *wordPage() const { return wordPage_; }
    SearchPage *idiomPage() const { return idiomPage_; }
    // The stroke order window while it is open.
    StrokeOrderWindow *strokeOrderWindow() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BuildFrame();
    void Form_Load(bool showSplash);
    bool BindDataViews();
    bool CutRoundedRegion();
    bool InstallTitleDrag();
    void ReportDatabaseErrors();
    void Option1_Click(int index);
    template <typename Finder> void OpenFinder(Finder *finder);
    void OpenEditor();
    void OpenAddress(const QUrl &address);
    void BuildReadingAids();
    void SpeakShownCharacter();
    void ShowStrokeOrder();
    void LogStartup(bool databaseOpen);

    QString databasePath() const;

    QString programDirectory_;
    std::unique_ptr<MessageInterface> ownMessages_;
    MessageInterface *messages_ = nullptr;
    std::function<void(const QUrl &)> openUrl_;
    QPointer<Form4> splash_;
    QList<DatabaseFailure> databaseFailures_;
    bool shownOnce_ = false;

    // The frame.
    QLabel *Picture1 = nullptr;
    ClickLabel *Picture5 = nullptr;
    ClickLabel *Picture2 = nullptr;
    QLabel *Picture4 = nullptr;
    ToneButton *toneButton5 = nullptr;
    std::array<QPushButton *, 6> Option1{}; // 0, 1, 2 and 5
    QButtonGroup *pageButtons_ = nullptr;
    std::array<QWidget *, 6> Frame4{}; // the pages 0, 1, 2 and 5
    QLabel *Picture3 = nullptr;
    ClickLabel *Label13 = nullptr;
    QLabel *Label2 = nullptr;
    ClickLabel *Label3 = nullptr;
    ClickLabel *Label6 = nullptr;
    TitleDragFilter *titleDrag_ = nullptr;
    // Beside "关于": hearing the first reading and the stroke order.
    ToneButton *speakButton = nullptr;
    ToneButton *strokeOrderButton = nullptr;
    std::unique_ptr<SyllablePlayer> ownPlayer_;
    std::unique_ptr<Pronunciation> pronunciation_;
    QPointer<StrokeOrderWindow> strokeWindow_;

    CharacterPageView *characterPage_ = nullptr;
    AppendixPage *appendixPage_ = nullptr;
    SearchPage *wordPage_ = nullptr;
    SearchPage *idiomPage_ = nullptr;
};
