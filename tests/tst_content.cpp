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
    QStringList list;
    QStringDecoder decoder("GBK");
    for (int row = 16; row <= lastRow; ++row)
        for (int column = 1; column <= 94; ++column) {
            const char bytes[2] = {char(0xA0 + row), char(0xA0 + column)};
            const QString c = decoder.decode(QByteArrayView(bytes, 2));
            if (c.size() == 1 && c.at(0).unicode() >= 0x4E00 && c.at(0).unicode() <= 0x9FA5)
                list << c;
        }
    return list;
}

struct Record {
    QString syllable; // pinyin index spelling
    QString text;
};

// Rows of a query on the real data.db, every column as text; scrambled
// BLOB columns come back unscrambled with the given pair.
class Database
{
public:
    Database()
    {
        const QByteArray path = QFile::encodeName(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data.db")));
        if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return db_ != nullptr; }

    QList<QStringList> rows(const char *sql, const QString &parameter = QString(),
                            QString (*unscramble)(const QString &) = ScrambleExplanation) const
    {
        QList<QStringList> result;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            return result;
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

// Syllable of a character record "啊 ā ⒈…": its second word.
QString SyllableOfEntry(const QString &text)
{
    const auto syllable = ParsePinyinSyllable(text.section(u' ', 1, 1));
    return syllable ? syllable->letters : QString();
}

} // namespace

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

private:
    Database db_;
    QList<Record> zi_;
};

void TestContent::initTestCase()
{
    QVERIFY2(db_.isOpen(), "data.db beside the test program");
    for (const QStringList &row : db_.rows("SELECT hanzi, jieshi FROM zi ORDER BY rowid")) {
        QCOMPARE(row.size(), 2);
        QVERIFY2(row[0].size() == 2 && row[0].at(0) == u'◆', qPrintable(row[0]));
        QVERIFY2(row[1].startsWith(row[0].at(1) + u' '), qPrintable(row[1].left(40)));
        zi_.append({SyllableOfEntry(row[1]), row[1]});
    }
    QVERIFY(zi_.size() > 20000);
}

void TestContent::parseSyllable_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("letters"); // empty: no syllable
    QTest::addColumn<int>("tone");
    QTest::newRow("first tone") << "zhōng"
                                << "zhong" << 1;
    QTest::newRow("neutral") << "a"
                             << "a" << 5;
    QTest::newRow("decomposed mark") << QString::fromUtf16(u"ha\u030C o") << "" << 0;
    QTest::newRow("decomposed") << QString::fromUtf16(u"ha\u030Co") << "hao" << 3;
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
    QCOMPARE(syllable.has_value(), !letters.isEmpty());
    if (syllable) {
        QCOMPARE(syllable->letters, letters);
        QCOMPARE(syllable->tone, tone);
    }
}

void TestContent::glossAndWordSenses()
{
    QCOMPARE(SplitGloss(" son, child; seed;; egg "), QStringList({"son, child", "seed", "egg"}));
    QCOMPARE(SplitGloss("(same as U+4E18 丘) hillock; (Cant.) blocked"),
             QStringList({"(same as 丘) hillock"}));
    QCOMPARE(SplitGloss("(Cant.) to pierce"), QStringList({"(Cant.) to pierce"}));
    QCOMPARE(NumberedSenses({"a", "b"}), QString("⒈a⒉b"));
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << QString::number(i);
    QCOMPARE(SplitGloss(many.join(u';')).size(), kMaxSenses);
    QVERIFY(NumberedSenses(many).endsWith(QString(u'⒙') + "17"));

    QCOMPARE(WordSenses("1.谓舍舟登陆。 \n2.比喻弃邪归正。"),
             QStringList({"谓舍舟登陆。", "比喻弃邪归正。"}));
    QCOMPARE(WordSenses("国家富裕。"), QStringList({"国家富裕。"}));
    QCOMPARE(WordExplanationText("1.上半天。"), QString("上半天。"));
    QVERIFY(IsCrossReferenceOnly("1.见\"俊哲\"。"));
    QVERIFY(!IsCrossReferenceOnly("1.见\"俊哲\"。 \n2.明智。"));
    QVERIFY(!IsCrossReferenceOnly("1.见识广博，经历丰富的人。"));
    QCOMPARE(WordExplanationText("1.甲。 \n \n2.乙。"), QString("1.甲。\r\n2.乙。"));
}

