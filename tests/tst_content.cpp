// The built dictionary content: the text helpers of the builder on small
// cases, then facts on the real data.db and the compiled-in code tables.
#include "data/CodeTables.h"
#include "data/ScrambleText.h"
#include "tools/dict/EntryText.h"
#include "tools/dict/PinyinText.h"
#include "tools/dict/RadicalCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>
#include <sqlite3.h>

namespace
{

// The hanzi of GB2312 (rows 16 to 87) in code order.
QStringList Gb2312Hanzi(int lastRow)
{
    // Row 16 column 1 becomes the bytes 0xB0 0xA1; rows up to 55 give the 3755 level-one hanzi and
    // rows up to 87 all 6763, as strokeTable and wubiTable check.
    QStringList list;
    QStringDecoder decoder("GBK");
    for (int row = 16; row <= lastRow; ++row)
        for (int column = 1; column <= 94; ++column) {
            const char bytes[2] = {char(0xA0 + row), char(0xA0 + column)};
            const QString c = decoder.decode(QByteArrayView(bytes, 2));
            // A cell is kept only when it decodes to one ideograph in U+4E00 to U+9FA5, so
            // unassigned cells and cells holding other characters add nothing.
            if (c.size() == 1 && c.at(0).unicode() >= 0x4E00 && c.at(0).unicode() <= 0x9FA5)
                list << c;
        }
    return list;
}

// One row of table zi as initTestCase loads it: the unmarked letters of its reading, empty when
// the reading does not parse, and the whole record text.
struct Record {
    QString syllable; // pinyin index spelling
    QString text;
};

// Rows of a query on the real data.db, every column as text; scrambled
// BLOB columns come back unscrambled with the given pair.
class Database
{
public:
    // Opens data.db from the test program's own folder, read only; on failure the handle that
    // sqlite3_open_v2 may still hand back is closed and cleared, so isOpen() reports false.
    Database()
    {
        const QByteArray path = QFile::encodeName(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data.db")));
        if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    // sqlite3_close accepts a null handle, so a failed open needs no check here.
    ~Database() { sqlite3_close(db_); }
    // Copying is deleted so the handle is closed exactly once.
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return db_ != nullptr; }

    // Prepares sql, binds at most one parameter, steps through all rows and returns every column
    // as text; a statement that fails to prepare yields an empty list. BLOB columns are read as
    // little-endian UTF-16 and passed through unscramble, ScrambleExplanation unless the caller
    // names another, as radicalRecords does.
    QList<QStringList> rows(const char *sql, const QString &parameter = QString(),
                            QString (*unscramble)(const QString &) = ScrambleExplanation) const
    {
        QList<QStringList> result;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            return result;
        // Only a null QString skips the binding; an empty but non-null string would bind empty
        // text to the first placeholder.
        if (!parameter.isNull())
            sqlite3_bind_text16(statement, 1, parameter.utf16(), int(parameter.size() * 2),
                                SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (sqlite3_column_type(statement, i) == SQLITE_BLOB) {
                    const auto *bytes =
                        static_cast<const uchar *>(sqlite3_column_blob(statement, i));
                    const int size = sqlite3_column_bytes(statement, i);
                    QString units(size / 2, Qt::Uninitialized);
                    for (int u = 0; u < size / 2; ++u)
                        units[u] = QChar(char16_t(bytes[2 * u] | (bytes[2 * u + 1] << 8)));
                    // An odd byte count leaves one byte unread; the marker appended to the text
                    // makes any comparison on that column fail visibly.
                    row << unscramble(units) + (size % 2 ? QStringLiteral("<odd>") : QString());
                } else {
                    row << QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
                }
            }
            result << row;
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3 *db_ = nullptr;
};

// The folder of the extract step's files that the content was built from.
QString ExtractDir()
{
    // Comes from a macro the build defines; frequentWordsAreListed and commonCharacters read
    // cedict.tsv and unsuitable.txt from this folder.
    return QStringLiteral(TESLIVO_EXTRACT_DIR);
}

bool IsIdeograph(QChar c)
{
    // Covers CJK Extension A and the unified ideographs block; a QChar is one UTF-16 unit, so
    // characters beyond the basic plane arrive as surrogates and never count.
    return c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF;
}

// A text reads as Chinese when it has more ideographs than Latin letters,
// leaving out what stands in brackets: a reading such as "挣（zhèng）".
bool ReadsAsChinese(const QString &text)
{
    // Drops full-width and ASCII bracket pairs alike, without nesting: "挣（zhèng）" keeps just 挣, so
    // one ideograph beats zero letters.
    static const QRegularExpression brackets(QStringLiteral("（[^）]*）|\\([^)]*\\)"));
    const QString outside = QString(text).remove(brackets);
    qsizetype ideographs = 0, letters = 0;
    for (QChar c : outside) {
        ideographs += IsIdeograph(c);
        // Only ASCII letters count, and a tie, empty text included, reads as not Chinese.
        letters += (c.unicode() < 0x80 && c.isLetter());
    }
    return ideographs > letters;
}

// A text reads as English when it has three English words in a row (a
// Chinese explanation may name one: "3.785升。［英gallon］").
bool ReadsAsEnglish(const QString &text)
{
    // Only full-width brackets are removed here, so English words in ASCII brackets still count.
    static const QRegularExpression brackets(QStringLiteral("（[^）]*）"));
    // Three words of at least two letters joined by spaces, commas or semicolons: "to open up"
    // matches, while "［英gallon］" holds one word and does not.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}(?:[ ,;]+[A-Za-z]{2,}){2}"));
    return QString(text).remove(brackets).contains(words);
}

// A character record taken apart: "行 xíng ⒈走：…⒉…【运行】…【实行】…".
struct ParsedEntry {
    QString reading;
    QStringList senses;
    QList<std::pair<QString, QString>> examples; // word, explanation
};

// Takes the second space-separated word as the reading and everything after it as the body. The
// body is cut at each 【; the part before the first one is split into senses at the number marks,
// and each later part gives the word before 】 and the explanation after it. For "行 xíng
// ⒈走：…⒉…【运行】…" this gives reading "xíng", two senses and the example 运行.
ParsedEntry ParseEntry(const QString &text)
{
    ParsedEntry entry;
    entry.reading = text.section(u' ', 1, 1);
    const QString body = text.section(u' ', 2);
    const QStringList parts = body.split(u'【');
    QString sense;
    for (QChar c : parts.first()) {
        // U+2488 to U+2499 are the marks ⒈ to ⒙; consecutive marks leave no empty sense behind,
        // and text before the first mark becomes a sense of its own.
        if (c.unicode() >= 0x2488 && c.unicode() <= 0x2499) {
            if (!sense.isEmpty())
                entry.senses << sense;
            sense.clear();
        } else {
            sense += c;
        }
    }
    if (!sense.isEmpty())
        entry.senses << sense;
    // A part without 】 gives the whole part as the word and an empty explanation.
    for (const QString &part : parts.mid(1))
        entry.examples.append({part.section(u'】', 0, 0), part.section(u'】', 1)});
    return entry;
}

// What is wrong with an example word's explanation, as a reader sees it:
// "self" for a reference to the word itself, "reference" for references
// only, "debris" for characters standing for something lost, "run-on" for
// examples run into the definition; empty when nothing is.
QString ExampleFault(const QString &word, const QString &explanation)
{
    // The explanation is split into senses at ⑴ to ⒇ before the per-sense checks.
    static const QRegularExpression senseMark(QStringLiteral("[⑴-⒇]"));
    // A sense is a pointer only when it is nothing else: 参见, 见, 同, 亦作, 也作 or 即 with a quoted
    // target of 1 to 12 characters, or 犹言 or 犹 with an unquoted one, followed at most by a final
    // 。.
    static const QRegularExpression pointer(
        QStringLiteral("^(?:(?:参见|见|同|亦作|也作|即)\\s*[\"“]([^\"”]{1,12})[\"”]|"
                       "(?:犹言|犹)\\s*([^\"”，。；;」]{1,12}))[。]?$"));
    static const QRegularExpression debris(QStringLiteral("[?‖∥ㄧ◇@]"));
    // Debris is checked over the whole explanation first, so it is reported ahead of the other
    // kinds.
    if (explanation.contains(debris))
        return QStringLiteral("debris");
    const QStringList senses = explanation.split(senseMark, Qt::SkipEmptyParts);
    // Starts false when there are no senses, so an empty explanation reports nothing.
    bool onlyReferences = !senses.isEmpty();
    for (const QString &sense : senses) {
        const auto match = pointer.match(sense.trimmed());
        // Only one of the two groups takes part in a match, so their sum is the target: 见“那个”。
        // under the word 那个 gives "self".
        if (match.hasMatch() && match.captured(1) + match.captured(2) == word)
            return QStringLiteral("self");
        onlyReferences = onlyReferences && match.hasMatch();
        const qsizetype example = sense.indexOf(u'～');
        // A ～ counts as run-on unless a full-width colon comes before it in the same sense:
        // "泛指职业饮食～" is run-on, "泛指职业：饮食～" is not.
        if (example >= 0 && !QStringView(sense).left(example).contains(u'：'))
            return QStringLiteral("run-on");
    }
    // "reference" only when every sense matched the pointer pattern and none was a self-reference
    // or run-on.
    return onlyReferences ? QStringLiteral("reference") : QString();
}

// Syllable of a character record "啊 ā ⒈…": its second word.
QString SyllableOfEntry(const QString &text)
{
    // Returns the unmarked letters, so "啊 ā ⒈…" gives "a"; an unparsable reading gives an empty
    // string, which characterRecords rejects.
    const auto syllable = ParsePinyinSyllable(text.section(u' ', 1, 1));
    return syllable ? syllable->letters : QString();
}

} // namespace

// QtTest runs the private slots in declaration order with initTestCase first, and skips the test
// functions if it fails, so the others can rely on db_ being open and zi_ filled.
class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Builder helpers on small cases.
    void parseSyllable_data();
    void parseSyllable();
    void glossAndWordSenses();
    void inlineWordExplanationStaysOnItsLine();
    void numberedPinyin_data();
    void numberedPinyin();
    void explanationDebris();
    void exampleSenses_data();
    void exampleSenses();
    void englishSenses();
    void catalogueRadical_data();
    void catalogueRadical();

