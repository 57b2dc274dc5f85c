// The pinyin finder driven as a user does, on a small pinyin index written in
// the layout of the embedded one.
#include "data/CodeTables.h"
#include "finders/Form2.h"
#include "finders/ListBox.h"

#include "tests/FindChild.h"
#include <QLabel>
#include <QSignalSpy>

#include <QTest>
#include <memory>

namespace
{

// "ha" and "ou" stand inside "cha" and "chou" before their own records; the
// run of "zhong" ends in a character outside the basic plane.
const QString kIndex102 =
    QStringLiteral("a 啊阿呵 cha 查茶 chou 抽愁 e 饿哦 ha 哈蛤 ju 居 m 呒呣 ou 偶呕 ");
// Second index string handed to SyllableCharactersIn together with kIndex102; the "qi" and "zhong"
// records the tests look up come from here, so a lookup that read only the first string would
// leave "zhong" empty.
const QString kIndex104 = QStringLiteral("qi 七 zhong 中种重𠁥 ");

// Each test builds its own Window, so no selection, syllable or list content carries from one test
// into the next.
struct Window {
    std::unique_ptr<Form2> form;

    Window()
    {
        // The callback is the form's only source of characters: the form passes the syllable it
        // composed, such as "zhong", and lists whatever comes back.
        form = std::make_unique<Form2>(nullptr, [](const QString &syllable) {
            return SyllableCharactersIn(kIndex102, kIndex104, syllable);
        });
        // Shown, because isVisible on the cross label and mouse clicks on list viewports only
        // behave as for a user once the window is on screen.
        form->show();
    }

    template <typename T> T *get(const char *name) const
    {
        return Child<T>(form.get(), QLatin1String(name));
    }
    ListBox *list(const char *name) const { return get<ListBox>(name); }
    // Label5 holds the composed syllable; it stays empty until a click in one of the lists.
    QString syllable() const { return get<QLabel>("Label5")->text(); }
    // Label6 is the cross; the syllables test expects it visible exactly when List1 is empty.
    bool crossShown() const { return get<QLabel>("Label6")->isVisible(); }

    // List1's texts in row order, one entry per row, as the user reads them.
    QStringList characters() const
    {
        QStringList entries;
        ListBox *list1 = list("List1");
        for (int row = 0; row < list1->count(); ++row)
            entries << list1->item(row)->text();
        return entries;
    }

    // A mouse click on the entry with that text.
    void click(const char *listName, const QString &text) const
    {
        ListBox *box = list(listName);
        // MatchExactly, so a click on "o" cannot land on "ou" or "ong", nor a click on "a" on
        // "ai".
        const QList<QListWidgetItem *> found = box->findItems(text, Qt::MatchExactly);
        // qFatal ends the whole run, so a mistyped entry stops the test instead of silently
        // clicking nothing.
        if (found.isEmpty())
            qFatal("no entry %s in %s", qPrintable(text), listName);
        // Scrolled into view first: for a row outside the viewport, visualItemRect lies outside it
        // and the click would miss.
        box->scrollToItem(found.front());
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          box->visualItemRect(found.front()).center());
    }
};

} // namespace