void TestContent::inlineWordExplanationStaysOnItsLine()
{
    // Inside a character entry the layout starts a line at 【, ① and ⒈; a
    // word's own explanation must not trigger it.
    const QString text = InlineWordExplanation("1.①甲见【乙】。⒉丙\t丁\r \n2.戊。 \n3.己。", 2, 80);
    QCOMPARE(text, QString("⑴⑴甲见〔乙〕。⑵丙 丁⑵戊。"));
    const QString longText =
        InlineWordExplanation(QString(50, u'长') + "。" + QString(50, u'长'), 2, 80);
    QCOMPARE(longText, QString(50, u'长') + "。");
    QCOMPARE(InlineWordExplanation(QString(100, u'长'), 2, 80), QString(80, u'长') + "…");
}

void TestContent::catalogueRadical_data()
{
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
    const QString table = LoadCodeTable(101);
    QVERIFY(table.size() > 10000 && table.size() < 32768);
    QVERIFY(table.endsWith(u' '));
    static const QRegularExpression entry(QStringLiteral("^(.)([1-9][0-9]?) $"));
    const QStringList level1 = Gb2312Hanzi(55);
    QCOMPARE(level1.size(), 3755);
    QStringList characters;
    for (const QString &item : table.split(u' ', Qt::SkipEmptyParts)) {
        const auto match = entry.match(item + u' ');
        QVERIFY2(match.hasMatch(), qPrintable(item));
        QVERIFY(match.captured(2).toInt() <= 36);
        characters << match.captured(1);
    }
    QCOMPARE(characters, level1); // each level-1 character once, in GB2312 order
    QCOMPARE(StrokeCountOf("啊"), std::optional<QString>("10"));
    QCOMPARE(StrokeCountOf("工"), std::optional<QString>("3"));
    QCOMPARE(StrokeCountOf("座"), std::optional<QString>("10"));
    QCOMPARE(StrokeCountOf("矗"), std::optional<QString>("24"));
}