    // The built tables.
    void strokeTable();
    void pinyinIndex();
    void radicalIndex();
    void wubiTable();

    // The built data.db.
    void characterRecords();
    void wordsStandUnderTheirReading();
    void wordsAndIdioms();
    void radicalRecords();
    void everydayWords_data();
    void everydayWords();
    void englishIsMarkedAndDebrisMended();
    void frequentWordsAreListed();
    void commonCharacters_data();
    void commonCharacters();
    void levelOneCharacters();

private:
    // Opened when the test object is built, before initTestCase checks it.
    Database db_;
    // Every zi record in rowid order, filled by initTestCase and read by later tests.
    QList<Record> zi_;
};

void TestContent::initTestCase()
{
    QVERIFY2(db_.isOpen(), "data.db beside the test program");
    for (const QStringList &row : db_.rows("SELECT hanzi, jieshi FROM zi ORDER BY rowid")) {
        QCOMPARE(row.size(), 2);
        // The hanzi column stores ◆ before the character, so the lookups in later tests bind ◆
        // plus the character.
        QVERIFY2(row[0].size() == 2 && row[0].at(0) == u'◆', qPrintable(row[0]));
        // The record text must begin with the character and a space, the layout ParseEntry and
        // SyllableOfEntry read.
        QVERIFY2(row[1].startsWith(row[0].at(1) + u' '), qPrintable(row[1].left(40)));
        zi_.append({SyllableOfEntry(row[1]), row[1]});
    }
    // More than 20000 records, so a truncated or empty table fails here.
    QVERIFY(zi_.size() > 20000);
}

void TestContent::parseSyllable_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("letters"); // empty: no syllable
    QTest::addColumn<int>("tone");
    // Empty letters stand for no syllable, and the tone is then not compared; 5 is the neutral
    // tone.
    QTest::newRow("first tone") << "zhōng"
                                << "zhong" << 1;
    QTest::newRow("neutral") << "a"
                             << "a" << 5;
    // A space after the combining mark rejects the whole text, while the row below without it
    // parses.
    QTest::newRow("decomposed mark") << QString::fromUtf16(u"ha\u030C o") << "" << 0;
    QTest::newRow("decomposed") << QString::fromUtf16(u"ha\u030Co") << "hao" << 3;
    // ü is expected as v in lǜ and nǚ, as u in lüè, and j and x keep plain u.
    QTest::newRow("lü") << "lǜ"
                        << "lv" << 4;
    QTest::newRow("nü") << "nǚ"
                        << "nv" << 3;
    QTest::newRow("lüe") << "lüè"
                         << "lue" << 4;
    QTest::newRow("jü") << "jū"
                        << "ju" << 1;
    QTest::newRow("xü plain") << "xū"
                              << "xu" << 1;
    QTest::newRow("nasal ng") << "ńg"
                              << "ng" << 2;
    QTest::newRow("m with grave") << QString::fromUtf16(u"m\u0300") << "m" << 4;
    QTest::newRow("ê") << QString::fromUtf16(u"\u00EA\u0304") << "e" << 1;
    QTest::newRow("upper case") << "Zhāng"
                                << "zhang" << 1;
    // Tone digits, two marks on one vowel and over-long spellings are rejected.
    QTest::newRow("digit") << "zhong1"
                           << "" << 0;
    QTest::newRow("two marks") << "ā\u0301"
                               << "" << 0;
    QTest::newRow("too long") << "zhuangg"
                              << "" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("ideograph") << "中"
                               << "" << 0;
}

