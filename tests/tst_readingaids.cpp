// The reading aids of the main window, driven as a user does on a small
// data.db: the "朗读" and "笔顺" buttons in the toolbar strip, the context
// menu of the head character and the entry text, and the stroke order window
// following the character page.
#include "app/Form1.h"
#include "data/DatabaseFault.h"
#include "speech/SyllablePlayer.h"
#include "strokes/StrokeOrderWindow.h"
#include "tests/FindChild.h"
#include "tests/LookupFixture.h"
#include "tests/MessageRecorder.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/EntryTextBox.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace LookupFixture;

namespace
{

class NotingPlayer : public SyllablePlayer
{
public:
    QStringList played;
    bool play(const QString &path) override
    {
        played << QFileInfo(path).fileName();
        return true;
    }
};

// The main window on the fixture, with recordings of a1 and gong1 only and
// the stroke drawing of 工 beside it.
struct Window {
    DataFixture fixture;
    MessageRecorder messages;
    NotingPlayer player;
    std::unique_ptr<Form1> form;

    Window()
    {
        Fill(fixture);
        const QDir dir = QFileInfo(fixture.path()).absoluteDir();
        dir.mkpath(QStringLiteral("voice"));
        for (const char *name : {"voice/a1.mp3", "voice/gong1.mp3"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            file.open(QIODevice::WriteOnly);
        }
        dir.mkpath(QStringLiteral("strokes"));
        QFile::copy(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral("strokes/工.json")),
                    dir.filePath(QStringLiteral("strokes/工.json")));
        Form1Setup setup;
        setup.programDirectory = dir.path();
        setup.messages = &messages;
        setup.tables = Tables();
        setup.showSplash = false;
        setup.player = &player;
        form = std::make_unique<Form1>(setup);
        form->show();
    }

    template <typename T> T *get(const QString &name) const { return Child<T>(form.get(), name); }

    void lookUp(const QString &character) const
    {
        auto *input = get<QLineEdit>(QStringLiteral("Text1"));
        input->setText(character);
        QTest::keyClick(input, Qt::Key_Return);
    }

    void click(const QString &button) const
    {
        auto *b = get<ToneButton>(button);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    // Opens the context menu of a box as a right click does; the menu is left open.
    QMenu *contextMenu(QWidget *box) const
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                                box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &event);
        for (QMenu *menu : box->window()->findChildren<QMenu *>()) {
            if (menu->isVisible())
                return menu;
        }
        return nullptr;
    }
};

QStringList Texts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isEnabled() ? action->text() : action->text() + QStringLiteral(" (off)"));
    return texts;
}

QAction *Item(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    qFatal("no item %s", qPrintable(text));
}

} // namespace

class TestReadingAids : public QObject
{
    Q_OBJECT

private slots:
    void theButtonsStandBetweenTheSeparatorAndAbout()
    {
        const Window w;
        auto *strip = w.get<QLabel>(QStringLiteral("Picture4"));
        auto *speak = w.get<ToneButton>(QStringLiteral("speakButton"));
        auto *strokes = w.get<ToneButton>(QStringLiteral("strokeOrderButton"));
        auto *about = w.get<ToneButton>(QStringLiteral("toneButton5"));
        QCOMPARE(speak->parentWidget(), strip);
        QCOMPARE(strokes->parentWidget(), strip);
        QCOMPARE(speak->caption(), QStringLiteral("朗读"));
        QCOMPARE(strokes->caption(), QStringLiteral("笔顺"));
        // The separator's light line ends at 5745 twips + 2 pixels.
        QVERIFY(speak->x() > 383 + 1);
        QVERIFY(speak->geometry().right() < strokes->x());
        QVERIFY(strokes->geometry().right() < about->x());
        QCOMPARE(speak->y(), about->y());
        QCOMPARE(speak->height(), about->height());
    }

    void speakReadsTheFirstReading()
    {
        const Window w;
        w.click(QStringLiteral("speakButton"));
        QCOMPARE(w.messages.texts(), QStringList(QStringLiteral("请先查一个字。")));
        QVERIFY(w.player.played.isEmpty());

        w.lookUp(QStringLiteral("啊"));
        w.click(QStringLiteral("speakButton"));
        QCOMPARE(w.player.played, QStringList(QStringLiteral("a1.mp3")));
    }

    void aFailingFileIsSaidSo()
    {
        // Entries that cannot be read are a fault of the file, not "nothing
        // looked up yet", and nothing is played.
        Window w;
        w.lookUp(QStringLiteral("啊"));
        QVERIFY(w.fixture.exec("DROP TABLE zi"));
        w.click(QStringLiteral("speakButton"));
        QCOMPARE(w.messages.messages.size(), 1);
        const RecordedMessage said = w.messages.messages.first();
        QCOMPARE(said.title, QStringLiteral("朗读"));
        QCOMPARE(said.icon, MessageIcon::Error);
        QCOMPARE(said.text, DatabaseFaultMessage(DatabaseFault::Incomplete));
        QVERIFY(said.detail.contains(QStringLiteral("zi")));
        QVERIFY(w.player.played.isEmpty());
    }

