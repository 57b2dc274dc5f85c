// The character lookup without widgets: layout, acceptance, entries, code panel,
// browsing and the double-click lookup, on a small data.db.
#include "data/DataView.h"
#include "lookup/CharacterCode.h"
#include "lookup/CharacterLookup.h"
#include "lookup/EntryLayout.h"
#include "tests/LookupFixture.h"
#include "tests/MessageRecorder.h"

#include <QTest>
#include <array>

using namespace LookupFixture;

namespace
{

// Drives CharacterLookup against a small fixture dictionary with no widgets. Each test builds a
// Bench and feeds text through LookupCharacter, LookupPickedCharacter, LookupClickedCharacter or
// the StepForward and StepBack browsing calls. It then reads back the PageFields those calls
// wrote, the MessageRecorder's messages and the DataView's current record. The helpers
// LayoutEntryText, EntrySeparator and AreaPositionText are checked on their own with data-driven
// rows. A fresh PageFields carries prefilled values such as "old head", so comparing against one
// proves a call left the page alone; kCRLF2 is the break LayoutEntryText puts before each marker
// or term it splits off.
const QString kCRLF2 = QStringLiteral("\r\n\r\n");

// One lookup set-up: fixture file, views bound to it, the page and the messages.
struct Bench {
    DataFixture fixture;
    // data1 is the view whose current record the tests read after a lookup or step. The
    // constructor gives it the "zi" record source and refreshes it, while data5 only receives the
    // file name.
    DataView data1;
    DataView data5;
    PageFields page;
    MessageRecorder messages;
    // Keys handed to strokeCountOf, in call order; RecordingTables fills it.
    QStringList strokeKeys;
    // Members are built in declaration order, so page, both views, messages and strokeKeys already
    // exist when lookup takes them and when RecordingTables captures this; moving lookup above
    // them would hand it unbuilt objects. The views get their database only in the constructor
    // body, after lookup is built.
    CharacterLookup lookup{page, data1, data5, messages, RecordingTables()};

    // fill defaults to the fixture's Fill; a test may pass its own to give the file other records,
    // as browsingWalksOnFromTheRecordReached does.
    explicit Bench(void (*fill)(DataFixture &) = Fill)
    {
        fill(fixture);
        data1.setDatabaseName(fixture.path());
        data5.setDatabaseName(fixture.path());
        data1.setRecordSource(QStringLiteral("zi"));
        data1.refresh();
    }

    // Starts from the fixture's Tables() and replaces only strokeCountOf with a wrapper that
    // records each key before answering from kStrokes, so a test can tell which character the code
    // panel was built for.
    CodeTableLookups RecordingTables()
    {
        CodeTableLookups tables = Tables();
        tables.strokeCountOf = [this](const QString &key) {
            strokeKeys.append(key);
            return StrokeCountIn(kStrokes, key);
        };
        return tables;
    }

    // Stands for text typed into the input box; the whole string goes to LookupCharacter
    // unchanged.
    void type(const QString &text) { lookup.LookupCharacter(text); }
};

} // namespace