void TestContent::parseSyllable()
{
    QFETCH(QString, marked);
    QFETCH(QString, letters);
    QFETCH(int, tone);
    const auto syllable = ParsePinyinSyllable(marked);
    // A result must exist exactly when the letters column is non-empty.
    QCOMPARE(syllable.has_value(), !letters.isEmpty());
    if (syllable) {
        QCOMPARE(syllable->letters, letters);
        QCOMPARE(syllable->tone, tone);
    }
}

void TestContent::glossAndWordSenses()
{
    // Parts are trimmed and empty ones dropped.
    QCOMPARE(SplitGloss(" son, child; seed;; egg "), QStringList({"son, child", "seed", "egg"}));
    // The "U+…" code reference is removed, and a "(Cant.)" sense is dropped when another sense
    // remains but kept when it is the only one.
    QCOMPARE(SplitGloss("(same as U+4E18 丘) hillock; (Cant.) blocked"),
             QStringList({"(same as 丘) hillock"}));
    QCOMPARE(SplitGloss("(Cant.) to pierce"), QStringList({"(Cant.) to pierce"}));
    QCOMPARE(NumberedSenses({"a", "b"}), QString("⒈a⒉b"));
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << QString::number(i);
    // 25 parts are cut to kMaxSenses.
    QCOMPARE(SplitGloss(many.join(u';')).size(), kMaxSenses);
    // ⒙ is the eighteenth mark and "17" the eighteenth item of 0 to 24, so numbering ends with the
    // eighteenth sense.
    QVERIFY(NumberedSenses(many).endsWith(QString(u'⒙') + "17"));

    // Sense numbers such as "1." and the blanks before a line break are stripped.
    QCOMPARE(WordSenses("1.谓舍舟登陆。 \n2.比喻弃邪归正。"),
             QStringList({"谓舍舟登陆。", "比喻弃邪归正。"}));
    QCOMPARE(WordSenses("国家富裕。"), QStringList({"国家富裕。"}));
    QCOMPARE(WordExplanationText("1.上半天。"), QString("上半天。"));
    QVERIFY(IsCrossReferenceOnly("1.见\"俊哲\"。"));
    QVERIFY(!IsCrossReferenceOnly("1.见\"俊哲\"。 \n2.明智。"));
    QVERIFY(!IsCrossReferenceOnly("1.见识广博，经历丰富的人。"));
    // A single sense loses its number; several keep theirs, joined by CRLF, with blank lines
    // removed.
    QCOMPARE(WordExplanationText("1.甲。 \n \n2.乙。"), QString("1.甲。\r\n2.乙。"));
}

void TestContent::inlineWordExplanationStaysOnItsLine()
{
    // Inside a character entry the layout starts a line at 【, ① and ⒈; a
    // word's own explanation must not trigger it.
    const QString text =
        InlineWordExplanation(WordSenses("1.①甲见【乙】。⒉丙\t丁\r \n2.戊。 \n3.己。"), 2, 80);
    // With 2 and 80 the result keeps two senses numbered ⑴ and ⑵, turns the inner ① and ⒉ into ⑴
    // and ⑵ and 【】 into 〔〕, makes the tab a space, and drops the third sense.
    QCOMPARE(text, QString("⑴⑴甲见〔乙〕。⑵丙 丁⑵戊。"));
    const QString longText =
        InlineWordExplanation({QString(50, u'长') + "。" + QString(50, u'长')}, 2, 80);
    // An over-long text is cut after its first 。 when that falls within the limit, here at 51
    // units.
    QCOMPARE(longText, QString(50, u'长') + "。");
    // Without a 。 it is cut at 80 units and ends with "…".
    QCOMPARE(InlineWordExplanation({QString(100, u'长')}, 2, 80), QString(80, u'长') + "…");
}

void TestContent::numberedPinyin_data()
{
    QTest::addColumn<QString>("numbered");
    QTest::addColumn<QString>("marked"); // empty: no syllable
    // The mark goes on a or e when present, else on the o of ou, else on the last vowel, as the
    // gui4 and liu2 rows show.
    QTest::newRow("on a") << "tian1"
                          << "tiān";
    QTest::newRow("on e") << "xue2"
                          << "xué";
    QTest::newRow("on o of ou") << "gou3"
                                << "gǒu";
    QTest::newRow("last vowel") << "gui4"
                                << "guì";
    QTest::newRow("iu") << "liu2"
                        << "liú";
    // "u:" stands for ü.
    QTest::newRow("ü") << "lu:4"
                       << "lǜ";
    QTest::newRow("üe") << "nu:e4"
                        << "nüè";
    QTest::newRow("neutral") << "me5"
                             << "me";
    QTest::newRow("name keeps its capital") << "Bei3"
                                            << "Běi";
    QTest::newRow("capital vowel") << "An1"
                                   << "Ān";
    QTest::newRow("erhua") << "r5"
                           << "r";
    QTest::newRow("nasal") << "ng2"
                           << "ńg";
    // Unknown syllables, a missing tone and tone 6 give no result, which the test maps to an empty
    // string with value_or.
    QTest::newRow("unknown syllable") << "xx5"
                                      << "";
    QTest::newRow("letter") << "A"
                            << "";
    QTest::newRow("no tone") << "zhong"
                             << "";
    QTest::newRow("tone six") << "zhong6"
                              << "";
}

void TestContent::numberedPinyin()
{
    QFETCH(QString, numbered);
    QFETCH(QString, marked);
    QCOMPARE(MarkedFromNumbered(numbered).value_or(QString()), marked);
}