    void readingsLeaveBrowsingAlone()
    {
        // 啊 gets a third entry at the end of the table. Browsing back from 阿
        // reaches its second entry; reading the readings of 啊 must not move
        // the browsing there, so the next step back stops at the start.
        Window w;
        w.fixture.addEntry(QStringLiteral("◆啊"), QStringLiteral("啊 a 助词。"));
        w.lookUp(QStringLiteral("阿"));
        w.click(QStringLiteral("toneButton3"));
        QCOMPARE(w.get<QLineEdit>(QStringLiteral("Text9"))->text(), QStringLiteral("啊"));
        w.click(QStringLiteral("speakButton"));
        QMenu *menu = w.contextMenu(w.get<QLineEdit>(QStringLiteral("Text9")));
        QCOMPARE(Texts(menu).mid(0, 3),
                 QStringList({QStringLiteral("朗读 ā"), QStringLiteral("朗读 á"),
                              QStringLiteral("朗读 a")}));
        menu->close();
        w.click(QStringLiteral("toneButton3"));
        QCOMPARE(w.messages.texts(), QStringList(QStringLiteral("已到字典的起点处！")));
        QCOMPARE(w.get<QLineEdit>(QStringLiteral("Text9"))->text(), QStringLiteral("啊"));
    }

    void theContextMenuListsEveryReading()
    {
        const Window w;
        w.lookUp(QStringLiteral("啊"));
        auto *head = w.get<QLineEdit>(QStringLiteral("Text9"));
        auto *entries = w.get<EntryTextBox>(QStringLiteral("Text2"));
        for (QWidget *box : {static_cast<QWidget *>(head), entries->viewport()}) {
            QMenu *menu = w.contextMenu(box);
            QVERIFY(menu);
            const QStringList texts = Texts(menu);
            QCOMPARE(texts.mid(0, 3),
                     QStringList({QStringLiteral("朗读 ā"), QStringLiteral("朗读 á"),
                                  QStringLiteral("笔顺")}));
            // The box's own items follow.
            QVERIFY(texts.size() > 4);
            menu->close();
        }

        // Reading one of them; á has no recording.
        QMenu *menu = w.contextMenu(head);
        Item(menu, QStringLiteral("朗读 ā"))->trigger();
        menu->close();
        QCOMPARE(w.player.played, QStringList(QStringLiteral("a1.mp3")));
        menu = w.contextMenu(entries->viewport());
        Item(menu, QStringLiteral("朗读 á"))->trigger();
        menu->close();
        QCOMPARE(w.player.played.size(), 1);
        QCOMPARE(w.messages.texts(), QStringList(QStringLiteral("没有“á”的录音。")));
    }

    void beforeALookupTheMenuOffersNothingToRead()
    {
        const Window w;
        QMenu *menu = w.contextMenu(w.get<QLineEdit>(QStringLiteral("Text9")));
        QCOMPARE(Texts(menu).mid(0, 2),
                 QStringList({QStringLiteral("朗读 (off)"), QStringLiteral("笔顺 (off)")}));
        menu->close();
    }

    void theStrokeWindowFollowsTheCharacterPage()
    {
        const Window w;
        w.lookUp(QStringLiteral("工"));
        QVERIFY(!w.form->strokeOrderWindow());
        w.click(QStringLiteral("strokeOrderButton"));
        StrokeOrderWindow *window = w.form->strokeOrderWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->character(), QStringLiteral("工"));
        QVERIFY(window->isWriting());

        // A new lookup, and browsing, carry the window along; 啊 has no drawing here.
        w.lookUp(QStringLiteral("啊"));
        QCOMPARE(window->character(), QStringLiteral("啊"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("strokeStatus"))->text(),
                 QStringLiteral("没有“啊”的笔顺数据。"));
        w.click(QStringLiteral("toneButton4"));
        QCOMPARE(window->character(), QStringLiteral("阿"));

        // The menu's item opens the same window; once closed, lookups go on without it.
        QMenu *menu = w.contextMenu(w.get<QLineEdit>(QStringLiteral("Text9")));
        Item(menu, QStringLiteral("笔顺"))->trigger();
        menu->close();
        QCOMPARE(w.form->strokeOrderWindow(), window);
        window->close();
        QTRY_VERIFY(!w.form->strokeOrderWindow());
        w.lookUp(QStringLiteral("工"));
        QCOMPARE(w.messages.texts(), QStringList());
    }
};

QTEST_MAIN(TestReadingAids)
#include "tst_readingaids.moc"
