// The radical finder driven as a user does, on a small radical index written
// in the layout of the embedded one.
#include "data/CodeTables.h"
#include "finders/Form3.h"
#include "finders/ListBox.h"
#include "tests/FindChild.h"
#include "tests/MessageRecorder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace
{

// 二 has no section; "阝（左）" is searched with its qualifier.
const QString kIndex103 = QStringLiteral("丶部○义丫●一部○丁七●刀部○刀刃切●阝（左）部○队阡●氵部○汉汇"
                                         "江●丬部○壮妆●口部○叶号●毋（母）部○毋母每●");

// One entry per UTF-16 unit; every run passed here is made of basic-plane characters, so each
// entry is one whole character.
QStringList Chars(const QString &run)
{
    return run.split(QString(), Qt::SkipEmptyParts);
}

// messages is declared before form, so it is destroyed after the form that holds it; the recorder
// takes the message boxes that would otherwise wait for a user.
struct Window {
    MessageRecorder messages;
    std::unique_ptr<Form3> form;

    Window()
    {
        // The lookup reads only kIndex103, keyed by the radical as Label4 shows it, qualifier
        // included, for example "阝（左）".
        form = std::make_unique<Form3>(messages, nullptr, [](const QString &radical) {
            return RadicalCharactersIn(kIndex103, radical);
        });
        form->show();
    }

    template <typename T> T *get(const char *name) const
    {
        return Child<T>(form.get(), QLatin1String(name));
    }
    ListBox *list(const char *name) const { return get<ListBox>(name); }
    QComboBox *combo() const { return get<QComboBox>("Combo1"); }
    // Both conditions are needed, so that a state showing both frames is not taken as step two.
    bool onStepTwo() const
    {
        return get<QWidget>("Frame2")->isVisible() && !get<QWidget>("Frame1")->isVisible();
    }

    QStringList entries(const char *name) const
    {
        QStringList texts;
        for (int row = 0; row < list(name)->count(); ++row)
            texts << list(name)->item(row)->text();
        return texts;
    }

    // Chooses a group from the combo's list with the arrow keys, each move
    // choosing the item it reaches.
    void chooseGroup(int index) const
    {
        // Each arrow key moves one item and the combo takes the item it reaches; the loop ends
        // only when the index is reached, so it must lie within 0 to 11.
        while (combo()->currentIndex() != index)
            QTest::keyClick(combo(), combo()->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }

    // Works by row rather than text, so that blank labels, which all share the empty text, can be
    // clicked one at a time.
    void clickRow(const char *listName, int row) const
    {
        ListBox *box = list(listName);
        box->scrollToItem(box->item(row));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          box->visualItemRect(box->item(row)).center());
    }
    void click(const char *listName, const QString &text) const
    {
        // indexOf takes the first match; for a blank label that is the first blank row.
        const int row = entries(listName).indexOf(text);
        if (row < 0)
            qFatal("no entry %s in %s", qPrintable(text), listName);
        clickRow(listName, row);
    }
    void clickButton(const char *name) const
    {
        auto *button = get<QWidget>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
};

// The twelve combo items in their order: index g in chooseGroup selects kGroups[g].
const QStringList kGroups = {"一画", "二画", "三画", "四画", "五画",   "六画",
                             "七画", "八画", "九画", "十画", "十一画", "十二画以上"};

} // namespace

class TestForm3 : public QObject
{
    Q_OBJECT

private slots:
    void opening()
    {
        Window w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("部首查字法"));
        // The opening text is not one of the twelve items; the combo shows it while the list holds
        // the unfiltered opening labels.
        QCOMPARE(w.combo()->currentText(), QStringLiteral("显示全部"));
        QStringList items;
        for (int i = 0; i < w.combo()->count(); ++i)
            items << w.combo()->itemText(i);
        QCOMPARE(items, kGroups);
        const QStringList labels = w.entries("List1");
        // The opening list has 113 labels; its first six and last three are checked by position.
        QCOMPARE(labels.size(), 113);
        QCOMPARE(labels.mid(0, 6), Chars(QStringLiteral("丶一丨丿乙亠")));
        // Among the last labels are a cross-reference, "爿(见丬)", and a radical that carries its
        // qualifier.
        QCOMPARE(labels.mid(110), (QStringList{"爿(见丬)", "毋（母）", "水"}));
        // Five columns in the opening list.
        QCOMPARE(w.list("List1")->columns(), 5);
        QVERIFY(!w.onStepTwo());
        QVERIFY(w.get<QWidget>("syb")->isVisible());
        QCOMPARE(w.get<QLabel>("Label4")->text(), QString());
        // List2 stays empty until a radical is chosen.
        QCOMPARE(w.list("List2")->count(), 0);
        // The back button only hides itself at this point.
        w.clickButton("syb");
        QVERIFY(!w.get<QWidget>("syb")->isVisible());
        QVERIFY(w.get<QWidget>("Frame1")->isVisible());
    }

    // Each group in its columns, shown whole: no label lies beyond the list's
    // visible width.
    void groups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("columns");
        // The per-group counts add up to 216, the total that catalogueAsAWhole expects across the
        // twelve groups.
        const int labels[] = {5, 28, 39, 41, 28, 22, 20, 10, 8, 3, 6, 6};
        // Columns chosen for each group, for example 4 columns for the 39 labels of 三画.
        const int columns[] = {1, 3, 4, 4, 3, 3, 2, 1, 1, 1, 1, 1};
        for (int g = 0; g < 12; ++g)
            QTest::newRow(qPrintable(kGroups[g])) << g << labels[g] << columns[g];
    }
    void groups()
    {
        QFETCH(int, group);
        QFETCH(int, labels);
        QFETCH(int, columns);
        Window w;
        w.chooseGroup(group);
        QCOMPARE(w.combo()->currentText(), kGroups[group]);
        ListBox *list1 = w.list("List1");
        QCOMPARE(list1->count(), labels);
        QCOMPARE(list1->columns(), columns);
        // Every item rect has to lie wholly inside the viewport, so the column count for a group
        // must be enough to fit it with no label scrolled out of sight.
        const QRect visible = list1->viewport()->rect();
        for (int row = 0; row < list1->count(); ++row)
            QVERIFY2(visible.contains(list1->visualItemRect(list1->item(row))),
                     qPrintable(list1->item(row)->text()));
    }

    void catalogueAsAWhole()
    {
        Window w;
        QStringList all;
        // The labels of all twelve groups, gathered in group order.
        for (int g = 0; g < 12; ++g) {
            w.chooseGroup(g);
            all << w.entries("List1");
        }
        QCOMPARE(all.size(), 216);
        // Four of the 216 labels are blank; they are the last four rows of group 4.
        QCOMPARE(all.count(QString()), 4);
        // After the loop, group 11 is shown, and its last label is the cross-reference "龍(见龙)".
        QCOMPARE(w.entries("List1").last(), QStringLiteral("龍(见龙)"));
        w.chooseGroup(4);
        // Group 4 has 28 labels: row 23 is a cross-reference to the qualified radical, and rows 24
        // to 27 are the blanks.
        QCOMPARE(w.entries("List1").mid(23), (QStringList{"母(见毋（母）)", "", "", "", ""}));
        // The radical forms that a GBK system keeps in the private use area
        // are listed with their standard code points.
        for (const QString &label : all)
            for (const QChar c : label)
                QVERIFY2(c.unicode() < 0xE000 || c.unicode() > 0xF8FF, qPrintable(label));
        for (const char *form : {"\u2E88(见刀)", "\u2E8B(见卩)", "\u2E97(见忄)"})
            QVERIFY2(all.contains(QString::fromUtf8(form)), form);
    }

    // Group, label clicked, "部首为：" text, characters listed.
    void radicals_data()
    {
        QTest::addColumn<int>("group"); // -1: the labels the window opens with
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("radical");
        QTest::addColumn<QStringList>("characters");
        // A plain radical: the label, the text in Label4 and the lookup key are all the same.
        QTest::newRow("radical") << -1 << "氵"
                                 << "氵" << Chars(QStringLiteral("汉汇江"));
        QTest::newRow("qualified") << -1 << "阝（左）"
                                   << "阝（左）" << Chars(QStringLiteral("队阡"));
        // A cross-reference label gives the radical after "见" as the one chosen, together with
        // that radical's characters.
        QTest::newRow("cross-reference") << -1 << "爿(见丬)"
                                         << "丬" << Chars(QStringLiteral("壮妆"));
        // Group 1 has to be chosen first, since this supplement form is not among the opening
        // labels.
        QTest::newRow("supplement form") << 1 << "\u2E88(见刀)"
                                         << "刀" << Chars(QStringLiteral("刀刃切"));
        // The target keeps its full-width qualifier, so the lookup key is "毋（母）", not "毋".
        QTest::newRow("to a qualified radical") << 4 << "母(见毋（母）)"
                                                << "毋（母）" << Chars(QStringLiteral("毋母每"));
        // A radical with no section still leads to step two, with an empty List2.
        QTest::newRow("no section") << -1 << "二"
                                    << "二" << QStringList();
    }
    void radicals()
    {
        QFETCH(int, group);
        QFETCH(QString, label);
        QFETCH(QString, radical);
        QFETCH(QStringList, characters);
        Window w;
        if (group >= 0)
            w.chooseGroup(group);
        w.click("List1", label);
        // One click on a label is enough to switch from step one to step two.
        QVERIFY(w.onStepTwo());
        QVERIFY(w.get<QWidget>("syb")->isVisible());
        auto *label4 = w.get<QLabel>("Label4");
        QCOMPARE(label4->text(), QStringLiteral("部首为：") + radical);
        // Label4 has to be at least as wide as its size hint, so its text is shown uncut.
        QVERIFY(label4->width() >= label4->sizeHint().width());
        QCOMPARE(w.form->chosenRadical(), radical);
        QCOMPARE(w.entries("List2"), characters);
    }

    void blankLabelDoesNothing()
    {
        Window w;
        w.chooseGroup(4);
        // Row 25 of group 4 is one of its four blank labels.
        w.clickRow("List1", 25);
        QVERIFY(!w.onStepTwo());
        QCOMPARE(w.get<QLabel>("Label4")->text(), QString());
        QCOMPARE(w.form->chosenRadical(), QString());
    }

    // Back returns to step one with the group and the selected label as they were.
    void backAndForth()
    {
        Window w;
        w.chooseGroup(2);
        w.click("List1", QStringLiteral("氵"));
        w.clickButton("syb");
        QVERIFY(!w.onStepTwo());
        QVERIFY(!w.get<QWidget>("syb")->isVisible());
        QCOMPARE(w.combo()->currentText(), QStringLiteral("三画"));
        QCOMPARE(w.entries("List1").size(), 39);
        // 氵 is still selected after coming back.
        QCOMPARE(w.list("List1")->selectedText(), QStringLiteral("氵"));
        // A radical without a section brings step 2 up over the list it had.
        w.click("List1", QStringLiteral("屮"));
        QVERIFY(w.onStepTwo());
        QCOMPARE(w.get<QLabel>("Label4")->text(), QStringLiteral("部首为：屮"));
        // 屮 has no section in kIndex103, so List2 still lists 汉汇江 from 氵.
        QCOMPARE(w.entries("List2"), Chars(QStringLiteral("汉汇江")));
        w.clickButton("syb");
        // A radical that has a section replaces List2's content.
        w.click("List1", QStringLiteral("口"));
        QCOMPARE(w.entries("List2"), Chars(QStringLiteral("叶号")));
    }

    void keyboardMovesRunTheClickHandlers()
    {
        Window w;
        QSignalSpy picked(w.form.get(), &Form3::characterPicked);
        ListBox *list1 = w.list("List1");
        // As the focus leaves it: the first entry current, nothing selected.
        list1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // From row 0, "丶", Down reaches "一" and chooses it without a click.
        QTest::keyClick(list1, Qt::Key_Down);
        QVERIFY(w.onStepTwo());
        QCOMPARE(w.form->chosenRadical(), QStringLiteral("一"));
        ListBox *list2 = w.list("List2");
        list2->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // 一's section lists 丁七, and Down from row 0 picks 七.
        QTest::keyClick(list2, Qt::Key_Down);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("七"));
    }

    void clickOnCharacterPicksIt()
    {
        Window w;
        QSignalSpy picked(w.form.get(), &Form3::characterPicked);
        w.click("List1", QStringLiteral("氵"));
        w.click("List2", QStringLiteral("汇"));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("汇"));
        // Picking a character leaves the finder on step two.
        QVERIFY(w.onStepTwo());
    }

    // The combo accepts typed text, but neither the typing nor Return filters the labels, adds an
    // item, or changes the column count.
    void typedTextChangesNothing()
    {
        Window w;
        QLineEdit *edit = w.combo()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.entries("List1").size(), 113);
        QCOMPARE(w.combo()->count(), 12);
        QCOMPARE(w.list("List1")->columns(), 5);
    }

    void clickOnTheWindowShowsTheSelectedLabel()
    {
        Window w;
        // Between the two buttons, under the frames.
        const QPoint surface(180, 300);
        // Nothing is at that point, so the click reaches the form's own surface.
        QCOMPARE(w.form->childAt(surface), nullptr);
        QTest::mouseClick(w.form.get(), Qt::LeftButton, {}, surface);
        // With nothing selected, the message comes up with empty text, the application name as its
        // title, no icon and an OK button.
        QCOMPARE(w.messages.messages.size(), 1);
        QCOMPARE(w.messages.messages[0].text, QString());
        QCOMPARE(w.messages.messages[0].title, QCoreApplication::applicationName());
        QCOMPARE(w.messages.messages[0].icon, MessageIcon::NoIcon);
        QCOMPARE(w.messages.messages[0].buttons, MessageButtons::Ok);

        // Going back keeps the label selected; the message then shows the label as listed, not the
        // radical it resolves to.
        w.click("List1", QStringLiteral("爿(见丬)"));
        w.clickButton("syb");
        QTest::mouseClick(w.form.get(), Qt::LeftButton, {}, surface);
        QCOMPARE(w.messages.texts().last(), QStringLiteral("爿(见丬)"));
        // Clicks inside a frame or on a label in it are not on the surface.
        auto *label1 = w.get<QWidget>("Label1");
        QTest::mouseClick(label1, Qt::LeftButton, {}, label1->rect().center());
        auto *frame1 = w.get<QWidget>("Frame1");
        QTest::mouseClick(frame1, Qt::LeftButton, {}, QPoint(4, frame1->height() - 4));
        // Only the two surface clicks made messages; the clicks on Label1 and Frame1 added none.
        QCOMPARE(w.messages.messages.size(), 2);
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestForm3.
QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