void TestContent::explanationDebris()
{
    // ㄧ and a 丨 between examples are the separator; 丨 beside a stroke and
    // bopomofo in a row stay.
    QCOMPARE(CleanExplanation("进行～会谈 ㄧ～球赛 ㄧ展览会"),
             QString("进行～会谈｜～球赛｜展览会"));
    QCOMPARE(CleanExplanation("泛指职业饮食～丨服务～。"), QString("泛指职业饮食～｜服务～。"));
    QCOMPARE(CleanExplanation("如为0;丨丿为2;"), QString("如为0;丨丿为2;"));
    QCOMPARE(CleanExplanation("注音ㄅㄧㄠ。"), QString("注音ㄅㄧㄠ。"));

    // Small form marks, the dot between a book and its chapter, straight
    // quotes that pair up; a full stop outside a title and a lone quote stay.
    QCOMPARE(CleanExplanation("语出《孟子．尽心下》\"圣人﹐百世之师也﹔\"注﹕见\"师\"。"),
             QString("语出《孟子·尽心下》“圣人，百世之师也；”注：见“师”。"));
    QCOMPARE(CleanExplanation("１．甲\"乙"), QString("１．甲\"乙"));

    // A sense whose line break the source lost is split at the next number only.
    QCOMPARE(WordSenses("1.甲。 \n5.乙。 6.丙。 7.丁。"),
             QStringList({"甲。", "乙。", "丙。", "丁。"}));
    // 3 does not follow 1, so "3.5米" stays inside the first sense.
    QCOMPARE(WordSenses("1.高 3.5米。"), QStringList({"高 3.5米。"}));

    QString target;
    // The target is written into the string passed as the second argument.
    QVERIFY(IsReferenceSense("见“俊哲”。", &target));
    QCOMPARE(target, QString("俊哲"));
    QVERIFY(IsReferenceSense("犹没收。", &target));
    QCOMPARE(target, QString("没收"));
    // With two pointers in one sense the later target is reported.
    QVERIFY(IsReferenceSense("亦作\"鸡?\"。亦作\"鸡巴\"。", &target));
    QCOMPARE(target, QString("鸡巴"));
    // Text after the target, or a plain word such as 同学 without quotes, makes a sense no
    // reference.
    QVERIFY(!IsReferenceSense("犹言一次，一回。"));
    QVERIFY(!IsReferenceSense("同学。"));
    QVERIFY(!IsReferenceSense("同\"那\"，指示代词。"));
    QVERIFY(IsCrossReferenceOnly("1.见\"那个\"。 \n2.同\"那个\"。"));
}

// Each row gives the senses ExampleSenses keeps, in their mended form; an empty list means the
// word is not kept.
void TestContent::exampleSenses_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QStringList>("senses");
    QTest::newRow("self-reference") << "那个"
                                    << "1.见\"那个\"。" << QStringList();
    QTest::newRow("reference to another") << "没有"
                                          << "1.犹没收。" << QStringList();
    QTest::newRow("variant note with a lost character")
        << "鸡子"
        << "1.亦作\"鸡?\"。 \n2.鸡蛋。" << QStringList({"鸡蛋。"});
    QTest::newRow("examples run into the definition")
        << "行业"
        << "工商业中的类别。泛指职业饮食～ㄧ服务～。" << QStringList();
    QTest::newRow("examples after a colon")
        << "行业"
        << "泛指职业：饮食～ㄧ服务～。" << QStringList({"泛指职业：饮食～｜服务～。"});
    QTest::newRow("example sentence with the word")
        << "一行"
        << "①指同行的一群人代表团一行共十二人。" << QStringList();
    QTest::newRow("the word quoted")
        << "差不多"
        << "1.\"差不多的\"，指一般的人。" << QStringList({"“差不多的”，指一般的人。"});
    QTest::newRow("lost punctuation") << "乌麻"
                                      << "1.即黑芝麻‖油脂谷物。 \n2.麻∥名。" << QStringList();
    QTest::newRow("quotation without its start") << "那不勒斯"
                                                 << "意大利语称那波利”。" << QStringList();
    // A sense naming an old usage moves after the others.
    QTest::newRow("old usage after today's")
        << "火鸡"
        << "1.驼鸟的古称。 \n2.吐绶鸡的通称。" << QStringList({"吐绶鸡的通称。", "驼鸟的古称。"});
    QTest::newRow("plain") << "员工"
                           << "职员和工人。" << QStringList({"职员和工人。"});
}

void TestContent::exampleSenses()
{
    QFETCH(QString, word);
    QFETCH(QString, explanation);
    QFETCH(QStringList, senses);
    QCOMPARE(ExampleSenses(word, explanation), senses);
}

void TestContent::englishSenses()
{
    // A lone surname sense counts, two-character surnames included; a second, ordinary sense makes
    // the list not surname-only.
    QVERIFY(IsSurnameOnly({"surname Zhang"}));
    QVERIFY(IsSurnameOnly({"two-character surname Ouyang"}));
    QVERIFY(!IsSurnameOnly({"surname Zhang", "to open up"}));
    QVERIFY(IsEnglishReferenceOnly({"variant of 怎麼|怎么[zen3 me5]"}));
    QVERIFY(IsEnglishReferenceOnly(
        {"old variant of 五[wu3]", "see 一個勁兒|一个劲儿[yi1 ge4 jin4 r5]"}));
    QVERIFY(IsEnglishReferenceOnly({"(Tw) variant of 台[tai2]"}));
    QVERIFY(!IsEnglishReferenceOnly({"variant of 瞭|了[liao3]", "to understand clearly"}));
    // An empty list is not reference-only.
    QVERIFY(!IsEnglishReferenceOnly({}));
    // Traditional|simplified pairs keep the simplified form, numbered pinyin becomes marked, and
    // senses join with "; ".
    QCOMPARE(EnglishGloss({"Shanghai municipality (abbr. to 滬|沪[Hu4])", "see also 京[Jing1]"}),
             QString("Shanghai municipality (abbr. to 沪[Hù]); see also 京[Jīng]"));
    QCOMPARE(EnglishGloss({"today", "the present time; now"}),
             QString("today; the present time; now"));
}

void TestContent::catalogueRadical_data()
{
    // The label depends on the radical as written and its Kangxi number: 阝 under 170 is the left
    // form, under 163 the right one, 車 is filed as 车, and 入 gives an empty label.
    QTest::addColumn<QString>("radical");
    QTest::addColumn<int>("kangxi");
    QTest::addColumn<QString>("kangxiCharacter");
    QTest::addColumn<QString>("label");
    QTest::newRow("as written") << "氵" << 85 << "水"
                                << "氵";
    QTest::newRow("left mound") << "阝" << 170 << "阜"
                                << "阝（左）";
    QTest::newRow("right city") << "阝" << 163 << "邑"
                                << "阝（右）";
    QTest::newRow("traditional form") << "車" << 159 << "車"
                                      << "车";
    QTest::newRow("qualified label") << "廾" << 55 << "廾"
                                     << "廾（下）";
    QTest::newRow("mother") << "母" << 80 << "毋"
                            << "毋（母）";
    QTest::newRow("by index radical") << "牜" << 93 << "牛"
                                      << "牛";
    QTest::newRow("outside the catalogue") << "入" << 11 << "入"
                                           << "";
}

void TestContent::catalogueRadical()
{
    QFETCH(QString, radical);
    QFETCH(int, kangxi);
    QFETCH(QString, kangxiCharacter);
    QFETCH(QString, label);
    QCOMPARE(CatalogueRadicalFor(radical, kangxi, kangxiCharacter), label);
}

