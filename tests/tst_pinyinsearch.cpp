// Finding words and idioms by their reading typed in Latin letters, through
// the index the content builder makes and through the scan of a file without
// it: both must list the same records.
#include "data/DataView.h"
#include "data/PinyinIndex.h"
#include "data/SearchIndex.h"
#include "tests/DataFixture.h"

#include <QTest>

class TestPinyinSearch : public QObject
{
    Q_OBJECT

    // Words and idioms in table order, each case built to catch one fault.
    static void fill(DataFixture &fixture)
    {
        // Both fixtures are filled by this same helper, so the rows differ only in whether the
        // index exists. A failing QVERIFY inside it records the failure and returns from fill
        // alone, not from the calling test.
        QVERIFY(fixture.exec("BEGIN"));
        // The insertion order is the order the expected lists follow: "zhongguo" expects 中国, 种果
        // and 中过 exactly as inserted. 中国人 falls between them in the table but is left out because
        // its reading has a third syllable.
        const QStringList words[] = {
            {QStringLiteral("中国"), QStringLiteral("zhōng guó")},
            {QStringLiteral("种果"), QStringLiteral("zhǒng guǒ")},
            {QStringLiteral("中过"), QStringLiteral("zhōng guò")},
            // Read "zhongguo" and more: not read as "zhongguo".
            {QStringLiteral("中国人"), QStringLiteral("zhōng guó rén")},
            // "xian" runs two syllables together.
            {QStringLiteral("西安"), QStringLiteral("xī ān")},
            {QStringLiteral("绿色"), QStringLiteral("lǜ sè")},
            // Punctuation between the syllables is not read.
            {QStringLiteral("欧·亨利"), QStringLiteral("ōu · hēng lì")},
            // A character written as itself: the word has no reading to find.
            {QStringLiteral("唼唜"), QStringLiteral("shà 唜")},
            // Latin letters stored as such, and their pinyin as the source writes it.
            {QStringLiteral("卡拉OK"), QStringLiteral("kǎ lā O K")},
            {QStringLiteral("一心一意"), QStringLiteral("yī xīn yī yì")},
            // Two records of one text with different readings.
            {QStringLiteral("一模一样"), QStringLiteral("yī mú yī yàng")},
            {QStringLiteral("一模一样"), QStringLiteral("yī mó yī yàng")},
            // Capitals where the source writes a name.
            {QStringLiteral("北京"), QStringLiteral("Běi Jīng")},
        };
        // Every word gets the same one-byte explanation, so the cases differ only in text and
        // pinyin.
        for (const QStringList &word : words)
            QVERIFY(fixture.insert(QStringLiteral("ci"), {word[0], word[1], QByteArray("x")}));
        // Idioms are read as the word of the same text; one without a word
        // has no reading.
        for (const QString &idiom :
             {QStringLiteral("一心一意"), QStringLiteral("一模一样"), QStringLiteral("无词可查")})
            QVERIFY(fixture.insert(QStringLiteral("cy"), {idiom, QStringLiteral("解释")}));
        QVERIFY(fixture.exec("COMMIT"));
    }

    // The same records with and without the index, read by every case.
    DataFixture withIndex_;
    // Only withIndex_ is given the pinyin index, so a search opened on this one must report
    // usesIndex() false and scan the tables instead.
    DataFixture withoutIndex_;

private slots:
    // initTestCase runs once before every other slot. The two shared fixtures are only read by the
    // search rows; tests that write or drop tables build their own DataFixture.
    void initTestCase()
    {
        fill(withIndex_);
        fill(withoutIndex_);
        QString error;
        // The index is built on one fixture only. On failure its error text becomes the test
        // message.
        QVERIFY2(BuildPinyinIndex(withIndex_.db(), &error), qPrintable(error));
    }