void TestContent::pinyinIndex()
{
    const QString first = LoadCodeTable(102);
    const QString second = LoadCodeTable(104);
    QVERIFY(first.size() < 32768 && second.size() < 32768);
    QVERIFY(first.startsWith("a 啊") && first.endsWith(u' ') && second.startsWith("qi ") &&
            second.endsWith(u' '));

    // Which syllables each character has in the character table.
    QHash<QString, QSet<QString>> readings;
    for (const Record &record : std::as_const(zi_))
        readings[record.text.left(1)].insert(record.syllable);

    QStringList syllables;
    QSet<QString> indexed;
    qsizetype total = 0;
    for (const QString &half : {first, second}) {
        const QStringList parts = half.split(u' ');
        QCOMPARE(parts.size() % 2, 1);
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            const QString &syllable = parts[i];
            const QString &run = parts[i + 1];
            QVERIFY2(QRegularExpression("^[a-z]{1,6}$").match(syllable).hasMatch(),
                     qPrintable(syllable));
            QVERIFY2(!run.isEmpty(), qPrintable(syllable));
            QCOMPARE(syllable < "q", half == first);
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
    QCOMPARE(indexed.size(), qsizetype(readings.size())); // every entry's character is indexed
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
    QVERIFY(table.size() < 32768 && table.endsWith(u'●'));
    const QStringList sections = table.chopped(1).split(u'●');
    qsizetype catalogueAt = -1;
    QSet<QChar> filed;
    for (const QString &section : sections) {
        const qsizetype mark = section.indexOf(QStringLiteral("部○"));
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
    const QString first = LoadCodeTable(105);
    const QString second = LoadCodeTable(106);
    QVERIFY(first.size() < 32768 && second.size() < 32768);
    static const QRegularExpression entry(QStringLiteral("^(.)([a-y]{1,4})$"));
    QString previous;
    QStringList characters;
    for (const QString &half : {first, second}) {
        QVERIFY(half.endsWith(u' ') && !half.contains(QStringLiteral("  ")));
        for (const QString &item : half.split(u' ', Qt::SkipEmptyParts)) {
            const auto match = entry.match(item);
            QVERIFY2(match.hasMatch(), qPrintable(item));
            QVERIFY2(previous <= match.captured(2), qPrintable(item)); // ASCII order across both
            previous = match.captured(2);
            characters << match.captured(1);
        }
    }
    QStringList gb2312 = Gb2312Hanzi(87);
    QCOMPARE(gb2312.size(), 6763);
    characters.sort();
    gb2312.sort();
    QCOMPARE(characters, gb2312); // every GB2312 hanzi once
    QVERIFY(first.startsWith("工aaaa "));
    QCOMPARE(WubiCodeOf("啊"), std::optional<QString>("kbsk"));
    QCOMPARE(WubiCodeOf("工"), std::optional<QString>("aaaa"));
    QCOMPARE(WubiCodeOf("言"), std::optional<QString>("yyyy"));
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
        QVERIFY2(previous <= record.syllable, qPrintable(record.text.left(20)));
        previous = record.syllable;
        const QString explanation = record.text.section(u' ', 2);
        QVERIFY2(explanation.startsWith(u'⒈') || explanation.startsWith(u'【'),
                 qPrintable(record.text.left(20)));
        QVERIFY2(!record.text.contains(u'①') && !record.text.contains(u'\r') &&
                     !record.text.contains(u'\n'),
                 qPrintable(record.text.left(20)));
        QVERIFY(record.text.size() < 32768);
        heads.insert(record.text.left(1));
    }
    QVERIFY(heads.size() > 20000);
    QVERIFY(heads.size() < zi_.size()); // polyphones have a record per reading

    const QList<QStringList> a =
        db_.rows("SELECT jieshi FROM zi WHERE hanzi = ? ORDER BY rowid", "◆啊");
    QVERIFY(a.size() >= 2);
    QVERIFY(a.first().first().startsWith("啊 ā ⒈"));
}

void TestContent::wordsStandUnderTheirReading()
{
    // 爱好 reads ài hào: it belongs to 好 hào, never to 好 hǎo.
    const QList<QStringList> word = db_.rows("SELECT pinyin FROM ci WHERE ciyu = ?", "爱好");
    QCOMPARE(word.size(), 1);
    QCOMPARE(word.first().first(), QString("ài hào"));
    bool underHao4 = false;
    for (const QStringList &row :
         db_.rows("SELECT jieshi FROM zi WHERE hanzi = ? ORDER BY rowid", "◆好")) {
        const QString &text = row.first();
        if (text.startsWith("好 hǎo "))
            QVERIFY(!text.contains("【爱好】"));
        if (text.startsWith("好 hào "))
            underHao4 = text.contains("【爱好】");
    }
    QVERIFY(underHao4);
}

void TestContent::wordsAndIdioms()
{
    const QList<QStringList> ci = db_.rows("SELECT ciyu, pinyin, jieshi FROM ci ORDER BY rowid");
    QVERIFY(ci.size() > 200000);
    qsizetype length = 0;
    for (const QStringList &row : ci) {
        const qsizetype characters = row[0].toUcs4().size();
        QVERIFY2(characters >= 2 && characters >= length,
                 qPrintable(row[0])); // shorter words first
        length = characters;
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
    for (const Fact &fact : {Fact{"江", "氵", "3"}, Fact{"队", "阝", "2"}, Fact{"那", "阝", "4"},
                             Fact{"啊", "口", "7"}, Fact{"工", "工", "0"}}) {
        const auto rows = db_.rows("SELECT radical, strokes FROM bs WHERE name = ?", fact.character,
                                   ScrambleRadical);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), QStringList({fact.radical, fact.strokes}));
    }
    // Every character of the character table has radical data.
    QSet<QString> withRadical;
    for (const QStringList &row : db_.rows("SELECT name FROM bs"))
        withRadical.insert(row.first());
    for (const Record &record : std::as_const(zi_))
        QVERIFY2(withRadical.contains(record.text.left(1)), qPrintable(record.text.left(1)));
}

QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