void TestContent::strokeTable()
{
    // 101 is the stroke table, entries of one character and its count, each followed by a space.
    const QString table = LoadCodeTable(101);
    // Each stored table must stay under 32768 UTF-16 units.
    QVERIFY(table.size() > 10000 && table.size() < 32768);
    QVERIFY(table.endsWith(u' '));
    static const QRegularExpression entry(QStringLiteral("^(.)([1-9][0-9]?) $"));
    const QStringList level1 = Gb2312Hanzi(55);
    QCOMPARE(level1.size(), 3755);
    QStringList characters;
    for (const QString &item : table.split(u' ', Qt::SkipEmptyParts)) {
        // Splitting drops the spaces, so one is put back for the pattern to anchor on.
        const auto match = entry.match(item + u' ');
        QVERIFY2(match.hasMatch(), qPrintable(item));
        // Counts are 1 to 99 by the pattern and at most 36 by this check.
        QVERIFY(match.captured(2).toInt() <= 36);
        characters << match.captured(1);
    }
    // Equality with the decoded level-one list proves the set and the GB2312 order at once.
    QCOMPARE(characters, level1); // each level-1 character once, in GB2312 order
    QCOMPARE(StrokeCountOf("啊"), std::optional<QString>("10"));
    QCOMPARE(StrokeCountOf("工"), std::optional<QString>("3"));
    QCOMPARE(StrokeCountOf("座"), std::optional<QString>("10"));
    QCOMPARE(StrokeCountOf("矗"), std::optional<QString>("24"));
}

void TestContent::pinyinIndex()
{
    // The pinyin index is split over two tables: 102 holds the syllables before "q", 104 the rest.
    const QString first = LoadCodeTable(102);
    const QString second = LoadCodeTable(104);
    QVERIFY(first.size() < 32768 && second.size() < 32768);
    QVERIFY(first.startsWith("a 啊") && first.endsWith(u' ') && second.startsWith("qi ") &&
            second.endsWith(u' '));

    // Which syllables each character has in the character table.
    QHash<QString, QSet<QString>> readings;
    // Each character collects every syllable its records carry, so a polyphone has several.
    for (const Record &record : std::as_const(zi_))
        readings[record.text.left(1)].insert(record.syllable);

    QStringList syllables;
    QSet<QString> indexed;
    qsizetype total = 0;
    for (const QString &half : {first, second}) {
        const QStringList parts = half.split(u' ');
        // "syllable run syllable run " splits into an odd count because of the empty item after
        // the trailing space.
        QCOMPARE(parts.size() % 2, 1);
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            const QString &syllable = parts[i];
            const QString &run = parts[i + 1];
            QVERIFY2(QRegularExpression("^[a-z]{1,6}$").match(syllable).hasMatch(),
                     qPrintable(syllable));
            QVERIFY2(!run.isEmpty(), qPrintable(syllable));
            QCOMPARE(syllable < "q", half == first);
            // syllables is not reset between the tables, so the order must be strictly ascending
            // across both.
            QVERIFY2(syllables.isEmpty() || syllables.last() < syllable, qPrintable(syllable));
            syllables << syllable;
            QSet<QChar> seen;
            for (QChar c : run) {
                QVERIFY(c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5);
                QVERIFY2(!seen.contains(c), qPrintable(syllable + u' ' + c));
                seen.insert(c);
                // The finder's pick must find an entry read with that syllable.
                QVERIFY2(readings.value(c).contains(syllable), qPrintable(syllable + u' ' + c));
                indexed.insert(c);
            }
            total += run.size();
        }
    }
    QVERIFY(syllables.size() > 400);
    // Together with the check above, the indexed characters are exactly the characters of zi.
    QCOMPARE(indexed.size(), qsizetype(readings.size())); // every entry's character is indexed
    // A polyphone may stand under several syllables, so the summed run lengths can exceed the
    // distinct count.
    QVERIFY(total >= indexed.size());
    for (const QString &c : Gb2312Hanzi(87))
        QVERIFY2(indexed.contains(c.at(0)), qPrintable(c));

    QVERIFY(SyllableCharacters("a")->startsWith("啊"));
    QVERIFY(SyllableCharacters("lv")->contains("绿"));
    QVERIFY(SyllableCharacters("lue")->contains("略"));
    QVERIFY(SyllableCharacters("ju")->contains("居"));
    QVERIFY(SyllableCharacters("qi")->contains("七"));
    QVERIFY(SyllableCharacters("ha")->startsWith("哈"));
    QVERIFY(!SyllableCharacters("bia"));
}

void TestContent::radicalIndex()
{
    const QString table = LoadCodeTable(103);
    // 103 is the radical index; chopping the final ● before splitting keeps an empty last section
    // out.
    QVERIFY(table.size() < 32768 && table.endsWith(u'●'));
    const QStringList sections = table.chopped(1).split(u'●');
    qsizetype catalogueAt = -1;
    QSet<QChar> filed;
    for (const QString &section : sections) {
        const qsizetype mark = section.indexOf(QStringLiteral("部○"));
        // mark > 0 also rejects a section with an empty radical.
        QVERIFY2(mark > 0, qPrintable(section));
        const QString radical = section.left(mark);
        const QString run = section.mid(mark + 2);
        QVERIFY2(!run.isEmpty() && !run.contains(u'○'), qPrintable(radical));
        // The lookup takes the first "R部" in the string: no run may hold one
        // before the section of R.
        QCOMPARE(RadicalCharactersIn(table, radical), std::optional<QString>(run));
        // Sections follow the catalogue, each radical once.
        const qsizetype at = CatalogueRadicals().indexOf(radical);
        QVERIFY2(at > catalogueAt, qPrintable(radical));
        catalogueAt = at;
        for (QChar c : run)
            filed.insert(c);
    }
    QVERIFY(sections.size() > 150);
    QVERIFY(filed.size() > 6000);

    // value_or leaves an empty string for a missing section, so the containment checks fail
    // instead of dereferencing an empty optional.
    const QString left = RadicalCharacters("阝（左）").value_or(QString());
    const QString right = RadicalCharacters("阝（右）").value_or(QString());
    for (QChar c : QStringLiteral("队阡阱阳陈院"))
        QVERIFY2(left.contains(c) && !right.contains(c), qPrintable(QString(c)));
    for (QChar c : QStringLiteral("那邦邮郊部都"))
        QVERIFY2(right.contains(c) && !left.contains(c), qPrintable(QString(c)));
    QVERIFY(RadicalCharacters("氵")->contains(u'江'));
    QVERIFY(RadicalCharacters("车")->contains(u'轮'));
    QVERIFY(RadicalCharacters("丶")->startsWith(QStringLiteral("丶义")));
    // Radicals stand in their own sections; characters under a radical that
    // the catalogue lacks stand under their first stroke.
    for (const char *radical : {"马", "户", "辶", "青", "金"})
        QVERIFY2(RadicalCharacters(radical)->startsWith(QString::fromUtf8(radical)), radical);
    QVERIFY(RadicalCharacters("丿")->contains(u'年'));
    QVERIFY(RadicalCharacters("一")->contains(u'干'));
    QVERIFY(RadicalCharacters("丨")->contains(u'非'));
}

