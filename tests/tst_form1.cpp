// The main window driven as a user does: start-up, Enter and "查", the input
// box, page switching, the double-click lookup, the finders' lookup, the title
// strip and the links, on a small data.db.
#include "app/Form1.h"
#include "app/QtTranslations.h"
#include "app/ShippingSettings.h"
#include "tests/AppendixFixture.h"
#include "tests/FindChild.h"
#include "tests/LookupFixture.h"
#include "tests/MessageRecorder.h"
#include "tests/Typing.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/CaptionFrame.h"
#include "widgets/ui/ClickLabel.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/EntryTextBox.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/TitleDragFilter.h"
#include "widgets/ui/Twips.h"

#include <QDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrlQuery>
#include <memory>

using namespace LookupFixture;

namespace
{

// The text each failed lookup reports; a hit adds no message.
const QString kNotFound = QStringLiteral("没有找你所要查找的字！");

// The main window on the fixture, shown, messages and opened links recorded.
struct Window {
    DataFixture fixture;
    MessageRecorder messages;
    QList<QUrl> opened;
    // Declared last, so the form is destroyed before the recorder, the opened list and the fixture
    // it refers to.
    std::unique_ptr<Form1> form;

    // With a directory given, the window looks there for data.db instead of the fixture's folder;
    // an empty folder starts it without a database.
    explicit Window(const QString &directory = QString())
    {
        Fill(fixture);
        Form1Setup setup;
        setup.programDirectory =
            directory.isEmpty() ? QFileInfo(fixture.path()).absolutePath() : directory;
        setup.messages = &messages;
        setup.tables = Tables();
        // Opened links are recorded instead of handed to the desktop. The captured this stays
        // valid because the form is destroyed first.
        setup.openUrl = [this](const QUrl &url) { opened.append(url); };
        setup.showSplash = false;
        form = std::make_unique<Form1>(setup);
        form->show();
        // Activated so that focus checks on Text1 can succeed.
        form->activateWindow();
    }

    template <typename T> T *get(const QString &name) const { return Child<T>(form.get(), name); }
    QLineEdit *text(const QString &name) const { return get<QLineEdit>(name); }
    EntryTextBox *entries() const { return get<EntryTextBox>(QStringLiteral("Text2")); }

    void typeAndPressEnter(const QString &typed) const
    {
        QLineEdit *input = text(QStringLiteral("Text1"));
        // Clearing first makes the typed text replace what an earlier lookup left.
        input->clear();
        Type(input, typed);
        QTest::keyClick(input, Qt::Key_Return);
    }

