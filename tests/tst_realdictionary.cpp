// Facts of the built dictionary as the main window shows them: the real
// data.db beside the program and the embedded code tables.
#include "app/Form1.h"
#include "lookup/CharacterPage.h"
#include "tests/MessageRecorder.h"
#include "tests/Typing.h"
#include "tests/Typing.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace
{

// Types a character into Text1 as the input method commits it and presses Enter.
void LookUp(Form1 &form, const QString &character)
{
    // Text1 is the main window's character input, and each lookup starts from an empty box.
    auto *input = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    input->clear();
    // A Chinese character cannot be sent as a key click, so it arrives as an input method commit,
    // which puts the text into the box as committed input.
    QInputMethodEvent commit;
    commit.setCommitString(character);
    QCoreApplication::sendEvent(input, &commit);
    QTest::keyClick(input, Qt::Key_Return);
}

// The main window on the real data.db and the embedded tables, without the splash.
std::unique_ptr<Form1> ShownWindow(MessageRecorder &messages)
{
    Form1Setup setup;
    // The window reports its messages to this recorder, so each test can check that the lookup
    // showed none.
    setup.messages = &messages;
    setup.showSplash = false;
    auto form = std::make_unique<Form1>(setup);
    form->show();
    return form;
}

QString CodeBox(const Form1 &form, CodeField field)
{
    // Each code field has its own box, named Text14_ followed by the field's number.
    return form.findChild<QLineEdit *>(QStringLiteral("Text14_%1").arg(field))->text();
}

// Pixel columns between a box's left frame line and the first ink of its text.
int InkGap(QLineEdit *box)
{
    // InkGap works on a grab of the box as drawn, so it measures what the user sees and not the
    // margins that were set.
    const QImage image = box->grab().toImage();
    const int middle = image.height() / 2;
    int frame = 0;
    // Walking right along the middle row past light pixels (gray 200 and above) stops at the first
    // dark one, which is taken as the frame line.
    while (frame < image.width() && qGray(image.pixel(frame, middle)) >= 200)
        ++frame;
    // Ink is any pixel at least 40 gray levels darker than the paper colour, so pixels close to
    // the paper colour do not count.
    const int paper = qGray(BgrColor(kPaperBack).rgb());
    for (int x = frame + 1; x < image.width(); ++x) {
        // Rows within three pixels of the top and bottom are left out, so the box's top and bottom
        // frame lines are not read as ink.
        for (int y = 3; y < image.height() - 3; ++y) {
            if (qGray(image.pixel(x, y)) < paper - 40)
                return x - frame - 1;
        }
    }
    // -1 means no ink was found. That fails the check of at least 3, so every box checked must
    // show some text.
    return -1;
}

} // namespace

class TestRealDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterFontSubstitutions();
        // A QSKIP in initTestCase skips every test function of the class.
        if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/data.db")))
            QSKIP("the build has not made data.db yet");
    }

    void characterFacts_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<QString>("wubi");
        QTest::addColumn<QString>("areaPosition");
        // 啊 is area 16, position 01, shown as the four digits 1601.
        QTest::newRow("啊") << QStringLiteral("啊") << QStringLiteral("10")
                            << QStringLiteral("kbsk") << QStringLiteral("1601");
        QTest::newRow("工") << QStringLiteral("工") << QStringLiteral("3") << QStringLiteral("aaaa")
                            << QStringLiteral("2504");
    }
    void characterFacts()
    {
        QFETCH(QString, character);
        QFETCH(QString, strokes);
        QFETCH(QString, wubi);
        QFETCH(QString, areaPosition);
        MessageRecorder messages;
        const auto window = ShownWindow(messages);
        Form1 &form = *window;
        LookUp(form, character);

        // No message may appear during the lookup, error messages included.
        QCOMPARE(messages.texts(), QStringList());
        // Text9 echoes the character that was looked up.
        QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("Text9"))->text(), character);
        const QString entries =
            form.findChild<QPlainTextEdit *>(QStringLiteral("Text2"))->toPlainText();
        QVERIFY(entries.startsWith(character));
        QCOMPARE(CodeBox(form, TotalStrokesField), strokes);
        QCOMPARE(CodeBox(form, WubiField), wubi);
        QCOMPARE(CodeBox(form, AreaPositionField), areaPosition);
        // The radical data comes from table bs.
        QVERIFY(!CodeBox(form, RadicalField).isEmpty());
        QVERIFY(!CodeBox(form, OutsideStrokesField).isEmpty());
    }

    // The stroke table holds the level-1 characters only and the Wubi table
    // GB2312 only: a character outside them shows those fields empty, never
    // the values of the character looked up before it.
    void codesOfThePreviousCharacterDoNotStay_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<QString>("wubi");
        // 學 is in neither table, so both fields are empty after 鑫.
        QTest::newRow("鑫 then 學")
            << QStringLiteral("鑫") << QStringLiteral("學") << QString() << QString();
        // 澧 has a Wubi code but no stroke count, so only the stroke field must be cleared after 言.
        QTest::newRow("言 then 澧")
            << QStringLiteral("言") << QStringLiteral("澧") << QString() << QStringLiteral("imau");
        QTest::newRow("啊 then 學")
            << QStringLiteral("啊") << QStringLiteral("學") << QString() << QString();
    }
    void codesOfThePreviousCharacterDoNotStay()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, strokes);
        QFETCH(QString, wubi);
        MessageRecorder messages;
        const auto window = ShownWindow(messages);
        Form1 &form = *window;
        LookUp(form, first);
        const QString firstStrokes = CodeBox(form, TotalStrokesField);
        const QString firstWubi = CodeBox(form, WubiField);
        // The first character must show at least one of the two values; otherwise a stale value
        // could not be told from an empty one.
        QVERIFY(!firstStrokes.isEmpty() || !firstWubi.isEmpty());
        LookUp(form, second);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("Text9"))->text(), second);
        QCOMPARE(CodeBox(form, TotalStrokesField), strokes);
        QCOMPARE(CodeBox(form, WubiField), wubi);
    }

    // Every value stands clear of its box's left edge: a radical drawn against
    // the left of its square as much as a Wubi code wider than its box.
    void codeBoxesKeepTheirInnerMargin_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("河, radical 氵") << QStringLiteral("河");
        QTest::newRow("删, Wubi mmgj") << QStringLiteral("删");
    }
    void codeBoxesKeepTheirInnerMargin()
    {
        QFETCH(QString, character);
        MessageRecorder messages;
        const auto window = ShownWindow(messages);
        LookUp(*window, character);
        // Every code box is checked, not only the one named in the row. InkGap gives -1 for an
        // empty box, so each box must hold text for these characters.
        for (int field = 0; field < kCodeFieldCount; ++field) {
            auto *box = window->findChild<QLineEdit *>(QStringLiteral("Text14_%1").arg(field));
            // At least three clear pixel columns must lie between the frame and the ink. The
            // failure message gives the box's text and the gap found.
            QVERIFY2(InkGap(box) >= 3,
                     qPrintable(QStringLiteral("%1: %2 pixels").arg(box->text()).arg(InkGap(box))));
        }
    }

    void wordAndIdiomPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownStart");
        QTest::newRow("word 中国") << 1 << QStringLiteral("中国")
                                   << QStringLiteral("词语： 中国\n\n拼音： zhōng guó\n\n解释： ");
        QTest::newRow("idiom 一心一意")
            << 2 << QStringLiteral("一心一意") << QStringLiteral("成语：  一心一意\n\n解释：  ");
    }
    void wordAndIdiomPages()
    {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(QString, shownStart);
        MessageRecorder messages;
        const auto window = ShownWindow(messages);
        const Form1 &form = *window;
        // The word and idiom pages use different object names. The lambda picks one by page: 1 for
        // words, 2 for idioms.
        const auto find = [&](const char *word, const char *idiom) {
            return QString::fromLatin1(page == 1 ? word : idiom);
        };
        auto *pageButton = form.findChild<QPushButton *>(QStringLiteral("Option1_%1").arg(page));
        // Clicking the page button switches the window to that page before typing.
        QTest::mouseClick(pageButton, Qt::LeftButton, {}, pageButton->rect().center());
        auto *input = form.findChild<QLineEdit *>(find("Text3", "Text4"));
        Type(input, typed);
        QTest::keyClick(input, Qt::Key_Return);

        auto *list = form.findChild<QListView *>(find("List2", "List1"));
        QVERIFY(list->isVisible());
        // The exact word typed must be the first row listed.
        QCOMPARE(list->model()->index(0, 0).data().toString(), typed);
        const QRect first = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        const QString shown =
            form.findChild<QPlainTextEdit *>(find("wordtext", "Text10"))->toPlainText();
        QVERIFY2(shown.startsWith(shownStart), qPrintable(shown));
        // The text must run more than two characters past the expected start, so an explanation
        // actually follows the label.
        QVERIFY(shown.size() > shownStart.size() + 2);
        QCOMPARE(messages.texts(), QStringList());
    }
};

QTEST_MAIN(TestRealDictionary)
#include "tst_realdictionary.moc"