void TestContent::wubiTable()
{
    // 105 and 106 are the wubi tables, one character and a code of one to four letters a to y per
    // entry.
    const QString first = LoadCodeTable(105);
    const QString second = LoadCodeTable(106);
    QVERIFY(first.size() < 32768 && second.size() < 32768);
    static const QRegularExpression entry(QStringLiteral("^(.)([a-y]{1,4})$"));
    QString previous;
    QStringList characters;
    for (const QString &half : {first, second}) {
        // A doubled space would give an empty item that the split drops unseen, so it is rejected
        // here.
        QVERIFY(half.endsWith(u' ') && !half.contains(QStringLiteral("  ")));
        for (const QString &item : half.split(u' ', Qt::SkipEmptyParts)) {
            const auto match = entry.match(item);
            QVERIFY2(match.hasMatch(), qPrintable(item));
            // previous carries over from the first table, so codes must ascend across both.
            QVERIFY2(previous <= match.captured(2), qPrintable(item)); // ASCII order across both
            previous = match.captured(2);
            characters << match.captured(1);
        }
    }
    QStringList gb2312 = Gb2312Hanzi(87);
    QCOMPARE(gb2312.size(), 6763);
    characters.sort();
    gb2312.sort();
    // Sorting both lists before comparing proves each GB2312 hanzi appears exactly once, whatever
    // order the codes impose.
    QCOMPARE(characters, gb2312); // every GB2312 hanzi once
    QVERIFY(first.startsWith("工aaaa "));
    QCOMPARE(WubiCodeOf("啊"), std::optional<QString>("kbsk"));
    QCOMPARE(WubiCodeOf("工"), std::optional<QString>("aaaa"));
    QCOMPARE(WubiCodeOf("言"), std::optional<QString>("yyyy"));
    // WubiCodeOf must return the code that the second table lists for its first character.
    QCOMPARE(WubiCodeOf(second.left(1)), second.mid(1).section(u' ', 0, 0));
}

void TestContent::characterRecords()
{
    // Pinyin order, every record with a sense or a word, nothing that the
    // entry layout would break oddly.
    QString previous;
    QSet<QString> heads;
    for (const Record &record : std::as_const(zi_)) {
        QVERIFY2(!record.syllable.isEmpty(), qPrintable(record.text.left(20)));
        // Records are ordered by unmarked syllable, equal syllables allowed.
        QVERIFY2(previous <= record.syllable, qPrintable(record.text.left(20)));
        previous = record.syllable;
        const QString explanation = record.text.section(u' ', 2);
        // The body after the reading must open with a numbered sense or an example word.
        QVERIFY2(explanation.startsWith(u'⒈') || explanation.startsWith(u'【'),
                 qPrintable(record.text.left(20)));
        // ① would start a new line in the entry layout, and CR or LF would break it.
        QVERIFY2(!record.text.contains(u'①') && !record.text.contains(u'\r') &&
                     !record.text.contains(u'\n'),
                 qPrintable(record.text.left(20)));
        QVERIFY(record.text.size() < 32768);
        heads.insert(record.text.left(1));
    }
    QVERIFY(heads.size() > 20000);
    // More records than characters means at least one character has a record per reading.
    QVERIFY(heads.size() < zi_.size()); // polyphones have a record per reading

    // The parameter carries the ◆ prefix of the hanzi column.
    const QList<QStringList> a =
        db_.rows("SELECT jieshi FROM zi WHERE hanzi = ? ORDER BY rowid", "◆啊");
    QVERIFY(a.size() >= 2);
    QVERIFY(a.first().first().startsWith("啊 ā ⒈"));
}

void TestContent::wordsStandUnderTheirReading()
{
    // Every example word of a polyphone is read, at the character's place,
    // as the entry it stands in (爱好 ài hào under 好 hào, never under hǎo).
    for (const char *polyphone : {"好", "行", "长", "着", "了", "得"}) {
        const QString character = QString::fromUtf8(polyphone);
        qsizetype examples = 0;
        for (const QStringList &row :
             db_.rows("SELECT jieshi FROM zi WHERE hanzi = ? ORDER BY rowid", u'◆' + character)) {
            const ParsedEntry entry = ParseEntry(row.first());
            const auto reading = ParsePinyinSyllable(entry.reading);
            QVERIFY(reading);
            for (const auto &[word, explanation] : entry.examples) {
                // ci.pinyin holds one syllable per character; a word missing from ci gives an
                // empty string, whose single empty syllable does not parse, so the check below
                // fails.
                const QStringList syllables = db_.rows("SELECT pinyin FROM ci WHERE ciyu = ?", word)
                                                  .value(0)
                                                  .value(0)
                                                  .split(u' ');
                // indexOf counts UTF-16 units, which equals the syllable position for characters
                // of the basic plane.
                const auto at = word.indexOf(character);
                QVERIFY2(at >= 0 && at < syllables.size(), qPrintable(word));
                const auto syllable = ParsePinyinSyllable(syllables.at(at));
                QVERIFY2(syllable && syllable->letters == reading->letters,
                         qPrintable(entry.reading + u' ' + word + u' ' + syllables.join(u' ')));
                ++examples;
            }
        }
        // Each polyphone must give at least six example words over all its readings.
        QVERIFY2(examples >= 6, qPrintable(character));
    }
}

void TestContent::wordsAndIdioms()
{
    const QList<QStringList> ci = db_.rows("SELECT ciyu, pinyin, jieshi FROM ci ORDER BY rowid");
    QVERIFY(ci.size() > 200000);
    qsizetype length = 0;
    for (const QStringList &row : ci) {
        // toUcs4 counts code points, so a character beyond the basic plane counts once.
        const qsizetype characters = row[0].toUcs4().size();
        // Words have at least two characters and never get shorter down the rowid order.
        QVERIFY2(characters >= 2 && characters >= length,
                 qPrintable(row[0])); // shorter words first
        length = characters;
        // As many syllables as characters, separated by single spaces.
        QVERIFY2(row[1].split(u' ').size() == characters && !row[1].contains(QStringLiteral("  ")),
                 qPrintable(row[0]));
        QVERIFY2(!row[2].trimmed().isEmpty(), qPrintable(row[0]));
    }

    const QList<QStringList> cy = db_.rows("SELECT name, jieshi FROM cy ORDER BY rowid");
    QVERIFY(cy.size() > 25000);
    for (const QStringList &row : cy)
        QVERIFY2(row[0].size() >= 3 && !row[1].trimmed().isEmpty(), qPrintable(row[0]));
    QCOMPARE(db_.rows("SELECT jieshi FROM cy WHERE name = ?", "一举两得").size(), 1);
}

