// Facts on the built dictionary: the code tables compiled in, and data.db
// beside the program with its search index and its pinyin index.
#include "data/CodeTables.h"
#include "data/DataView.h"
#include "data/GbkCode.h"
#include "data/PinyinIndex.h"
#include "data/ScrambleText.h"
#include "data/WordSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

// Each slot checks the built dictionary against known values. The slots that read data.db skip
// when the file is absent, while codeTables reads only the tables compiled into the program.
class TestRealData : public QObject
{
    Q_OBJECT

    QString databasePath() const
    {
        // data.db is looked for in the directory of the test executable, not in the working
        // directory, so the test finds it wherever it is started from.
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data.db"));
    }

private slots:
    void codeTables()
    {
        QCOMPARE(StrokeCountOf(QStringLiteral("啊")), std::optional<QString>(QStringLiteral("10")));
        QCOMPARE(WubiCodeOf(QStringLiteral("啊")), std::optional<QString>(QStringLiteral("kbsk")));
        const int code = GbkCodeOf(u'啊');
        // The high byte less 0xA0 gives the area and the low byte less 0xA0 the position. Both
        // checks hold only when the code of 啊 is 0xB0A1.
        QCOMPARE((code >> 8) - 0xa0, 16); // area 16, position 01
        QCOMPARE((code & 0xff) - 0xa0, 1);
        // A syllable inside a longer one is not taken for it.
        const auto e = SyllableCharacters(QStringLiteral("e"));
        // 北 is read bei and so holds the letter e. This check fails if a syllable is matched as a
        // substring of a longer reading.
        QVERIFY(e && e->contains(u'饿') && !e->contains(u'北'));
        const auto ou = SyllableCharacters(QStringLiteral("ou"));
        // Likewise 抽 is chou, which ends in ou.
        QVERIFY(ou && ou->contains(u'偶') && !ou->contains(u'抽'));
        // Each of these lists is dereferenced directly, so each syllable must have one, and none
        // may hold a blank.
        for (const char *syllable : {"a", "e", "zuo", "shi"})
            QVERIFY(!SyllableCharacters(QString::fromLatin1(syllable))->contains(u' '));
        // A lone i is not a syllable, so the lookup gives no list at all rather than an empty one.
        QVERIFY(!SyllableCharacters(QStringLiteral("i")));
        QVERIFY(!RadicalCharacters(QStringLiteral("丶"))->contains(u'●'));
    }

    void characterEntries()
    {
        if (!QFileInfo::exists(databasePath()))
            QSKIP("the build has not made data.db yet");
        DataView view;
        QVERIFY(view.setDatabaseName(databasePath()));
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(view.refresh());
        // More than 20000 rows in zi shows the whole character table is there, not a few rows.
        QVERIFY(view.recordCount() > 20000);
        QVERIFY(view.findFirst(QStringLiteral("hanzi"), QStringLiteral("啊")));
        // The jieshi field is stored scrambled. ScrambleExplanation undoes it, and the plain entry
        // starts with the character and a space.
        QVERIFY(ScrambleExplanation(*view.field(QStringLiteral("jieshi")))
                    .startsWith(QStringLiteral("啊 ")));
        // The stored hanzi value holds the character at index 1, its second position.
        QCOMPARE(view.field(QStringLiteral("hanzi"))->at(1), QChar(u'啊'));
    }

    // The index must give what the scan gives on the real tables.
    void indexAgreesWithScan_data()
    {
        // The table travels as an int and is cast back to SearchTable in the test function.
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("typed");
        const auto words = int(SearchTable::Words);
        const auto idioms = int(SearchTable::Idioms);
        QTest::newRow("word, one character") << words << QStringLiteral("人");
        QTest::newRow("word, two") << words << QStringLiteral("中国");
        QTest::newRow("word, four") << words << QStringLiteral("社会主义");
        QTest::newRow("word, letters") << words << QStringLiteral("a");
        QTest::newRow("word, nowhere") << words << QStringLiteral("国国国");
        QTest::newRow("idiom, one") << idioms << QStringLiteral("心");
        QTest::newRow("idiom, two") << idioms << QStringLiteral("不可");
        QTest::newRow("idiom, four") << idioms << QStringLiteral("一心一意");
    }
    void indexAgreesWithScan()
    {
        QFETCH(int, table);
        QFETCH(QString, typed);
        if (!QFileInfo::exists(databasePath()))
            QSKIP("the build has not made data.db yet");
        WordSearch indexed{SearchTable(table)}, scanned{SearchTable(table)};
        QVERIFY(indexed.open(databasePath()));
        QVERIFY(scanned.open(databasePath()));
        // A search opened on the real data.db must choose the index by itself; only the second one
        // is switched to scanning.
        QVERIFY(indexed.usesIndex());
        scanned.setUseIndex(false);
        const auto fromIndex = indexed.search(typed);
        const auto fromScan = scanned.search(typed);
        QVERIFY(fromIndex && fromScan);
        // The count, the list and the separate count call must all match, so the index may not
        // drop, add or reorder rows.
        QCOMPARE(fromIndex->count, fromScan->count);
        QCOMPARE(fromIndex->list, fromScan->list);
        QCOMPARE(indexed.count(typed), std::optional<std::int64_t>(fromScan->count));
    }

    // The pinyin index the builder makes lists what reading every pinyin field lists.
    void pinyinIndexAgreesWithScan_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("among");
        QTest::newRow("word, toneless")
            << int(SearchTable::Words) << QStringLiteral("zhongguo") << QStringLiteral("中国");
        QTest::newRow("word, tones")
            << int(SearchTable::Words) << QStringLiteral("zhong1 guo2") << QStringLiteral("中国");
        QTest::newRow("idiom") << int(SearchTable::Idioms) << QStringLiteral("yixinyiyi")
                               << QStringLiteral("一心一意");
    }
    void pinyinIndexAgreesWithScan()
    {
        QFETCH(int, table);
        QFETCH(QString, typed);
        QFETCH(QString, among);
        if (!QFileInfo::exists(databasePath()))
            QSKIP("the build has not made data.db yet");
        // Same pairing as indexAgreesWithScan, this time with the pinyin search.
        PinyinSearch indexed{SearchTable(table)}, scanned{SearchTable(table)};
        QVERIFY(indexed.open(databasePath()));
        QVERIFY(scanned.open(databasePath()));
        QVERIFY(indexed.usesIndex());
        scanned.setUseIndex(false);
        const auto fromIndex = indexed.search(typed);
        QVERIFY(fromIndex);
        // The known entry must be among the results. On failure the message lists the whole
        // result, joined by spaces.
        QVERIFY2(fromIndex->contains(among), qPrintable(fromIndex->join(u' ')));
        // The whole optional results are compared, so both searches must succeed and list the same
        // items in the same order.
        QCOMPARE(fromIndex, scanned.search(typed));
    }
};

QTEST_GUILESS_MAIN(TestRealData)
#include "tst_realdata.moc"
