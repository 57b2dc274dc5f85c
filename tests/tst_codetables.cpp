/*
 * Tests the code-table lookups and the GBK code of single characters against small tables written
 * in the stored layouts. Each data function fills rows of a key and an expected
 * std::optional<QString>, where an empty optional means no hit and an empty string means a hit
 * with nothing after it. The matching test function runs one lookup per row and compares with
 * QCOMPARE. The stroke, wubi, pinyin and radical tests hand the tables in this file to the *In
 * lookups, so no stored table is loaded until the last test calls LoadCodeTable.
 */
#include "data/CodeTables.h"
#include "data/GbkCode.h"

#include <QTest>

using MaybeText = std::optional<QString>;
// Registers the optional text with the meta-type system, which addColumn and QFETCH need for a
// column of that type.
Q_DECLARE_METATYPE(MaybeText)

namespace
{

// Small tables in the stored layouts, with the irregularities the lookups
// have to live with.
const QString kStrokes = QStringLiteral("啊10 阿7 埃10 矗24 作7 坐7 座10 ");

QString Wubi105()
{
    // A doubled and a tripled space, and a damaged stretch of zeros that the
    // entry of 澧 runs into.
    return QStringLiteral("工aaaa 式aad 埒fefy   龀hwbx  澧imau") + QString(6, QChar(0)) +
           QStringLiteral("fh 漏infy 粞osg 烽otdh ");
}
// The second wubi table; the rows below expect it to be searched only for keys the first table
// lacks.
const QString kWubi106 = QStringLiteral("糙otfp 有e 柜sang  谇yywf ");

// Syllables and character runs alternate, separated by single spaces, with a trailing space; ha, e
// and ou also occur inside cha, bei and chou.
const QString kPinyin102 = QStringLiteral(
    "a 啊阿呵 ai 爱 bei 被北 cha 查茶 chou 抽 dia 嗲 e 饿哦额 ha 哈蛤虾 lv 吕 ou 偶呕欧 ");
const QString kPinyin104 = QStringLiteral("qi 七 shei 谁 zuo 做 ");

// Doubled block (弋 twice, the first copy holding stray characters), a
// section without "○" (金), "疋部" inside the run of 矛.
const QString kRadicals =
    QStringLiteral("丶部○义丫●大部○大太●弋部○弋蕙蘸●大部○大太●弋部○弋式●金部金鉴●隹部○隹雀●"
                   "矛部○矛柔疋部胥●皮部○皮皱●阝（左）部○队阡●鼻部○鼻鼾●");

} // namespace