// Slots run in declaration order; the _data slots feed one row at a time to the slot of the same
// name.
class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    void opening()
    {
        Window w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("拼音查字法"));
        // Joins a list's texts with spaces so that a whole list compares as one string.
        const auto entries = [&](const char *name) {
            QStringList texts;
            for (int row = 0; row < w.list(name)->count(); ++row)
                texts << w.list(name)->item(row)->text();
            return texts.join(u' ');
        };
        // Twenty-three initials, then the zero-initial entry last, 24 rows in all.
        QCOMPARE(entries("List2"),
                 QStringLiteral("b p m f d t n l g k h j q x zh ch sh r z c s y w 零声母"));
        QCOMPARE(entries("List3"),
                 QStringLiteral("a ao ai an ang i in ing ia iao ian iang iong ie iu e ei en eng "
                                "u un ua uai ueng uang uo uan ui \u00FCn \u00FC \u00FCe \u00FCan "
                                "ou o ong"));
        // Nothing is selected at the start, so in the tests the first click alone decides the
        // syllable.
        QVERIFY(w.list("List2")->selectedItems().isEmpty());
        QVERIFY(w.list("List3")->selectedItems().isEmpty());
        QCOMPARE(w.syllable(), QString());
        QVERIFY(!w.crossShown());
        QCOMPARE(w.list("List1")->count(), 0);
        // List1 lays out its characters in 6 columns.
        QCOMPARE(w.list("List1")->columns(), 6);
    }

    // Clicks in the initials (List2) and finals (List3), in that order; an
    // empty text is no click.
    void syllables_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QStringList>("characters"); // empty: the "×"

        // Splitting on an empty separator gives one entry per UTF-16 unit, so a character outside
        // the basic plane would come out as two halves; the "zh ong" row appends 𠁥 whole for that
        // reason.
        const auto chars = [](const QString &run) {
            return run.split(QString(), Qt::SkipEmptyParts);
        };
        // Four entries are expected, the last being the surrogate pair kept as one list row.
        QTest::newRow("zh ong") << "zh"
                                << "ong"
                                << "zhong"
                                << (chars(QStringLiteral("中种重")) << QStringLiteral("𠁥"));
        // The zero initial adds no letters: with final "e" the syllable is just "e".
        QTest::newRow("zero initial e") << "零声母"
                                        << "e"
                                        << "e" << chars(QStringLiteral("饿哦"));
        QTest::newRow("zero initial ou") << "零声母"
                                         << "ou"
                                         << "ou" << chars(QStringLiteral("偶呕"));
        // Expects 哈蛤 and not 查茶, so the lookup has to match the whole syllable "ha" rather than
        // the tail of "cha".
        QTest::newRow("h a") << "h"
                             << "a"
                             << "ha" << chars(QStringLiteral("哈蛤"));
        QTest::newRow("initial only") << "m"
                                      << ""
                                      << "m" << chars(QStringLiteral("呒呣"));
        QTest::newRow("final only") << ""
                                    << "a"
                                    << "a" << chars(QStringLiteral("啊阿呵"));
        // The zero initial alone composes an empty syllable; no characters are listed and the
        // cross shows.
        QTest::newRow("zero initial alone") << "零声母"
                                            << ""
                                            << "" << QStringList();
        QTest::newRow("no such syllable") << "b"
                                          << "ia"
                                          << "bia" << QStringList();
        // The final stays "ü", giving "jü"; kIndex102 has only "ju", so the list is empty and the
        // cross shows.
        QTest::newRow("j ü stays ü") << "j"
                                     << "\u00FC"
                                     << "j\u00FC" << QStringList();
        QTest::newRow("j u") << "j"
                             << "u"
                             << "ju" << chars(QStringLiteral("居"));
    }
    // Clicks the initial first and then the final, skipping whichever one the row leaves empty.
    void syllables()
    {
        QFETCH(QString, initial);
        QFETCH(QString, final);
        QFETCH(QString, syllable);
        QFETCH(QStringList, characters);
        Window w;
        if (!initial.isEmpty())
            w.click("List2", initial);
        if (!final.isEmpty())
            w.click("List3", final);
        QCOMPARE(w.syllable(), syllable);
        QCOMPARE(w.characters(), characters);
        QCOMPARE(w.crossShown(), characters.isEmpty());
    }

    // A miss empties List1 and shows the cross; a later match lists characters again and hides it.
    void crossEmptiesListAndGoesAgain()
    {
        Window w;
        w.click("List2", QStringLiteral("zh"));
        w.click("List3", QStringLiteral("ong"));
        QCOMPARE(w.characters().size(), 4);
        // Only the initial changes; the final "ong" stays selected, so the syllable becomes
        // "bong", which has no record.
        w.click("List2", QStringLiteral("b"));
        QCOMPARE(w.syllable(), QStringLiteral("bong"));
        QVERIFY(w.crossShown());
        QCOMPARE(w.characters(), QStringList());
        w.click("List2", QStringLiteral("ch"));
        w.click("List3", QStringLiteral("ou"));
        QCOMPARE(w.syllable(), QStringLiteral("chou"));
        QVERIFY(!w.crossShown());
        QCOMPARE(w.characters(), (QStringList{QStringLiteral("抽"), QStringLiteral("愁")}));
    }

    // Current-row moves made with the keyboard compose syllables and pick characters just as
    // clicks do.
    void keyboardMovesRunTheClickHandlers()
    {
        Window w;
        QSignalSpy picked(w.form.get(), &Form2::characterPicked);
        // Final "e" is chosen first, so every later move in the initials composes with "e".
        w.click("List3", QStringLiteral("e"));
        ListBox *initials = w.list("List2");
        // As the focus leaves it: the first entry current, nothing selected.
        initials->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // Down moves from row 0, "b", to "p": "pe" has no record, so the cross shows.
        QTest::keyClick(initials, Qt::Key_Down);
        QCOMPARE(w.syllable(), QStringLiteral("pe"));
        QVERIFY(w.crossShown());
        // End reaches the last initial, the zero initial, which brings back "e" and its two
        // characters.
        QTest::keyClick(initials, Qt::Key_End);
        QCOMPARE(w.syllable(), QStringLiteral("e"));
        QCOMPARE(w.characters().size(), 2);
        // Moves in the initials list never emit characterPicked.
        QVERIFY(picked.isEmpty());

        ListBox *list1 = w.list("List1");
        list1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // Down moves to 哦 and Up back to 饿, and each move picks its character.
        QTest::keyClick(list1, Qt::Key_Down);
        QTest::keyClick(list1, Qt::Key_Up);
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("哦"));
        QCOMPARE(picked.at(1).at(0).toString(), QStringLiteral("饿"));
        // A key that moves nothing picks nothing.
        QTest::keyClick(list1, Qt::Key_Up);
        // Up on row 0 moves nothing, so the count stays at 2.
        QCOMPARE(picked.size(), 2);
    }

    void clickOnCharacterPicksIt()
    {
        Window w;
        QSignalSpy picked(w.form.get(), &Form2::characterPicked);
        w.click("List2", QStringLiteral("zh"));
        w.click("List3", QStringLiteral("ong"));
        // The first click both selects 种 and picks it.
        w.click("List1", QStringLiteral("种"));
        // Clicking the chosen entry again picks it again, as after a not-found message.
        w.click("List1", QStringLiteral("种"));
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("种"));
        QCOMPARE(picked.at(1).at(0).toString(), QStringLiteral("种"));
        // The finder leaves the lookup to whoever listens; it stays as it was.
        QVERIFY(w.form->isVisible());
        // The syllable label is left as it was, still showing "zhong".
        QCOMPARE(w.syllable(), QStringLiteral("zhong"));
    }

    // The button named toneButton1 hides the finder.
    void closeButton()
    {
        Window w;
        auto *close = w.form->findChild<QWidget *>(QStringLiteral("toneButton1"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        QVERIFY(!w.form->isVisible());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestForm3's sibling
// class TestForm2.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