class TestLookup : public QObject
{
    Q_OBJECT

private slots:
    // Each row expects kCRLF2 before every marker that opens a line, even at index 0. For example,
    // "x⒈a⒉b⒙c" keeps x, then breaks before ⒈, ⒉ and ⒙. A group is split only when its first
    // marker (⒈ or ①) is present, as "a⒉b②c" shows. The full-stop group ends at ⒙; the circled one
    // runs on through ⑾ to ⒆; ⒚, ⒛, ⑴ and ⒇ stay inline. A 【 after 见 keeps its line.
    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString b = kCRLF2;
        QTest::newRow("full-stop numbers, first to last")
            << QStringLiteral("x⒈a⒉b⒙c") << "x" + b + "⒈a" + b + "⒉b" + b + "⒙c";
        QTest::newRow("circled and parenthesised numbers")
            << QStringLiteral("①a⑩b⑾c⒆d") << b + "①a" + b + "⑩b" + b + "⑾c" + b + "⒆d";
        QTest::newRow("group without its first marker stays")
            << QStringLiteral("a⒉b②c") << QStringLiteral("a⒉b②c");
        QTest::newRow("markers outside the groups stay")
            << QStringLiteral("⒈a⒚b⒛c⑴d⒇e") << b + QStringLiteral("⒈a⒚b⒛c⑴d⒇e");
        QTest::newRow("terms, cross-reference keeps its line")
            << QStringLiteral("甲【乙】见【丙】") << "甲" + b + "【乙】见【丙】";
        QTest::newRow("all three groups")
            << QStringLiteral("⒈a①b【c】") << b + "⒈a" + b + "①b" + b + "【c】";
        QTest::newRow("plain text")
            << QStringLiteral("工 gōng 工人。") << QStringLiteral("工 gōng 工人。");
    }
    // The comparison is exact, so a stray break fails as surely as a missing one.
    void layout()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(LayoutEntryText(text), expected);
    }

    // The separator is 34 U+2500 box-drawing dashes closed by one U+2014 dash, 35 characters in
    // all.
    void separator()
    {
        const QString line = EntrySeparator();
        QCOMPARE(line.size(), 35);
        QCOMPARE(line.count(QChar(0x2500)), 34);
        QCOMPARE(line.back(), QChar(0x2014));
    }

    // Codes are GB2312 byte pairs; the text is area then position, each byte minus 0xA0. For
    // 0xB9A4, 0xB9−0xA0 = 25 and 0xA4−0xA0 = 04, giving "2504"; 0xD7F9 gives 55 and 89, so "5589".
    // Area 1 loses its leading zero, so 0xA1A1 is "101". A GBK extension code, a single byte and
    // '?', the row for characters the code page cannot encode, each give an empty string.
    void areaPosition_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("啊") << 0xB0A1 << QStringLiteral("1601");
        QTest::newRow("工") << 0xB9A4 << QStringLiteral("2504");
        QTest::newRow("典") << 0xB5E4 << QStringLiteral("2168");
        QTest::newRow("座") << 0xD7F9 << QStringLiteral("5589");
        QTest::newRow("symbol row 1") << 0xA1A1 << QStringLiteral("101");
        QTest::newRow("GBK extension, low trail byte") << 0x8140 << QString();
        QTest::newRow("single byte") << int('{') << QString();
        QTest::newRow("not representable") << int('?') << QString();
    }
    void areaPosition()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(AreaPositionText(code), expected);
    }

    // Empty input raises one error message and asks for focus once. It never reaches the stroke
    // table and leaves the prefilled head and total-stroke field in place.
    void emptyInputAsksAndFocuses()
    {
        Bench bench;
        bench.type(QString());
        QCOMPARE(bench.messages.messages.size(), 1);
        const RecordedMessage &m = bench.messages.messages.front();
        QCOMPARE(m.text, QStringLiteral("请输入要查询的字！"));
        QCOMPARE(m.title, QStringLiteral("查询"));
        QCOMPARE(m.icon, MessageIcon::Error);
        QCOMPARE(bench.page.focusCount, 1);
        QVERIFY(bench.strokeKeys.isEmpty());
        QCOMPARE(bench.page.head, QStringLiteral("old head"));
        QCOMPARE(bench.page.codes[TotalStrokesField], QStringLiteral("old3"));
    }

    // Only the first character of "啊阿" is looked up; the input box is cut down to it.
    void twoTypedCharacters()
    {
        Bench bench;
        bench.type(QStringLiteral("啊阿"));
        // The panel is that of the character shown, not of the text typed.
        QCOMPARE(bench.strokeKeys, QStringList{QStringLiteral("啊")});
        QCOMPARE(bench.page.codes[TotalStrokesField], QStringLiteral("10"));
        QCOMPARE(bench.page.input, QStringLiteral("啊"));
        QCOMPARE(bench.page.head, QStringLiteral("啊"));
        QCOMPARE(bench.page.entries, Joined({kAh1, kAh2}));
        QCOMPARE(bench.page.codes[WubiField], QStringLiteral("kbsk"));
        QVERIFY(bench.messages.messages.isEmpty());
    }

    // These characters are refused before any search: no message, every page field equal to a
    // fresh PageFields, and data1's position unchanged. The input box keeps what was typed, except
    // that text beyond the BMP keeps only its first character, both UTF-16 units of it. Neighbours
    // mark the cut-offs: z is refused and { is searched; ü is refused and ê, after it in row 8, is
    // searched.
    void rejectedCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("input"); // Text1 afterwards
        QTest::newRow("Latin letter") << QStringLiteral("a") << QStringLiteral("a");
        // "1" is found inside "啊10" of the stroke table; the panel still stays.
        QTest::newRow("digit found in the stroke table")
            << QStringLiteral("1") << QStringLiteral("1");
        QTest::newRow("blank") << QStringLiteral(" ") << QStringLiteral(" ");
        QTest::newRow("z") << QStringLiteral("z") << QStringLiteral("z");
        QTest::newRow("full-width comma") << QStringLiteral("，") << QStringLiteral("，");
        QTest::newRow("pinyin letter with tone") << QStringLiteral("ā") << QStringLiteral("ā");
        QTest::newRow("ü, the last of row 8") << QStringLiteral("ü") << QStringLiteral("ü");
        QTest::newRow("not in the code page") << QStringLiteral("😀") << QStringLiteral("😀");
        // Two UTF-16 units each: the box shows the first character whole.
        QTest::newRow("beyond the BMP, then more")
            << QStringLiteral("𠮷啊") << QStringLiteral("𠮷");
    }
    // The position is taken before typing, so an equal position afterwards proves the refused
    // character never moved the view.
    void rejectedCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, input);
        Bench bench;
        const PageFields untouched;
        const int before = bench.data1.position();
        bench.type(typed);
        QCOMPARE(bench.page.input, input);
        QVERIFY(bench.messages.messages.isEmpty());
        QCOMPARE(bench.page.head, untouched.head);
        QCOMPARE(bench.page.entries, untouched.entries);
        QCOMPARE(bench.page.word, untouched.word);
        QCOMPARE(bench.page.codes, untouched.codes);
        QCOMPARE(bench.data1.position(), before);
    }

    // These pass the acceptance check and reach the search; none is in the fixture, so each ends
    // in exactly one not-found message. A tab passes although a blank is refused.
    void passingCharactersAreSearched_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("brace, above z") << QStringLiteral("{");
        QTest::newRow("ê, after ü in row 8") << QStringLiteral("ê");
        QTest::newRow("bopomofo") << QStringLiteral("ㄅ");
        QTest::newRow("box drawing") << QStringLiteral("─");
        QTest::newRow("tab") << QStringLiteral("\t");
    }
    void passingCharactersAreSearched()
    {
        QFETCH(QString, typed);
        Bench bench;
        bench.type(typed);
        QCOMPARE(bench.messages.texts(), QStringList{QStringLiteral("没有找你所要查找的字！")});
    }

    // 工 has one entry, so no separator appears; 多 has seven, joined by six separators, one between
    // each neighbouring pair.
    void entryCounts()
    {
        Bench bench;
        bench.type(QStringLiteral("工"));
        QCOMPARE(bench.page.entries, kGong);
        QVERIFY(!bench.page.entries.contains(QChar(0x2500)));

        bench.type(QStringLiteral("多"));
        QStringList seven;
        for (int n = 1; n <= 7; ++n)
            seven << Duo(n);
        QCOMPARE(bench.page.entries, Joined(seven));
        QCOMPARE(bench.page.entries.count(EntrySeparator()), 6);
        // Browsing goes on from the last entry gathered.
        QCOMPARE(
            ScrambleExplanation(bench.data1.field(QStringLiteral("jieshi")).value_or(QString())),
            Duo(7));
    }

    // The expected page is a line break and one separator ahead of kKong; nothing of the textless
    // entry's own appears.
    void entryWithoutTextIsLeftOutWithItsSeparator()
    {
        Bench bench;
        bench.type(QStringLiteral("空"));
        QCOMPARE(bench.page.entries, QStringLiteral("\r\n") + EntrySeparator() + kKong);
    }

    // A found character fills head, word and idiom with itself, along with the laid-out entries
    // and every code field. In the expected text, each entry but the last ends in "\r\n" followed
    // by EntrySeparator(). "见【呵】" keeps its line while "【啊哈】" starts its own.
    void foundFillsEveryField()
    {
        Bench bench;
        bench.type(QStringLiteral("啊"));
        QCOMPARE(bench.page.head, QStringLiteral("啊"));
        QCOMPARE(bench.page.word, QStringLiteral("啊"));
        QCOMPARE(bench.page.idiom, QStringLiteral("啊"));
        const QString expected =
            QStringLiteral("啊 ā 叹词。") + kCRLF2 + QStringLiteral("⒈表示惊异。") + kCRLF2 +
            QStringLiteral("⒉表示赞叹。见【呵】\r\n") + EntrySeparator() +
            QStringLiteral("啊 á 叹词。") + kCRLF2 + QStringLiteral("①表示追问。") + kCRLF2 +
            QStringLiteral("②表示惊疑。") + kCRLF2 + QStringLiteral("【啊哈】");
        QCOMPARE(bench.page.entries, expected);
        // The array is compared whole, in field-index order: 10 and 1601 are the total strokes and
        // area-position checked elsewhere for 啊, and kbsk is its Wubi code.
        const std::array<QString, kCodeFieldCount> codes{
            QStringLiteral("7"), QStringLiteral("kbsk"), QStringLiteral("口"), QStringLiteral("10"),
            QStringLiteral("1601")};
        QCOMPARE(bench.page.codes, codes);
    }

    // 啊 is looked up first, so the failed lookup of 龙 has real values to keep. A miss is a
    // warning, unlike the error icon for empty input, and only the input box takes the new text.
    void notFoundKeepsTheFields()
    {
        Bench bench;
        bench.type(QStringLiteral("啊"));
        const QString entries = bench.page.entries;
        bench.type(QStringLiteral("龙"));
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages.front().text, QStringLiteral("没有找你所要查找的字！"));
        QCOMPARE(bench.messages.messages.front().title, QStringLiteral("查询"));
        QCOMPARE(bench.messages.messages.front().icon, MessageIcon::Warning);
        QCOMPARE(bench.page.input, QStringLiteral("龙"));
        QCOMPARE(bench.page.head, QStringLiteral("啊"));
        QCOMPARE(bench.page.entries, entries);
        // The whole panel still belongs to 啊: 龙's stroke count is not shown.
        QCOMPARE(bench.page.codes[AreaPositionField], QStringLiteral("1601"));
        QCOMPARE(bench.page.codes[TotalStrokesField], QStringLiteral("10"));
    }

    // Without data.db the lookup and both browsing buttons say that the file
    // is missing: "not found" or "end of the dictionary" would be untrue.
    void withoutDatabaseEveryLookupSaysSo()
    {
        // Built without Bench, so no fixture file exists; setDatabaseName reports the missing path
        // by returning false.
        DataView data1;
        DataView data5;
        PageFields page;
        MessageRecorder messages;
        QVERIFY(!data1.setDatabaseName(QStringLiteral("/nonexistent/data.db")));
        CharacterLookup lookup(page, data1, data5, messages, Tables());
        lookup.LookupCharacter(QStringLiteral("啊"));
        lookup.StepForward();
        lookup.StepBack();
        // One message per call: lookup, step forward, step back. The lookup's title differs from
        // the browsing title, and each detail carries the open error.
        QCOMPARE(messages.messages.size(), 3);
        for (const RecordedMessage &m : messages.messages) {
            QVERIFY2(m.text.startsWith(QStringLiteral("找不到词典文件 data.db")),
                     qPrintable(m.text));
            QVERIFY(m.detail.contains(QStringLiteral("unable to open")));
            QCOMPARE(m.icon, MessageIcon::Error);
        }
        QCOMPARE(messages.messages[0].title, QStringLiteral("查询"));
        QCOMPARE(messages.messages[1].title, QStringLiteral("查看"));
        QCOMPARE(page.head, QStringLiteral("old head"));
        QCOMPARE(page.entries, QStringLiteral("old entries"));
        QCOMPARE(page.codes, PageFields().codes);
    }

    // 啊 goes first so every field holds a value; each later lookup must then overwrite or empty
    // it, never inherit it. 阿 follows 啊 in area 16, hence 1602.
    void codePanel()
    {
        Bench bench;
        bench.type(QStringLiteral("啊"));
        // 阿 has no radical record: both radical fields empty.
        bench.type(QStringLiteral("阿"));
        QCOMPARE(bench.page.codes[RadicalField], QString());
        QCOMPARE(bench.page.codes[OutsideStrokesField], QString());
        QCOMPARE(bench.page.codes[TotalStrokesField], QStringLiteral("7"));
        QCOMPARE(bench.page.codes[WubiField], QStringLiteral("bs"));
        QCOMPARE(bench.page.codes[AreaPositionField], QStringLiteral("1602"));
        // 多 has neither a stroke entry nor a Wubi entry: those fields are
        // emptied, never left showing 阿's values.
        bench.type(QStringLiteral("多"));
        QCOMPARE(bench.page.codes[TotalStrokesField], QString());
        QCOMPARE(bench.page.codes[WubiField], QString());
        QCOMPARE(bench.page.codes[AreaPositionField], QStringLiteral("2264"));
        // A Wubi code from the second string.
        bench.type(QStringLiteral("工"));
        QCOMPARE(bench.page.codes[WubiField], QStringLiteral("aaaa"));
        QCOMPARE(bench.page.codes[RadicalField], QStringLiteral("工"));
        QCOMPARE(bench.page.codes[OutsideStrokesField], QStringLiteral("0"));
    }

    // LookupPickedCharacter reports success in its return value. A miss still writes the picked
    // character into the input box and shows the not-found message, but 甲's entries stay.
    void pickedCharacter()
    {
        Bench bench;
        QVERIFY(bench.lookup.LookupPickedCharacter(QStringLiteral("甲")));
        QCOMPARE(bench.page.input, QStringLiteral("甲"));
        QCOMPARE(bench.page.entries, kJia);
        QCOMPARE(bench.page.codes[TotalStrokesField], QStringLiteral("5"));
        QVERIFY(bench.messages.messages.isEmpty());

        QVERIFY(!bench.lookup.LookupPickedCharacter(QStringLiteral("龙")));
        QCOMPARE(bench.messages.texts(), QStringList{QStringLiteral("没有找你所要查找的字！")});
        QCOMPARE(bench.page.input, QStringLiteral("龙"));
        QCOMPARE(bench.page.entries, kJia);
    }

    // A failed StepBack leaves the view before the first record, so the next StepForward lands on
    // 啊. A failed StepForward past 丙, the last record, lets StepBack return to 丙 without a
    // message. The input box is cleared first, so seeing 丙 there proves StepBack wrote it.
    void browsingAtBothEnds()
    {
        Bench bench;
        // Start: the first record is current, as the window's load leaves it.
        bench.lookup.StepBack();
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages.front().text, QStringLiteral("已到字典的起点处！"));
        QCOMPARE(bench.messages.messages.front().title, QStringLiteral("查看"));
        QCOMPARE(bench.messages.messages.front().icon, MessageIcon::Error);
        bench.lookup.StepForward();
        QCOMPARE(bench.page.input, QStringLiteral("啊"));
        QCOMPARE(bench.page.entries, Joined({kAh1, kAh2}));

        bench.type(QStringLiteral("丙"));
        bench.lookup.StepForward();
        QCOMPARE(bench.messages.messages.size(), 2);
        QCOMPARE(bench.messages.messages.back().text, QStringLiteral("已到字典的结尾处！"));
        QCOMPARE(bench.messages.messages.back().title, QStringLiteral("查看"));
        bench.page.input.clear();
        bench.lookup.StepBack();
        QCOMPARE(bench.page.input, QStringLiteral("丙"));
        QCOMPARE(bench.page.entries, kBing);
        QCOMPARE(bench.messages.messages.size(), 2);
    }

    // The backward walk shows the fixture order: 啊, 阿, 工, 多, 丁, 甲, 乙, 空, 丙. Ten presses from 丙
    // pass eight characters; the ninth and tenth meet the start, each adding one start message
    // while 啊 stays shown.
    void browsingOverConsecutiveEntries()
    {
        Bench bench;
        bench.type(QStringLiteral("甲"));
        bench.lookup.StepForward();
        QCOMPARE(bench.page.input, QStringLiteral("乙"));
        QCOMPARE(bench.page.entries, Joined({Yi(1), Yi(2), Yi(3)}));
        // One step leaves all three entries of 乙 behind.
        bench.lookup.StepForward();
        QCOMPARE(bench.page.input, QStringLiteral("空"));
        // Backwards each press shows the previous character too: the two
        // entries of 空 and the three of 乙 are passed over as a whole.
        bench.type(QStringLiteral("丙"));
        QStringList shown;
        for (int press = 0; press < 10; ++press) {
            bench.lookup.StepBack();
            shown << bench.page.input;
        }
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("空"), QStringLiteral("乙"), QStringLiteral("甲"),
                              QStringLiteral("丁"), QStringLiteral("多"), QStringLiteral("工"),
                              QStringLiteral("阿"), QStringLiteral("啊"), QStringLiteral("啊"),
                              QStringLiteral("啊")}));
        QCOMPARE(bench.messages.texts(), (QStringList{QStringLiteral("已到字典的起点处！"),
                                                      QStringLiteral("已到字典的起点处！")}));
        // Forward and back again return to where the walk started.
        bench.type(QStringLiteral("甲"));
        bench.lookup.StepForward();
        bench.lookup.StepBack();
        QCOMPARE(bench.page.input, QStringLiteral("甲"));
    }

    // The bench gets these records in place of Fill's. Walking forward shows 行 then 好: the first
    // 行's lookup gathers both readings, yet the walk does not jump past the second. 坐 has one
    // entry and no separator; one step back shows 行 with both readings, hence one separator.
    void browsingWalksOnFromTheRecordReached()
    {
        // 行 has two readings far apart in the table; its lookup gathers both,
        // but the walk goes on from the reading it reached.
        Bench bench([](DataFixture &fixture) {
            fixture.addEntry(QStringLiteral("◆行"), QStringLiteral("行 háng 行列。"));
            fixture.addEntry(QStringLiteral("◆好"), QStringLiteral("好 hǎo 优点多的。"));
            fixture.addEntry(QStringLiteral("◆走"), QStringLiteral("走 zǒu 步行。"));
            fixture.addEntry(QStringLiteral("◆行"), QStringLiteral("行 xíng 走。"));
            fixture.addEntry(QStringLiteral("◆坐"), QStringLiteral("坐 zuò 坐下。"));
        });
        bench.lookup.StepBack(); // before the first record
        QStringList shown;
        for (int press = 0; press < 5; ++press) {
            bench.lookup.StepForward();
            shown << bench.page.input;
        }
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("行"), QStringLiteral("好"), QStringLiteral("走"),
                              QStringLiteral("行"), QStringLiteral("坐")}));
        QCOMPARE(bench.page.entries.count(EntrySeparator()), 0);
        bench.lookup.StepBack();
        QCOMPARE(bench.page.input, QStringLiteral("行"));
        QCOMPARE(bench.page.entries.count(EntrySeparator()), 1);
    }

    // From 甲 one step back reaches 丁, whose stored key lacks the marker; the head still shows 丁
    // and no message appears.
    void browsingOntoAnEntryHoldingItsCharacterAlone()
    {
        // Entries added in the editor hold their character without the marker.
        Bench bench;
        bench.type(QStringLiteral("甲"));
        bench.lookup.StepBack();
        QCOMPARE(bench.page.input, QStringLiteral("丁"));
        QCOMPARE(bench.page.head, QStringLiteral("丁"));
        QVERIFY(bench.messages.messages.isEmpty());
    }

    // The text is one laid-out entry, a separator and 阿. Only a hanzi at the selection start is
    // looked up; pinyin letters, blanks, full-width punctuation, markers, brackets, line breaks
    // and the end position leave the input box empty and raise nothing. The separator's U+2500
    // passes like any box-drawing character, so it lands in the input box and draws the not-found
    // message.
    void doubleClickedCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<QString>("input");   // Text1 afterwards
        QTest::addColumn<QString>("message"); // empty: none
        const QString text = QStringLiteral("啊 ā 叹词。\r\n\r\n⒈表示惊异。见【工】\r\n") +
                             EntrySeparator() + QStringLiteral("阿");
        const int separator = text.indexOf(QChar(0x2500));
        QTest::newRow("hanzi") << text << text.indexOf(QStringLiteral("工")) << QStringLiteral("工")
                               << QString();
        QTest::newRow("Latin letter of a pinyin") << text << 2 << QString() << QString();
        QTest::newRow("blank") << text << 1 << QString() << QString();
        QTest::newRow("full-width stop")
            << text << text.indexOf(QStringLiteral("。")) << QString() << QString();
        QTest::newRow("sense marker")
            << text << text.indexOf(QStringLiteral("⒈")) << QString() << QString();
        QTest::newRow("bracket") << text << text.indexOf(QStringLiteral("【")) << QString()
                                 << QString();
        QTest::newRow("line break")
            << text << text.indexOf(QLatin1Char('\r')) << QString() << QString();
        QTest::newRow("separator line")
            << text << separator << QStringLiteral("─") << QStringLiteral("没有找你所要查找的字！");
        // A start equal to the text's length lies past the last character and is ignored.
        QTest::newRow("end of the text") << text << int(text.size()) << QString() << QString();
    }
    void doubleClickedCharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(QString, input);
        QFETCH(QString, message);
        Bench bench;
        bench.lookup.LookupClickedCharacter(text, selectionStart);
        QCOMPARE(bench.page.input, input);
        QCOMPARE(bench.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Only the hanzi row checks entries; clicking 工 must give the same page as typing it.
        if (input == QStringLiteral("工"))
            QCOMPARE(bench.page.entries, kGong);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the suite runs with no widgets or display.
QTEST_GUILESS_MAIN(TestLookup)
#include "tst_lookup.moc"