void TestContent::radicalRecords()
{
    struct Fact {
        const char *character, *radical, *strokes;
    };
    // The expected strokes are those outside the radical: 啊, with 10 in strokeTable, less 3 for 口
    // gives 7, and 工 as its own radical gives 0.
    for (const Fact &fact : {Fact{"江", "氵", "3"}, Fact{"队", "阝", "2"}, Fact{"那", "阝", "4"},
                             Fact{"啊", "口", "7"}, Fact{"工", "工", "0"}}) {
        // The bs columns are unscrambled with ScrambleRadical instead of the default.
        const auto rows = db_.rows("SELECT radical, strokes FROM bs WHERE name = ?", fact.character,
                                   ScrambleRadical);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), QStringList({fact.radical, fact.strokes}));
    }
    // Every character of the character table has radical data.
    QSet<QString> withRadical;
    for (const QStringList &row : db_.rows("SELECT name FROM bs"))
        withRadical.insert(row.first());
    // Every character heading a zi record must have a row in bs.
    for (const Record &record : std::as_const(zi_))
        QVERIFY2(withRadical.contains(record.text.left(1)), qPrintable(record.text.left(1)));
}

void TestContent::everydayWords_data()
{
    // Common words of today's text (from the top of the frequency list) and
    // common names.
    QTest::addColumn<QString>("word");
    // Each word also names its row.
    for (const char *word :
         {"今天", "时间", "可能", "国家", "电话", "技术", "手机", "学校", "孩子", "学生", "老师",
          "世界", "电脑", "怎么", "需要", "开始", "还是", "进行", "觉得", "不能", "那么", "这么",
          "大家", "看到", "一样", "一定", "企业", "或者", "这种", "发现", "信息", "多少", "不错",
          "晚上", "别人", "对于", "管理", "服务", "网站", "继续", "不同", "由于", "关系", "部分",
          "活动", "网络", "当然", "功能", "可是", "数据", "方式", "一次", "联系", "个人", "软件",
          "了解", "只能", "得到", "基本", "处理", "下载", "过程", "北京", "上海", "周一", "中国"})
        QTest::newRow(word) << QString::fromUtf8(word);
}

void TestContent::everydayWords()
{
    QFETCH(QString, word);
    const QList<QStringList> rows = db_.rows("SELECT pinyin, jieshi FROM ci WHERE ciyu = ?", word);
    // Exactly one ci row per word.
    QCOMPARE(rows.size(), 1);
    const QStringList syllables = rows.first().at(0).split(u' ');
    // word.size() counts UTF-16 units, equal to characters for these words.
    QCOMPARE(syllables.size(), word.size());
    for (const QString &syllable : syllables)
        QVERIFY2(ParsePinyinSyllable(syllable), qPrintable(rows.first().at(0)));
    QVERIFY(!rows.first().at(1).trimmed().isEmpty());
}

void TestContent::englishIsMarkedAndDebrisMended()
{
    // Every line of an explanation that reads as English carries the mark; no
    // ㄧ stands outside a bopomofo spelling.
    const QString mark = QStringLiteral("〔英〕");
    // Matches ㄧ with no bopomofo letter or tone mark on either side; inside a spelling such as ㄅㄧㄠ
    // it has neighbours and passes.
    static const QRegularExpression strayLetter(
        QStringLiteral("(?<![\\x{3105}-\\x{312F}ˉˊˇˋ˙])ㄧ(?![\\x{3105}-\\x{312F}ˉˊˇˋ˙])"));
    qsizetype englishOnly = 0, glossed = 0;
    for (const QStringList &row : db_.rows("SELECT ciyu, jieshi FROM ci")) {
        const QStringList lines = row[1].split(QStringLiteral("\r\n"));
        for (const QString &line : lines)
            QVERIFY2(!ReadsAsEnglish(line) || line.startsWith(mark),
                     qPrintable(row[0] + u' ' + line));
        // englishOnly counts explanations whose first line is English; glossed counts a Chinese
        // first line followed by an English last line.
        englishOnly += lines.first().startsWith(mark);
        glossed += !lines.first().startsWith(mark) && lines.last().startsWith(mark);
        QVERIFY2(!row[1].contains(strayLetter), qPrintable(row[0]));
    }
    QVERIFY(englishOnly > 10000);
    QVERIFY(glossed > 10000);
    for (const QStringList &row : db_.rows("SELECT name, jieshi FROM cy"))
        QVERIFY2(!row[1].contains(strayLetter), qPrintable(row[0]));
    for (const Record &record : std::as_const(zi_))
        QVERIFY2(!record.text.contains(strayLetter), qPrintable(record.text.left(20)));

    const QString today =
        db_.rows("SELECT jieshi FROM ci WHERE ciyu = ?", QStringLiteral("今天")).value(0).value(0);
    QVERIFY2(today.startsWith(mark) && today.contains(QStringLiteral("today")), qPrintable(today));
    // A word explained in Chinese keeps it and gains the English last.
    const QString turkey =
        db_.rows("SELECT jieshi FROM ci WHERE ciyu = ?", QStringLiteral("火鸡")).value(0).value(0);
    QVERIFY2(ReadsAsChinese(turkey.section(QStringLiteral("\r\n"), 0, 0)), qPrintable(turkey));
    QVERIFY2(turkey.section(QStringLiteral("\r\n"), -1).startsWith(mark) &&
                 turkey.contains(QStringLiteral("turkey")),
             qPrintable(turkey));
}