    // Every row is checked against both fixtures, so the index and the scan must agree case by
    // case on the same expected list.
    void search_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::addColumn<bool>("idioms");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        struct Case {
            const char *name;
            bool idioms;
            QString typed;
            QStringList expected;
        };
        // Three spellings share this expectation: run together, split by a blank, and capitalised.
        // None of them carries a tone, so all three guo tones match.
        const QStringList zhongguo = {QStringLiteral("中国"), QStringLiteral("种果"),
                                      QStringLiteral("中过")};
        // Tone digits narrow only the syllable they follow. "zhong3guo" requires zhǒng and leaves
        // guo free, giving 种果. "zhong1 guo4" requires zhōng and guò, giving 中过. "xi'an" splits
        // into xi and an, matching 西安, while "x'ian" splits inside a syllable and matches nothing.
        const Case cases[] = {
            {"toneless, in table order", false, QStringLiteral("zhongguo"), zhongguo},
            {"syllables apart", false, QStringLiteral("zhong guo"), zhongguo},
            {"capitals", false, QStringLiteral("ZhongGuo"), zhongguo},
            {"tones given", false, QStringLiteral("zhong1guo2"), {QStringLiteral("中国")}},
            {"tones apart", false, QStringLiteral("zhong1 guo4"), {QStringLiteral("中过")}},
            {"one tone given", false, QStringLiteral("zhong3guo"), {QStringLiteral("种果")}},
            {"tone on no syllable", false, QStringLiteral("zhongguo1"), {}},
            {"blank inside a syllable", false, QStringLiteral("zhon gguo"), {}},
            {"two tone digits", false, QStringLiteral("zhong12guo"), {}},
            {"run together", false, QStringLiteral("xian"), {QStringLiteral("西安")}},
            {"apostrophe", false, QStringLiteral("xi'an"), {QStringLiteral("西安")}},
            {"apostrophe inside a syllable", false, QStringLiteral("x'ian"), {}},
            {"v for ü", false, QStringLiteral("lvse"), {QStringLiteral("绿色")}},
            {"ü", false, QStringLiteral("lü4se4"), {QStringLiteral("绿色")}},
            {"punctuation in the reading",
             false,
             QStringLiteral("ouhengli"),
             {QStringLiteral("欧·亨利")}},
            {"a reading with a character", false, QStringLiteral("sha"), {}},
            {"capitals in the reading", false, QStringLiteral("beijing"), {QStringLiteral("北京")}},
            {"not pinyin", false, QStringLiteral("qwrt"), {}},
            {"hanzi", false, QStringLiteral("中国"), {}},
            {"hanzi and letters", false, QStringLiteral("zhong国"), {}},
            {"digits only", false, QStringLiteral("12"), {}},
            {"empty", false, QString(), {}},
            {"four syllables", false, QStringLiteral("yixinyiyi"), {QStringLiteral("一心一意")}},
            {"two readings listed once",
             false,
             QStringLiteral("yimuyiyang"),
             {QStringLiteral("一模一样")}},
            {"the other reading",
             false,
             QStringLiteral("yi1mo2yi1yang4"),
             {QStringLiteral("一模一样")}},
            {"idiom", true, QStringLiteral("yi xin yi yi"), {QStringLiteral("一心一意")}},
            {"idiom, two readings listed once",
             true,
             QStringLiteral("yimoyiyang"),
             {QStringLiteral("一模一样")}},
            {"a word is no idiom", true, QStringLiteral("zhongguo"), {}},
        };
        // Each of the 28 cases is added once per fixture, giving rows named like "index, capitals"
        // and "scan, capitals".
        for (const bool indexed : {true, false}) {
            for (const Case &c : cases)
                QTest::addRow("%s, %s", indexed ? "index" : "scan", c.name)
                    << indexed << c.idioms << c.typed << c.expected;
        }
    }

    // A result that tests false is a failure that carries errorText. A search that finds nothing,
    // including empty, hanzi or digit-only input, must still return a true result holding an empty
    // list.
    void search()
    {
        QFETCH(bool, indexed);
        QFETCH(bool, idioms);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        // A fresh PinyinSearch per row, opened on the fixture the row names, so no state carries
        // over between rows.
        PinyinSearch search(idioms ? SearchTable::Idioms : SearchTable::Words);
        QVERIFY(search.open((indexed ? withIndex_ : withoutIndex_).path()));
        QCOMPARE(search.usesIndex(), indexed);
        const auto found = search.search(typed);
        QVERIFY2(found, qPrintable(search.errorText()));
        QCOMPARE(*found, expected);
    }

    // The second build runs after 中国 is deleted. Afterwards, neither the search for its exact
    // tones nor a direct count of pinyin_search rows with the reading 'zhong1 guo2' may find it.
    void rebuildFollowsTheTables()
    {
        // Built again after a change, the index holds what the tables now hold.
        DataFixture fixture;
        fill(fixture);
        QVERIFY(BuildPinyinIndex(fixture.db(), nullptr));
        QVERIFY(fixture.exec("DELETE FROM ci WHERE ciyu = '中国'"));
        QVERIFY(BuildPinyinIndex(fixture.db(), nullptr));
        PinyinSearch search(SearchTable::Words);
        QVERIFY(search.open(fixture.path()));
        QCOMPARE(search.search(QStringLiteral("zhong1guo2")), QStringList());
        QCOMPARE(fixture.count("SELECT count(*) FROM pinyin_search WHERE reading = 'zhong1 guo2'"),
                 0);
    }

    // Writes through a data view keep the index what a rebuild would make
    // of the tables, with or without the containment index beside it.
    void indexFollowsWrites_data()
    {
        QTest::addColumn<QString>("table");
        // An empty from adds a new record. A from with an invalid text and an invalid pinyin
        // deletes that record. Anything else edits it.
        QTest::addColumn<QString>("from");    // the record to change or delete; none: add
        QTest::addColumn<QVariant>("text");   // the new text; invalid: delete
        QTest::addColumn<QVariant>("pinyin"); // words only
        QTest::addColumn<bool>("containment");
        // none is the invalid QVariant. It marks a delete when both values are none, and otherwise
        // it sets a field to null.
        const QVariant none;
        // keep is a marker string: a field whose value equals it is left unwritten.
        const QVariant keep = QStringLiteral("keep");
        // Each row is added twice, once with the containment index built beside the pinyin index
        // and once without, named with a suffix.
        for (bool containment : {true, false}) {
            const auto row = [&](const char *name, const char *table, const QString &from,
                                 const QVariant &text, const QVariant &pinyin) {
                QTest::addRow("%s%s", name, containment ? "" : ", without containment index")
                    << QString::fromLatin1(table) << from << text << pinyin << containment;
            };
            // 无词可查 is an idiom without a word until one is added.
            row("word added, its idiom gains a reading", "ci", {}, QStringLiteral("无词可查"),
                QStringLiteral("wú cí kě chá"));
            // Here pinyin is none rather than keep, so the new word's pinyin field is set to null
            // while its text is set.
            row("word added without pinyin", "ci", {}, QStringLiteral("新词"), none);
            row("word read anew", "ci", QStringLiteral("中国"), keep, QStringLiteral("zhòng guó"));
            row("word renamed, its idiom loses the reading", "ci", QStringLiteral("一心一意"),
                QStringLiteral("一心二意"), keep);
            // The text is none but the pinyin is keep, so this is no delete: the ciyu field of 西安
            // is set to null and the record stays.
            row("word text emptied", "ci", QStringLiteral("西安"), none, keep);
            // Both values are default QVariants, so this row deletes the first record found with
            // this text.
            row("one of two readings deleted", "ci", QStringLiteral("一模一样"), {}, {});
            row("word deleted", "ci", QStringLiteral("中国"), {}, {});
            // Idiom rows pass an invalid pinyin, but pinyin is written only for words, so only the
            // text decides between update and delete.
            row("idiom added", "cy", {}, QStringLiteral("中国"), {});
            row("idiom renamed", "cy", QStringLiteral("无词可查"), QStringLiteral("西安"), {});
            row("idiom deleted", "cy", QStringLiteral("一心一意"), {}, {});
        }
    }
    // One write goes through a DataView. The pinyin_search rows it leaves are then compared with
    // what a full rebuild makes from the same tables.
    void indexFollowsWrites()
    {
        QFETCH(QString, table);
        QFETCH(QString, from);
        QFETCH(QVariant, text);
        QFETCH(QVariant, pinyin);
        QFETCH(bool, containment);
        DataFixture fixture;
        fill(fixture);
        if (containment)
            QVERIFY(BuildSearchIndexes(fixture.db(), nullptr));
        QVERIFY(BuildPinyinIndex(fixture.db(), nullptr));

        // Words are located and renamed by ciyu, idioms by name.
        const bool words = table == QStringLiteral("ci");
        const QString field = words ? QStringLiteral("ciyu") : QStringLiteral("name");
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(table);
        QVERIFY(view.refresh());
        // For example, "word text emptied" has from 西安, an invalid text and the valid pinyin keep,
        // so deletes is false and an edit runs.
        const bool deletes = !from.isEmpty() && !text.isValid() && !pinyin.isValid();
        if (from.isEmpty()) {
            QVERIFY(view.addNew());
        } else {
            // findFirst must succeed and land on a record. Without the noMatch check, an absent
            // record would edit whatever row is current.
            QVERIFY(view.findFirst(field, from) && !view.noMatch());
            if (!deletes)
                QVERIFY(view.edit());
        }
        if (deletes) {
            QVERIFY2(view.remove(), qPrintable(view.errorText()));
        } else {
            // A new record also skips a field whose value is keep, so "word renamed" writes only
            // ciyu, and "word read anew" writes only pinyin.
            const QVariant keep = QStringLiteral("keep");
            if (text != keep)
                QVERIFY(view.setField(field, text));
            if (words && pinyin != keep)
                QVERIFY(view.setField(QStringLiteral("pinyin"), pinyin));
            // update() commits the add or edit. Its error text is the failure message.
            QVERIFY2(view.update(), qPrintable(view.errorText()));
        }

        // Every posting column goes into one string, with rows ordered by all four columns, so two
        // snapshots of the same postings compare equal.
        const char *everything =
            "SELECT group_concat(tab || ' ' || letters || ' ' || rid || ' ' || reading, '; ') "
            "FROM (SELECT * FROM pinyin_search ORDER BY tab, letters, rid, reading)";
        // A prepare or step failure yields "(unreadable)" instead of a snapshot.
        const auto postings = [&] {
            SqliteStatement all;
            return all.prepare(fixture.db(), QString::fromLatin1(everything)) &&
                           all.step() == SQLITE_ROW
                       ? all.text(0)
                       : QStringLiteral("(unreadable)");
        };
        // The snapshot is taken before the rebuild. Equality afterwards means the write had
        // already left the index as a rebuild makes it.
        const QString kept = postings();
        QVERIFY(BuildPinyinIndex(fixture.db(), nullptr));
        QCOMPARE(kept, postings());
    }

    void failuresAreReported()
    {
        PinyinSearch search(SearchTable::Words);
        // Opening a path in a folder that does not exist must fail with error text. A search after
        // that failed open must also return a false result.
        QVERIFY(!search.open(QStringLiteral("/nonexistent/data.db")));
        QVERIFY(!search.errorText().isEmpty());
        QVERIFY(!search.search(QStringLiteral("zhongguo")));

        // An index whose table is gone is a database error, not an empty result.
        DataFixture fixture;
        fill(fixture);
        QVERIFY(BuildPinyinIndex(fixture.db(), nullptr));
        PinyinSearch broken(SearchTable::Words);
        QVERIFY(broken.open(fixture.path()));
        // The table is dropped after open succeeded, so the fault appears only when searching. It
        // must come back as a false result with error text rather than an empty list.
        QVERIFY(fixture.exec("DROP TABLE pinyin_search"));
        QVERIFY(!broken.search(QStringLiteral("zhongguo")));
        QVERIFY(!broken.errorText().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPinyinSearch)
#include "tst_pinyinsearch.moc"