    // A left click in the middle of a control, as the user makes it.
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

QString Shown(const QString &text)
{
    QString shown = text;
    // Turns each CRLF into LF, the form in which the box's plain text is compared.
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A widget that counts the events it receives, to see what the filter passes on.
class Strip : public QWidget
{
public:
    using QWidget::QWidget;
    // Counters of the events the strip received, read by the filter test.
    int presses = 0;
    int moves = 0;
    int paints = 0;

protected:
    // The overrides only count, so each event the filter passes on shows up as one increment.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// The finders call the main window's lookup with the picked list entry.
class StandInFinder : public QDialog
{
public:
    // The lambda keeps a reference to the form, so this finder must not outlive the Window.
    StandInFinder(Form1 &form, const QStringList &characters)
    {
        list = new QListWidget(this);
        list->addItems(characters);
        list->resize(200, 300);
        connect(list, &QListWidget::itemDoubleClicked, this, [this, &form](QListWidgetItem *item) {
            // Passes itself along with the text; on a hit the window hides this finder, on a miss
            // it stays.
            form.LookupPickedCharacter(this, item->text());
        });
    }
    void pick(int row)
    {
        QListWidgetItem *item = list->item(row);
        const QRect place = list->visualItemRect(item);
        // The first press of a double-click picks the row, the second opens it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
    QListWidget *list = nullptr;
};

} // namespace

// Each slot that needs the main window builds its own Window, so lookups, messages and pages never
// carry over between tests.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // The faces the running program sets its texts in.
    void initTestCase() { RegisterFontSubstitutions(); }

    void startUp()
    {
        Window w;
        Form1 &form = *w.form;
        // A fixed size; the mask points below are given in this 638 by 550 frame.
        QCOMPARE(form.size(), QSize(638, 550));
        QCOMPARE(form.windowTitle(), QStringLiteral("Teslivo(电子版)"));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        // Rounded corners: the corner pixels are cut, the edges between them kept.
        const QRegion mask = form.mask();
        // The four corner pixels and points three pixels in diagonally from two of them lie
        // outside the mask.
        for (const QPoint corner : {QPoint(0, 0), QPoint(637, 0), QPoint(0, 549), QPoint(637, 549),
                                    QPoint(3, 3), QPoint(634, 546)})
            QVERIFY2(!mask.contains(corner),
                     qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        // Edge midpoints and points 20 pixels in from the corners stay inside the mask.
        for (const QPoint inside : {QPoint(319, 0), QPoint(0, 275), QPoint(637, 275),
                                    QPoint(319, 549), QPoint(20, 20), QPoint(617, 529)})
            QVERIFY(mask.contains(inside));
        // The first appendix page is opened at load, though the appendix page is hidden.
        QCOMPARE(w.get<QTextBrowser>(QStringLiteral("Web1"))->source(),
                 QUrl::fromLocalFile(QFileInfo(w.fixture.path()).absolutePath() +
                                     QStringLiteral("/fulu/hypy.htm")));
        // The first page button starts checked, and no button named Option1_3 exists.
        QVERIFY(w.get<QPushButton>(QStringLiteral("Option1_0"))->isChecked());
        QVERIFY(!form.findChild<QPushButton *>(QStringLiteral("Option1_3")));
        QVERIFY(w.get<CaptionFrame>(QStringLiteral("Frame4_0"))->isVisible());
        // Only the first page's frame is visible at start.
        for (const char *hidden : {"Frame4_1", "Frame4_2", "Frame4_5"})
            QVERIFY(!w.get<CaptionFrame>(QLatin1String(hidden))->isVisible());
        // All four data views are opened at start-up.
        QVERIFY(form.characterPage()->Data1.isOpen() && form.idiomPage()->dataView().isOpen() &&
                form.wordPage()->dataView().isOpen() && form.characterPage()->Data5.isOpen());
        // Focus arrives only after events are processed, so the check polls.
        QTRY_VERIFY(w.text(QStringLiteral("Text1"))->hasFocus());
        // A normal start reports nothing.
        QVERIFY(w.messages.messages.isEmpty());
    }

    void startsWithoutDatabase()
    {
        // A fresh temporary directory holds no data.db.
        QTemporaryDir empty;
        Window w(empty.path());
        // One report for the four views, after the window is up: a Chinese
        // sentence that names the file and the cause, with the file's place and
        // the engine's words beneath it. A lookup says the same, not "not found".
        QTRY_COMPARE(w.messages.messages.size(), 1);
        const RecordedMessage report = w.messages.messages.front();
        QVERIFY(report.text.startsWith(QStringLiteral("找不到词典文件 data.db")));
        // Apart from the file name, the report's text has no Latin letters; the engine's English
        // words belong in the detail.
        QVERIFY(!QString(report.text)
                     .remove(QStringLiteral("data.db"))
                     .contains(QRegularExpression(QStringLiteral("[A-Za-z]"))));
        QCOMPARE(report.icon, MessageIcon::Error);
        // The detail names the file with the platform's native separators.
        QVERIFY(report.detail.contains(QDir::toNativeSeparators(empty.filePath("data.db"))));
        QVERIFY(report.detail.contains(QStringLiteral("unable to open database file")));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Teslivo(电子版)"));
        QVERIFY(!w.form->mask().isEmpty());
        // With no database, a lookup repeats the start-up report word for word.
        w.typeAndPressEnter(QStringLiteral("啊"));
        QCOMPARE(w.messages.messages.size(), 2);
        QCOMPARE(w.messages.messages.back().text, w.messages.messages.front().text);
    }

    void qtSpeaksChineseWhateverTheDesktopLanguage()
    {
        // The desktop locale is saved so it can be restored before any check fails.
        const QLocale desktop;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Returns null when Qt's translations cannot be loaded. The null check comes only after
        // the locale is restored, so a failure cannot leave English as the default for later
        // tests.
        QTranslator *translator = InstallQtChineseTranslations(*QCoreApplication::instance());
        QStringList shown;
        if (translator) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("？"),
                            QMessageBox::Ok | QMessageBox::Cancel);
            shown << box.button(QMessageBox::Ok)->text() << box.button(QMessageBox::Cancel)->text();
            // Removed and deleted so that later tests run untranslated.
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(desktop);
        QVERIFY2(translator, "Qt's translations (qt6-translations-l10n) cannot be loaded");
        QCOMPARE(shown, (QStringList{QStringLiteral("确定"), QStringLiteral("取消")}));
    }

    void enterDoesWhatSearchButtonDoes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("entries");
        // A character in the fixture: its head and its two entries are shown.
        QTest::newRow("found") << QStringLiteral("啊") << QStringList() << QStringLiteral("啊")
                               << Shown(Joined({kAh1, kAh2}));
        // Empty input gives the prompt to type a character and shows nothing.
        QTest::newRow("empty") << QString() << QStringList{QStringLiteral("请输入要查询的字！")}
                               << QString() << QString();
        QTest::newRow("not found")
            << QStringLiteral("龙") << QStringList{kNotFound} << QString() << QString();
    }
    void enterDoesWhatSearchButtonDoes()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, head);
        QFETCH(QString, entries);
        // Each row runs twice, once by Enter and once by toneButton2. Each run gets a new Window,
        // so the second does not see the first's lookup.
        for (const bool byEnter : {true, false}) {
            Window w;
            QLineEdit *input = w.text(QStringLiteral("Text1"));
            if (byEnter) {
                w.typeAndPressEnter(typed);
            } else {
                // No clearing is needed here, because this window's input is still empty.
                Type(input, typed);
                Window::click(w.get<ToneButton>(QStringLiteral("toneButton2")));
            }
            QCOMPARE(w.messages.texts(), messages);
            QCOMPARE(w.text(QStringLiteral("Text9"))->text(), head);
            QCOMPARE(w.entries()->toPlainText(), entries);
            QCOMPARE(w.text(QStringLiteral("Text3"))->text(), head);
            QCOMPARE(w.text(QStringLiteral("Text4"))->text(), head);
            // After an empty lookup, focus goes back to the input; polled because it is set
            // asynchronously.
            if (typed.isEmpty())
                QTRY_VERIFY(input->hasFocus());
        }
    }