void TestContent::frequentWordsAreListed()
{
    // The commonest words of the frequency list (which writes traditional
    // characters) that CC-CEDICT lists, in their simplified spelling: each
    // must be on the word page.
    QHash<QString, QString> simplified;
    // Each line maps its second field to its first, and the first line for a key wins; the
    // frequency list is looked up by that second field.
    QFile cedict(ExtractDir() + QStringLiteral("/cedict.tsv"));
    QVERIFY2(cedict.open(QIODevice::ReadOnly), qPrintable(cedict.fileName()));
    while (!cedict.atEnd()) {
        const QStringList fields = QString::fromUtf8(cedict.readLine()).split(u'\t');
        if (fields.size() >= 2 && !simplified.contains(fields[1]))
            simplified.insert(fields[1], fields[0]);
    }
    // Each line of the word list is a word and its weight separated by a tab.
    QFile essay(QStringLiteral("/usr/share/rime-data/essay.txt"));
    QVERIFY2(essay.open(QIODevice::ReadOnly), "package rime-essay");
    QHash<QString, qint64> weights;
    while (!essay.atEnd()) {
        const QStringList fields = QString::fromUtf8(essay.readLine()).trimmed().split(u'\t');
        // Only words of two or more code points, keeping the largest weight when a word repeats.
        if (fields.size() == 2 && fields[0].toUcs4().size() >= 2)
            weights[fields[0]] = std::max(weights.value(fields[0]), fields[1].toLongLong());
    }
    QList<std::pair<qint64, QString>> ranked;
    for (auto it = weights.cbegin(); it != weights.cend(); ++it)
        ranked.append({-it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end());
    QStringList frequent;
    for (const auto &[weight, word] : std::as_const(ranked)) {
        const QString spelling = simplified.value(word);
        // Words the dictionary lacks are skipped, and several words sharing one simplified
        // spelling count once.
        if (!spelling.isEmpty() && !frequent.contains(spelling))
            frequent << spelling;
        if (frequent.size() == 2000)
            break;
    }
    // Fewer than 2000 means the lists ran out before the quota was reached.
    QCOMPARE(frequent.size(), 2000);

    QSet<QString> listed;
    // A word counts as listed when it stands in either the word table or the idiom table.
    for (const QStringList &row : db_.rows("SELECT ciyu FROM ci UNION SELECT name FROM cy"))
        listed.insert(row.first());
    QStringList missing;
    for (const QString &word : std::as_const(frequent))
        if (!listed.contains(word))
            missing << word;
    // The missing words are printed before the comparison so a failure names them.
    qInfo("of the 2000 commonest words that CC-CEDICT lists, %lld are in neither ci nor cy: %s",
          qlonglong(missing.size()), qPrintable(missing.join(u' ')));
    QCOMPARE(missing, QStringList());
}

void TestContent::commonCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("firstReading");
    QTest::addColumn<QStringList>("readings"); // all of them, in table order
    QTest::newRow("行") << "行"
                        << "háng" << QStringList({"háng", "xíng"});
    QTest::newRow("的") << "的"
                        << "de" << QStringList({"de", "dí", "dì"});
    QTest::newRow("着") << "着"
                        << "zhāo" << QStringList({"zhāo", "zháo", "zhe", "zhuó"});
    QTest::newRow("那") << "那"
                        << "nā" << QStringList({"nā", "nǎ", "nà", "nèi"});
    QTest::newRow("不") << "不"
                        << "bù" << QStringList({"bù", "fǒu"});
    QTest::newRow("一") << "一"
                        << "yī" << QStringList({"yī"});
    QTest::newRow("了") << "了"
                        << "le" << QStringList({"le", "liǎo"});
    QTest::newRow("工") << "工"
                        << "gōng" << QStringList({"gōng"});
    QTest::newRow("鸡") << "鸡"
                        << "jī" << QStringList({"jī"});
    QTest::newRow("没") << "没"
                        << "méi" << QStringList({"méi", "mò"});
}

void TestContent::commonCharacters()
{
    QFETCH(QString, character);
    QFETCH(QString, firstReading);
    QFETCH(QStringList, readings);
    QSet<QString> unsuitable;
    QFile list(ExtractDir() + QStringLiteral("/unsuitable.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // One word per line; a trailing newline adds an empty item, which matches no word.
    for (const QByteArray &line : list.readAll().split('\n'))
        unsuitable.insert(QString::fromUtf8(line));
    // A known entry confirms the file was found and decoded.
    QVERIFY(unsuitable.contains(QStringLiteral("鸡巴")));

    QList<ParsedEntry> entries;
    for (const QStringList &row :
         db_.rows("SELECT jieshi FROM zi WHERE hanzi = ? ORDER BY rowid", u'◆' + character))
        entries << ParseEntry(row.first());
    QStringList found;
    for (const ParsedEntry &entry : std::as_const(entries))
        found << entry.reading;
    // Checked before entries.first(), so that call is reached only with at least one record.
    QCOMPARE(found, readings);
    QCOMPARE(entries.first().reading, firstReading);
    QVERIFY(!entries.first().senses.isEmpty());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ParsedEntry &entry = entries[i];
        QVERIFY2(!entry.senses.isEmpty(), qPrintable(entry.reading));
        for (const QString &sense : entry.senses)
            QVERIFY2(ReadsAsChinese(sense), qPrintable(entry.reading + u' ' + sense));
        // No reading may repeat an earlier reading's whole sense list.
        for (qsizetype j = 0; j < i; ++j) // each reading its own senses
            QVERIFY2(entries[j].senses != entry.senses, qPrintable(entry.reading));
        for (const auto &[word, explanation] : entry.examples) {
            QVERIFY2(word.contains(character), qPrintable(word));
            QVERIFY2(!unsuitable.contains(word), qPrintable(word));
            QVERIFY2(!explanation.isEmpty() && ReadsAsChinese(explanation), qPrintable(word));
            const QString fault = ExampleFault(word, explanation);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + u' ' + word + explanation));
        }
    }
}

void TestContent::levelOneCharacters()
{
    // Over the level-1 characters of GB2312: entries without a Chinese sense,
    // and example words by what is wrong with them.
    QSet<QString> levelOne;
    for (const QString &c : Gb2312Hanzi(55))
        levelOne.insert(c);
    qsizetype entries = 0, withoutChinese = 0, examples = 0;
    QHash<QString, qsizetype> faults;
    for (const Record &record : std::as_const(zi_)) {
        if (!levelOne.contains(record.text.left(1)))
            continue;
        ++entries;
        const ParsedEntry entry = ParseEntry(record.text);
        // none_of is true for an entry with no senses, so it counts as without Chinese; the
        // counter is bumped for every such entry but only the first five are printed.
        if (std::none_of(entry.senses.cbegin(), entry.senses.cend(), ReadsAsChinese) &&
            ++withoutChinese <= 5)
            qInfo("without a Chinese sense: %s", qPrintable(record.text.left(40)));
        for (const auto &[word, explanation] : entry.examples) {
            ++examples;
            const QString fault = ExampleFault(word, explanation);
            // Each kind is counted in full but printed at most five times.
            if (!fault.isEmpty() && ++faults[fault] <= 5)
                qInfo("%s: %s", qPrintable(fault), qPrintable(word + explanation));
        }
    }
    // Printed before the checks, so the totals show even when a check fails.
    qInfo("level 1: %lld entries, %lld without a Chinese sense; %lld example words: %lld "
          "self-references, %lld references only, %lld with debris, %lld run-on",
          qlonglong(entries), qlonglong(withoutChinese), qlonglong(examples),
          qlonglong(faults.value("self")), qlonglong(faults.value("reference")),
          qlonglong(faults.value("debris")), qlonglong(faults.value("run-on")));
    QVERIFY(entries >= 3755);
    QCOMPARE(withoutChinese, 0);
    // Level-one entries must average more than three example words each.
    QVERIFY(examples > 3 * entries); // fewer, but still words worth reading
    // Any example word with any kind of fault fails the test.
    QCOMPARE(faults, (QHash<QString, qsizetype>()));
}

// Runs without a GUI application; applicationDirPath is where Database looks for data.db.
QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
