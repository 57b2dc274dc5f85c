// The finders as the main window opens them: modal over it, made afresh at
// every opening, and closed by a pick that the character page finds, on a
// small data.db and the embedded code tables.
#include "app/Form1.h"
#include "finders/Form2.h"
#include "finders/Form3.h"
#include "finders/ListBox.h"
#include "tests/LookupFixture.h"
#include "tests/MessageRecorder.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

namespace
{

// The text each failed lookup reports through the message recorder; the tests compare recorded
// texts with it to tell a miss from a hit.
const QString kNotFound = QStringLiteral("没有找你所要查找的字！");

// A main window over the filled fixture with its messages recorded. The members are declared so
// that the fixture and recorder are built before the window that uses them and destroyed after it.
struct Window {
    DataFixture fixture;
    MessageRecorder messages;
    std::unique_ptr<Form1> form;

    Window()
    {
        LookupFixture::Fill(fixture);
        Form1Setup setup;
        // The window looks for data.db in its program directory, so that directory is set to the
        // fixture's folder.
        setup.programDirectory = QFileInfo(fixture.path()).absolutePath();
        setup.messages = &messages;
        setup.showSplash = false;
        form = std::make_unique<Form1>(setup);
        form->show();
    }

    QString field(const char *name) const
    {
        // Assumes a line edit of that object name exists; a missing one is dereferenced as null
        // and crashes the test instead of failing it.
        return form->findChild<QLineEdit *>(QLatin1String(name))->text();
    }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Opens a finder with the page's button and finds it among the windows.
    template <typename Finder> Finder *open(const char *button) const
    {
        // The page button makes the window create and show a finder.
        click(form->findChild<QWidget *>(QLatin1String(button)));
        QList<Finder *> found;
        // Only visible finders of the asked type count. A second visible one makes the result
        // null, so the caller's QVERIFY fails instead of using the wrong finder.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *finder = qobject_cast<Finder *>(window); finder && finder->isVisible())
                found << finder;
        return found.size() == 1 ? found.front() : nullptr;
    }
};

ListBox *List(QWidget *finder, const char *name)
{
    // Lists are found by object name; null if none matches.
    return finder->findChild<ListBox *>(QLatin1String(name));
}

void ClickEntry(ListBox *list, const QString &text)
{
    // Exact matching, so picking "a" cannot land on a longer entry that starts with it.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // Scrolling first brings the item's rectangle inside the viewport; otherwise a click on a far
    // row could miss the list.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

// An entry of the list that the fixture's dictionary lacks.
QString EntryNotInFixture(ListBox *list)
{
    // The characters the test takes the fixture's zi to hold. The first list entry outside them is
    // a pick that must fail. Returns empty when all entries are among them, which the callers
    // check.
    const QString inFixture = QStringLiteral("啊阿工甲乙多空丙丁");
    for (int row = 0; row < list->count(); ++row)
        if (!inFixture.contains(list->item(row)->text()))
            return list->item(row)->text();
    return {};
}

} // namespace

// Each slot builds its own Window, so no test sees another's messages or finder state.
class TestFinderPicks : public QObject
{
    Q_OBJECT

private slots:
    void pinyinFinder()
    {
        Window w;
        QPointer<Form2> finder = w.open<Form2>("pinyin");
        QVERIFY(finder);
        // Modal for the whole application, while the main window stays visible behind it.
        QCOMPARE(finder->windowModality(), Qt::ApplicationModal);
        QVERIFY(w.form->isVisible());

        // Choosing the final fills List1 with the characters to pick from.
        ClickEntry(List(finder, "List3"), QStringLiteral("a")); // the final alone: "a"
        const QString missing = EntryNotInFixture(List(finder, "List1"));
        QVERIFY(!missing.isEmpty());
        ClickEntry(List(finder, "List1"), missing);
        // A miss reports once and leaves the finder open. The picked character goes into Text1 and
        // Text9 stays empty.
        QCOMPARE(w.messages.texts(), QStringList{kNotFound});
        QVERIFY(finder && finder->isVisible());
        QCOMPARE(w.field("Text1"), missing);
        QCOMPARE(w.field("Text9"), QString());

        ClickEntry(List(finder, "List1"), QStringLiteral("啊"));
        // The QPointer turns null only once the finder object is destroyed, which happens after
        // the click returns, so the check polls.
        QTRY_VERIFY(!finder);
        // Still only the message from the miss: a hit adds none.
        QCOMPARE(w.messages.messages.size(), 1);
        QCOMPARE(w.field("Text1"), QStringLiteral("啊"));
        QCOMPARE(w.field("Text9"), QStringLiteral("啊"));
        QCOMPARE(w.field("Text14_1"), QStringLiteral("kbsk"));

        // The next opening starts afresh.
        QPointer<Form2> again = w.open<Form2>("pinyin");
        QVERIFY(again);
        // An empty character list and no chosen final show that nothing carried over from the
        // closed finder.
        QCOMPARE(List(again, "List1")->count(), 0);
        QVERIFY(List(again, "List3")->selectedItems().isEmpty());
        // Closing by hand also destroys the finder, which the polled pointer check confirms.
        again->close();
        QTRY_VERIFY(!again);
    }

    void radicalFinder()
    {
        Window w;
        QPointer<Form3> finder = w.open<Form3>("bushou");
        QVERIFY(finder);
        QCOMPARE(finder->windowModality(), Qt::ApplicationModal);

        // Choosing a radical shows List2 with that radical's characters.
        ClickEntry(List(finder, "List1"), QStringLiteral("口"));
        ListBox *characters = List(finder, "List2");
        QVERIFY(characters->isVisible());
        const QString missing = EntryNotInFixture(characters);
        QVERIFY(!missing.isEmpty());
        ClickEntry(characters, missing);
        QCOMPARE(w.messages.texts(), QStringList{kNotFound});
        // A miss keeps both the finder and its character list on screen.
        QVERIFY(finder && characters->isVisible());

        ClickEntry(characters, QStringLiteral("啊"));
        QTRY_VERIFY(!finder);
        QCOMPARE(w.messages.messages.size(), 1);
        QCOMPARE(w.field("Text9"), QStringLiteral("啊"));

        QPointer<Form3> again = w.open<Form3>("bushou");
        QVERIFY(again);
        // A fresh radical finder keeps List2 hidden and empty until a radical is chosen.
        QVERIFY(!List(again, "List2")->isVisible());
        QCOMPARE(List(again, "List2")->count(), 0);
        again->close();
        QTRY_VERIFY(!again);
    }
};

// QTEST_MAIN makes the QApplication that the widgets need.
QTEST_MAIN(TestFinderPicks)
#include "tst_finderpicks.moc"