    void codePanelBoxes()
    {
        Window w;
        w.typeAndPressEnter(QStringLiteral("啊"));
        // Text14_0 to Text14_4 as the fixture gives them for 啊.
        const QStringList expected = {QStringLiteral("7"), QStringLiteral("kbsk"),
                                      QStringLiteral("口"), QStringLiteral("10"),
                                      QStringLiteral("1601")};
        for (int i = 0; i < expected.size(); ++i) {
            QLineEdit *box = w.text(QStringLiteral("Text14_%1").arg(i));
            QCOMPARE(box->text(), expected.at(i));
            QVERIFY(box->isReadOnly());
        }
    }

    void browsingButtons()
    {
        Window w;
        // The window opens on the first record of zi.
        Window::click(w.get<ToneButton>(QStringLiteral("toneButton3")));
        // Stepping back from the start reports reaching the start of the dictionary and moves
        // nowhere.
        QCOMPARE(w.messages.texts(), QStringList{QStringLiteral("已到字典的起点处！")});
        // The first forward step shows 啊 with its entries, the next shows 阿, and no message is
        // added.
        Window::click(w.get<ToneButton>(QStringLiteral("toneButton4")));
        QCOMPARE(w.text(QStringLiteral("Text1"))->text(), QStringLiteral("啊"));
        QCOMPARE(w.entries()->toPlainText(), Shown(Joined({kAh1, kAh2})));
        Window::click(w.get<ToneButton>(QStringLiteral("toneButton4")));
        QCOMPARE(w.text(QStringLiteral("Text9"))->text(), QStringLiteral("阿"));
        QCOMPARE(w.messages.messages.size(), 1);
    }