class TestCodeTables : public QObject
{
    Q_OBJECT
private slots:
    // A key is found anywhere in the text, not only at an entry's head: "1" hits inside "啊10" and
    // yields "0", the text after it up to the space, while "0" hits just before that space and
    // yields a present but empty count.
    void strokeCount_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<MaybeText>("expected");
        QTest::newRow("first entry") << QStringLiteral("啊") << MaybeText(QStringLiteral("10"));
        QTest::newRow("last entry") << QStringLiteral("座") << MaybeText(QStringLiteral("10"));
        QTest::newRow("two digits") << QStringLiteral("矗") << MaybeText(QStringLiteral("24"));
        QTest::newRow("absent") << QStringLiteral("菜") << MaybeText();
        // A space key gives no count, even though spaces occur throughout the table.
        QTest::newRow("space") << QStringLiteral(" ") << MaybeText();
        QTest::newRow("digit inside an entry")
            << QStringLiteral("1") << MaybeText(QStringLiteral("0"));
        QTest::newRow("empty count, not no result")
            << QStringLiteral("0") << MaybeText(QString(""));
        // Only one unit past the start of the hit is skipped, so the key "矗24" yields "24" and not
        // the text after the whole key.
        QTest::newRow("longer key skips one unit")
            << QStringLiteral("矗24") << MaybeText(QStringLiteral("24"));
    }
    void strokeCount()
    {
        QFETCH(QString, key);
        QFETCH(MaybeText, expected);
        QCOMPARE(StrokeCountIn(kStrokes, key), expected);
    }

    void wubiCode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<MaybeText>("expected");
        QTest::newRow("first") << QStringLiteral("工") << MaybeText(QStringLiteral("aaaa"));
        QTest::newRow("second string") << QStringLiteral("糙") << MaybeText(QStringLiteral("otfp"));
        QTest::newRow("one letter") << QStringLiteral("有") << MaybeText(QStringLiteral("e"));
        QTest::newRow("three letters") << QStringLiteral("粞") << MaybeText(QStringLiteral("osg"));
        QTest::newRow("tripled space after")
            << QStringLiteral("埒") << MaybeText(QStringLiteral("fefy"));
        QTest::newRow("doubled space after")
            << QStringLiteral("柜") << MaybeText(QStringLiteral("sang"));
        // The expected code stops at the first zero unit rather than running on to the "fh" that
        // follows the zeros.
        QTest::newRow("runs into zeros")
            << QStringLiteral("澧") << MaybeText(QStringLiteral("imau"));
        QTest::newRow("last of 106") << QStringLiteral("谇") << MaybeText(QStringLiteral("yywf"));
        QTest::newRow("absent") << QStringLiteral("言") << MaybeText();
        // Found in 105, so 106 is never asked, even though 105 gives nothing.
        QTest::newRow("in 105 without a code") << QStringLiteral("  ") << MaybeText();
        // "y" matches the end of "fefy", and the empty text between it and the space counts as
        // found, so the second table is not searched.
        QTest::newRow("letter found in 105") << QStringLiteral("y") << MaybeText(QString(""));
    }
    void wubiCode()
    {
        QFETCH(QString, key);
        QFETCH(MaybeText, expected);
        QCOMPARE(WubiCodeIn(Wubi105(), kWubi106, key), expected);
    }

    void syllableCharacters_data()
    {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<MaybeText>("expected");
        QTest::newRow("first") << QStringLiteral("a") << MaybeText(QStringLiteral("啊阿呵"));
        // The hit must be the whole syllable "ha" and not the tail of "cha", which comes earlier;
        // the e and ou rows check the same against bei and chou.
        QTest::newRow("ha, not inside cha")
            << QStringLiteral("ha") << MaybeText(QStringLiteral("哈蛤虾"));
        QTest::newRow("e, not inside bei")
            << QStringLiteral("e") << MaybeText(QStringLiteral("饿哦额"));
        QTest::newRow("ou, not inside chou")
            << QStringLiteral("ou") << MaybeText(QStringLiteral("偶呕欧"));
        QTest::newRow("single character")
            << QStringLiteral("dia") << MaybeText(QStringLiteral("嗲"));
        // The index spells ü as v, so "lv" finds 吕, while the "lü" row below finds nothing.
        QTest::newRow("v for ü") << QStringLiteral("lv") << MaybeText(QStringLiteral("吕"));
        QTest::newRow("second string") << QStringLiteral("qi") << MaybeText(QStringLiteral("七"));
        QTest::newRow("last") << QStringLiteral("zuo") << MaybeText(QStringLiteral("做"));
        // "i" occurs only inside other syllables and "sh" only as the start of shei, so neither
        // has a run.
        QTest::newRow("only inside others") << QStringLiteral("i") << MaybeText();
        QTest::newRow("prefix of a syllable") << QStringLiteral("sh") << MaybeText();
        QTest::newRow("empty") << QString() << MaybeText();
        QTest::newRow("spelt with ü") << QStringLiteral("lü") << MaybeText();
    }
    void syllableCharacters()
    {
        QFETCH(QString, syllable);
        QFETCH(MaybeText, expected);
        QCOMPARE(SyllableCharactersIn(kPinyin102, kPinyin104, syllable), expected);
    }

    void radicalCharacters_data()
    {
        QTest::addColumn<QString>("radical");
        QTest::addColumn<MaybeText>("expected");
        QTest::newRow("first section") << QStringLiteral("丶") << MaybeText(QStringLiteral("义丫"));
        // The first of the two 弋 sections wins, so its stray characters 蕙蘸 are expected and not 式.
        QTest::newRow("doubled block: first copy")
            << QStringLiteral("弋") << MaybeText(QStringLiteral("弋蕙蘸"));
        // The 金 section has no ○, so the expected run is the one after the next ○, which belongs
        // to 隹.
        QTest::newRow("no ○: next section's run")
            << QStringLiteral("金") << MaybeText(QStringLiteral("隹雀"));
        // The first "疋部" stands inside the run of 矛, and the row expects the run after the next ○,
        // that of 皮.
        QTest::newRow("found inside a run")
            << QStringLiteral("疋") << MaybeText(QStringLiteral("皮皱"));
        // The run of 矛 reaches the next ● and keeps "疋部" as ordinary characters.
        QTest::newRow("run holding 疋部")
            << QStringLiteral("矛") << MaybeText(QStringLiteral("矛柔疋部胥"));
        QTest::newRow("qualified radical")
            << QStringLiteral("阝（左）") << MaybeText(QStringLiteral("队阡"));
        QTest::newRow("last section") << QStringLiteral("鼻") << MaybeText(QStringLiteral("鼻鼾"));
        QTest::newRow("no section") << QStringLiteral("二") << MaybeText();
    }
    void radicalCharacters()
    {
        QFETCH(QString, radical);
        QFETCH(MaybeText, expected);
        QCOMPARE(RadicalCharactersIn(kRadicals, radical), expected);
    }

    void gbkCode_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("code");
        QTest::newRow("GB2312 hanzi") << QChar(u'啊') << 0xb0a1;
        QTest::newRow("level 2 hanzi") << QChar(u'丶') << 0xd8bc;
        QTest::newRow("GBK beyond GB2312") << QChar(u'錒') << 0xe548;
        QTest::newRow("ASCII letter") << QChar(u'a') << 97;
        QTest::newRow("CR") << QChar(u'\r') << 13;
        QTest::newRow("full-width comma") << QChar(u'，') << 0xa3ac;
        QTest::newRow("pinyin ü") << QChar(u'ü') << 0xa8b9;
        QTest::newRow("ê") << QChar(u'ê') << 0xa8ba;
        QTest::newRow("box drawing") << QChar(u'─') << 0xa9a4;
        QTest::newRow("private use radical") << QChar(0xe81c) << 0xfe57;
        // Characters the code page cannot encode, such as this one, a Latin-1 control and an
        // unpaired surrogate half, all give 63.
        QTest::newRow("not in the code page") << QChar(0x2e88) << 63;
        QTest::newRow("Latin-1 sign") << QChar(0x80) << 63;
        QTest::newRow("surrogate half") << QChar(0xd840) << 63;
    }
    void gbkCode()
    {
        QFETCH(QChar, character);
        QFETCH(int, code);
        QCOMPARE(GbkCodeOf(character), code);
    }

    void tablesOutsideTheRangeAreEmpty()
    {
        // Numbers just outside 101 to 106, the tables the content tests load, give empty text.
        QVERIFY(LoadCodeTable(100).isEmpty());
        QVERIFY(LoadCodeTable(107).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCodeTables)
#include "tst_codetables.moc"