    void clickSelectsTheInput()
    {
        Window w;
        QLineEdit *input = w.text(QStringLiteral("Text1"));
        w.typeAndPressEnter(QStringLiteral("啊"));
        // A click selects the whole input, so the next typed character replaces it.
        Window::click(input);
        QCOMPARE(input->selectedText(), QStringLiteral("啊"));
        Type(input, QStringLiteral("工"));
        QCOMPARE(input->text(), QStringLiteral("工"));
    }

    void pageSwitchKeepsContents()
    {
        Window w;
        w.typeAndPressEnter(QStringLiteral("啊"));
        const QString entries = w.entries()->toPlainText();
        // Cycles through pages 1, 2 and 5 and back to 0. Each time only that page's frame is
        // visible and its button checked.
        for (const int k : {1, 2, 5, 0}) {
            Window::click(w.get<QPushButton>(QStringLiteral("Option1_%1").arg(k)));
            for (const int page : {0, 1, 2, 5})
                QCOMPARE(w.get<CaptionFrame>(QStringLiteral("Frame4_%1").arg(page))->isVisible(),
                         page == k);
            QVERIFY(w.get<QPushButton>(QStringLiteral("Option1_%1").arg(k))->isChecked());
        }
        // Page switches keep the input, head, entries and Text3.
        QCOMPARE(w.text(QStringLiteral("Text1"))->text(), QStringLiteral("啊"));
        QCOMPARE(w.text(QStringLiteral("Text9"))->text(), QStringLiteral("啊"));
        QCOMPARE(w.entries()->toPlainText(), entries);
        QCOMPARE(w.text(QStringLiteral("Text3"))->text(), QStringLiteral("啊"));
    }

    void appendixPage()
    {
        Window w;
        const QString folder = QFileInfo(w.fixture.path()).absolutePath() + QStringLiteral("/fulu");
        // The appendix page is written into the fixture's fulu folder before its button is
        // clicked.
        AppendixFixture::WritePage(
            folder, QStringLiteral("yszqb.htm"),
            QStringLiteral("<p>元素</p><p><a href=\"https://example.org/\">网站</a></p>"));
        Window::click(w.get<QPushButton>(QStringLiteral("Option1_5")));
        // Option2 loads yszqb.htm into Web1.
        Window::click(w.get<QPushButton>(QStringLiteral("Option2")));
        auto *view = w.get<QTextBrowser>(QStringLiteral("Web1"));
        QCOMPARE(view->source(), QUrl::fromLocalFile(folder + QStringLiteral("/yszqb.htm")));
        // Other pages of the window leave the appendix page as it was.
        for (const int k : {0, 1, 2, 5})
            Window::click(w.get<QPushButton>(QStringLiteral("Option1_%1").arg(k)));
        // After all the page switches, Web1 still shows the same page and Option2 stays checked.
        QCOMPARE(view->source(), QUrl::fromLocalFile(folder + QStringLiteral("/yszqb.htm")));
        QVERIFY(w.get<QPushButton>(QStringLiteral("Option2"))->isChecked());
        // A web address in a page goes to the desktop, as the window's own links do.
        QVERIFY(AppendixFixture::ClickLink(view, QStringLiteral("https://example.org/")));
        // The link reaches openUrl exactly once, with its address unchanged.
        QCOMPARE(w.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("元素")));
    }

    void doubleClickInTheEntryText_data()
    {
        QTest::addColumn<QString>("shown");   // character whose entries are shown
        QTest::addColumn<QString>("clicked"); // character double-clicked ...
        QTest::addColumn<int>("occurrence");  // ... its n-th occurrence in the text
        QTest::addColumn<QString>("input");   // Text1 afterwards
        QTest::addColumn<QStringList>("messages");
        const QString untouched = QStringLiteral("x");
        // A hanzi inside a longer run is looked up alone. 惊 is not in the fixture, so Text1 takes
        // it and the miss is reported.
        QTest::newRow("hanzi inside a run of hanzi")
            << QStringLiteral("啊") << QStringLiteral("惊") << 0 << QStringLiteral("惊")
            << QStringList{kNotFound};
        // Occurrence 1 clicks the second 工 in the text, which is found without a message.
        QTest::newRow("hanzi in the dictionary") << QStringLiteral("工") << QStringLiteral("工")
                                                 << 1 << QStringLiteral("工") << QStringList();
        // A Latin letter, sense marker or bracket is not looked up: Text1 keeps "x" and nothing is
        // reported.
        QTest::newRow("Latin letter")
            << QStringLiteral("工") << QStringLiteral("g") << 0 << untouched << QStringList();
        QTest::newRow("sense marker")
            << QStringLiteral("啊") << QStringLiteral("⒈") << 0 << untouched << QStringList();
        QTest::newRow("bracket") << QStringLiteral("啊") << QStringLiteral("【") << 0 << untouched
                                 << QStringList();
        // The sixth ─ of a separator line is looked up like a hanzi and reported as not found.
        QTest::newRow("separator line") << QStringLiteral("啊") << QStringLiteral("─") << 5
                                        << QStringLiteral("─") << QStringList{kNotFound};
    }
    void doubleClickInTheEntryText()
    {
        QFETCH(QString, shown);
        QFETCH(QString, clicked);
        QFETCH(int, occurrence);
        QFETCH(QString, input);
        QFETCH(QStringList, messages);
        Window w;
        w.typeAndPressEnter(shown);
        // Text1 is set to "x" so that an untouched input can be told from one the double-click
        // wrote.
        w.text(QStringLiteral("Text1"))->setText(QStringLiteral("x"));
        EntryTextBox *box = w.entries();
        const QString text = box->toPlainText();
        int position = -1;
        // Finds the zero-based occurrence-th index. For occurrence 1, the first search finds the
        // first 工 and the second search starts just after it.
        for (int n = 0; n <= occurrence; ++n)
            position = text.indexOf(clicked, position + 1);
        QVERIFY(position >= 0);
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        // Three pixels right of the cursor rectangle's centre lands inside the glyph at position;
        // characterAt confirms the spot before the click.
        const QPoint inside = box->cursorRect(cursor).center() + QPoint(3, 0);
        QCOMPARE(box->characterAt(inside), position);

        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, inside);
        QCOMPARE(w.text(QStringLiteral("Text1"))->text(), input);
        QCOMPARE(w.messages.texts(), messages);
        // Only when the click looked up the shown character must Text9 show it too.
        if (input == shown)
            QCOMPARE(w.text(QStringLiteral("Text9"))->text(), shown);
    }

    void finderForm()
    {
        Window w;
        // 龙 is outside the fixture and 甲 is in it, giving one miss and one hit.
        StandInFinder finder(*w.form, {QStringLiteral("龙"), QStringLiteral("甲")});
        finder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finder));
        finder.pick(0);
        // The miss reports once and the finder stays shown, with 龙 placed in Text1.
        QCOMPARE(w.messages.texts(), QStringList{kNotFound});
        QVERIFY(finder.isVisible());
        QCOMPARE(w.text(QStringLiteral("Text1"))->text(), QStringLiteral("龙"));

        finder.pick(1);
        // The hit hides the finder and adds no message.
        QVERIFY(!finder.isVisible());
        QCOMPARE(w.messages.messages.size(), 1);
        QCOMPARE(w.text(QStringLiteral("Text1"))->text(), QStringLiteral("甲"));
        QCOMPARE(w.text(QStringLiteral("Text9"))->text(), QStringLiteral("甲"));
        QCOMPARE(w.entries()->toPlainText(), kJia);
        QCOMPARE(w.text(QStringLiteral("Text14_3"))->text(), QStringLiteral("5"));
    }

    void dragFilterPassesOnWhatItDoesNotHandle()
    {
        QWidget window;
        window.resize(300, 200);
        auto *strip = new Strip(&window);
        strip->setGeometry(0, 0, 300, 30);
        // Parented to the window it is to move.
        TitleDragFilter filter(&window);
        strip->installEventFilter(&filter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Waits for a paint so the strip is on screen before mouse events are sent.
        QTRY_VERIFY(strip->paints > 0);

        // A right-button drag is not the filter's: the strip sees the press and at least one move.
        QTest::mousePress(strip, Qt::RightButton, {}, QPoint(50, 10));
        QTest::mouseMove(strip, QPoint(60, 12));
        QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(60, 12));
        QCOMPARE(strip->presses, 1);
        QVERIFY(strip->moves >= 1);

        // A left press is the filter's: the strip does not see it, the window follows.
        const QPoint start = window.pos();
        const int moves = strip->moves;
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(50, 10));
        QTest::mouseMove(strip, QPoint(80, 25));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(80, 25));
        // The left press and its move never reach the strip.
        QCOMPARE(strip->presses, 1);
        QCOMPARE(strip->moves, moves);
        // The window follows the drag: (80, 25) minus (50, 10) moves it by (30, 15).
        QCOMPARE(window.pos(), start + QPoint(30, 15));
    }

    void titleStrip()
    {
        Window w;
        Form1 &form = *w.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *strip = w.get<QLabel>(QStringLiteral("Picture1"));
        QCOMPARE(strip->toolTip(), QStringLiteral("移动窗口"));
        // A press on a blank part of the strip moves the window.
        const QPoint start = form.pos();
        // A drag from (300, 14) to (310, 20) should move the window by (10, 6).
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(300, 14));
        QTest::mouseMove(strip, QPoint(310, 20));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(310, 20));
        QCOMPARE(form.pos(), start + QPoint(10, 6));

        // The minimise and close pictures click instead of moving.
        auto *minimise = w.get<ClickLabel>(QStringLiteral("Picture5"));
        auto *close = w.get<ClickLabel>(QStringLiteral("Picture2"));
        QCOMPARE(minimise->toolTip(), QStringLiteral("最小化"));
        QCOMPARE(close->toolTip(), QStringLiteral("关闭"));
        const QPoint before = form.pos();
        // Minimise and close react to a click and leave the window's position where it was.
        Window::click(minimise);
        QTRY_VERIFY(form.isMinimized());
        QCOMPARE(form.pos(), before);
        // Restored first so that the close picture can be clicked.
        form.showNormal();
        Window::click(close);
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(form.pos(), before);
    }

    void links_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("mail");
        // The addresses come from the TESLIVO_* build macros, so the test follows whatever the
        // build sets.
        QTest::newRow("web site") << QStringLiteral("Label13")
                                  << QString::fromUtf8(TESLIVO_WEB_ADDRESS) << false;
        QTest::newRow("mail") << QStringLiteral("Label3") << QString::fromUtf8(TESLIVO_MAIL_ADDRESS)
                              << true;
        QTest::newRow("spare mail")
            << QStringLiteral("Label6") << QString::fromUtf8(TESLIVO_MAIL_ADDRESS_2) << true;
    }
    void links()
    {
        QFETCH(QString, label);
        QFETCH(QString, address);
        QFETCH(bool, mail);
        Window w;
        auto *link = w.get<ClickLabel>(label);
        // Each link shows its address as its text.
        QCOMPARE(link->text(), address);
        QVERIFY(!link->toolTip().isEmpty());
        // A custom bitmap cursor marks the link.
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
        Window::click(link);
        QCOMPARE(w.opened.size(), 1);
        const QUrl url = w.opened.front();
        // Mail links open a mailto URL with the address as path and the decoded subject macro as
        // subject. The web link is opened as QUrl::fromUserInput makes it.
        if (mail) {
            QCOMPARE(url.scheme(), QStringLiteral("mailto"));
            QCOMPARE(url.path(), address);
            QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                     QString::fromUtf8(TESLIVO_MAIL_SUBJECT));
        } else {
            QCOMPARE(url, QUrl::fromUserInput(address));
        }
    }

    // Flat in their face colour, raised, and sunken while their page is shown.
    void pageButtonsAreFlat()
    {
        Window w;
        // The button face colour, taken from kPaperBack through BgrColor.
        const QRgb face = BgrColor(kPaperBack).rgb();
        for (const char *name : {"Option1_0", "Option1_1"}) {
            auto *button = w.get<QPushButton>(QLatin1String(name));
            const QImage image = button->grab().toImage();
            const int W = image.width();
            const int H = image.height();
            // Inside the bevel, down both sides of the caption: one colour.
            for (int y = 2; y < H - 2; ++y)
                for (const int x : {2, 3, W - 4, W - 3})
                    QVERIFY2(image.pixel(x, y) == face,
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
            // The bevel: the top-left corner is lighter than the bottom-right on a raised button
            // and darker on the checked, sunken one.
            const int topLeft = qGray(image.pixel(0, 0));
            const int bottomRight = qGray(image.pixel(W - 1, H - 1));
            QVERIFY(button->isChecked() ? topLeft < bottomRight : topLeft > bottomRight);
        }
    }

    void captionsAreSetInTheSongSubstitute()
    {
        Window w;
        const QString song = QFontInfo(DesignFont(QStringLiteral("宋体"), 10.5)).family();
        // Relies on the substitution registered in initTestCase and on that face being installed.
        QCOMPARE(song, QStringLiteral("Noto Serif CJK SC"));
        // The page buttons, frames and labels all resolve to the same face as the Song design
        // font.
        for (const char *name : {"Option1_0", "Option1_5", "Frame4_0", "Frame4_1", "Frame1",
                                 "Frame2", "Label5_2", "Label5_1", "Label3"})
            QCOMPARE(QFontInfo(w.get<QWidget>(QLatin1String(name))->font()).family(), song);
    }

    // Each link at its place, tall enough for its descenders, its text on the
    // line drawn under it from the line's designed start to its designed end
    // and on under the whole address.
    void linksSitOnTheirLines_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("lineFrom");
        QTest::addColumn<int>("lineTo");
        QTest::addColumn<int>("lineY");
        // Columns are designed coordinates that the test passes through Px to get pixels.
        QTest::newRow("web site") << QStringLiteral("Label13") << 1425 << 1410 << 3885 << 8085;
        QTest::newRow("mail") << QStringLiteral("Label3") << 4575 << 4575 << 6120 << 8085;
        QTest::newRow("spare mail") << QStringLiteral("Label6") << 6375 << 6420 << 8985 << 8100;
    }
    void linksSitOnTheirLines()
    {
        QFETCH(QString, label);
        QFETCH(int, left);
        QFETCH(int, lineFrom);
        QFETCH(int, lineTo);
        QFETCH(int, lineY);
        Window w;
        auto *link = w.get<ClickLabel>(label);
        const QFontMetrics metrics(link->font());
        // The link stands at its designed left and is at least as tall as the font, so descenders
        // are not clipped.
        QCOMPARE(link->x(), Px(left));
        QVERIFY(link->height() >= metrics.height());
        const int y = Px(lineY);
        const int baseline = link->y() + metrics.ascent();
        // The line lies below the baseline and no lower than the bottom of the descenders.
        QVERIFY(baseline < y && y <= baseline + metrics.descent());

        const QImage image = w.form->grab().toImage();
        const QRgb blue = BgrColor(kLinkBlue).rgb();
        // The pixel just before the designed start is not blue, so the line starts exactly there.
        QVERIFY(image.pixel(Px(lineFrom) - 1, y) != blue);
        int end = Px(lineFrom) - 1;
        // Walks right along blue pixels on the line's row to find where the line ends.
        while (end + 1 < image.width() && image.pixel(end + 1, y) == blue)
            ++end;
        // The last pixel column that the link's text covers.
        const int textEnd = link->x() + metrics.horizontalAdvance(link->text()) - 1;
        // The line runs to its designed end or to the end of the text, whichever is further right.
        QCOMPARE(end, qMax(Px(lineTo), textEnd));
    }
};

// QTEST_MAIN makes the QApplication that the widgets need.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
