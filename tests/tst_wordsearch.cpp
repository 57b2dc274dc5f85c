/*
 * Tests a word search over the ci and cy tables of a fixture database, and also the pattern
 * matcher JetLike together with its SQL function jet_like. Each search test fills a table with a
 * known word list and calls BuildSearchIndexes. It then runs WordSearch once with the index and
 * once after setUseIndex(false), and expects the same count, list and record from both. The
 * expected values show that the count reads the typed text as a case-insensitive pattern, while
 * the list and recordOf use literal, case-sensitive containment in row id order. Further tests
 * cover rebuilds, writes through a DataView, far-apart row ids and a missing table.
 */
#include "data/DataView.h"
#include "data/JetPattern.h"
#include "data/SearchIndex.h"
#include "data/WordSearch.h"
#include "tests/DataFixture.h"

#include <QTest>

class TestWordSearch : public QObject
{
    Q_OBJECT

    // Words in table order; a NULL word and an empty one among them.
    static void fillWords(DataFixture &fixture, const QString &table)
    {
        // Thirteen texts. With the NULL row added last, the rows get ids 1 to 14 in this order,
        // which recordOf_data relies on: 中 is row 9, it's is row 10 and the empty text is row 11.
        const QStringList words = {
            QStringLiteral("中国"),     QStringLiteral("中国人"), QStringLiteral("Abc词"),
            QStringLiteral("abc词"),    QStringLiteral("人民"),   QStringLiteral("a*b"),
            QStringLiteral("百分之50"), QStringLiteral("国中"),   QStringLiteral("中"),
            QStringLiteral("it's"),     QStringLiteral(""),       QStringLiteral("中 国"),
            QStringLiteral("[中]"),
        };
        // The values that follow the word in each row: ci rows carry an extra byte-array value
        // after x, while cy rows carry only x.
        QVariantList other{QStringLiteral("x")};
        if (table == QStringLiteral("ci"))
            other << QByteArray("y");
        for (const QString &word : words)
            QVERIFY(fixture.insert(table, QVariantList{word} + other));
        QVERIFY(fixture.insert(table, QVariantList{QVariant()} + other));
    }

    // Fills cy with the idioms and searches them with the index and without.
    static void searchIdioms(DataFixture &fixture, const QStringList &idioms, const QString &typed,
                             qint64 count, const QStringList &list)
    {
        // The idioms are added to whatever the fixture's cy table already holds, and the expected
        // counts in the callers assume only these rows.
        for (const QString &idiom : idioms)
            QVERIFY(fixture.insert(QStringLiteral("cy"), {idiom, QStringLiteral("x")}));
        // The index is built after the inserts so that it covers them; both passes below must then
        // agree with the same expectation.
        QVERIFY(BuildSearchIndexes(fixture.db(), nullptr));
        for (bool useIndex : {true, false}) {
            WordSearch search(SearchTable::Idioms);
            QVERIFY(search.open(fixture.path()));
            search.setUseIndex(useIndex);
            // Comparing with an engaged optional also fails when count() returns nothing on an
            // error.
            QCOMPARE(search.count(typed), std::optional<std::int64_t>(count));
            const auto result = search.search(typed);
            QVERIFY(result);
            QCOMPARE(result->count, count);
            QCOMPARE(result->list, list);
        }
    }

private slots:
    // The rows show that the pattern must match the whole text, that letters and ranges ignore
    // case, that ? takes one character and # one digit, and that brackets form a class: [!…]
    // negates, [*] is a literal star, an unclosed [ or a lone ] is plain text, and [] consumes
    // nothing.
    void jetPattern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("star inside") << "abc"
                                     << "*b*" << true;
        QTest::newRow("star, case differs") << "ABC"
                                            << "*b*" << true;
        QTest::newRow("star matches none") << "b"
                                           << "*b*" << true;
        // The pattern must cover the whole text, so ab fails on abc because c is left over.
        QTest::newRow("whole text") << "abc"
                                    << "ab" << false;
        QTest::newRow("star on empty text") << ""
                                            << "**" << true;
        QTest::newRow("question mark") << "a中c"
                                       << "a?c" << true;
        QTest::newRow("question mark needs one") << "ac"
                                                 << "a?c" << false;
        QTest::newRow("digit") << "a1c"
                               << "a#c" << true;
        QTest::newRow("digit, letter given") << "abc"
                                             << "a#c" << false;
        QTest::newRow("range") << "bcd"
                               << "[a-c]cd" << true;
        QTest::newRow("range ignores case") << "Bcd"
                                            << "[a-c]cd" << true;
        QTest::newRow("negated range") << "xcd"
                                       << "[!a-c]cd" << true;
        QTest::newRow("negated range excludes") << "bcd"
                                                << "[!a-c]cd" << false;
        QTest::newRow("list") << "中"
                              << "[甲中乙]" << true;
        QTest::newRow("bracketed star is a star") << "a*c"
                                                  << "a[*]c" << true;
        QTest::newRow("bracketed star only") << "abc"
                                             << "a[*]c" << false;
        QTest::newRow("bracketed bracket") << "a[c"
                                           << "a[[]c" << true;
        QTest::newRow("unclosed bracket is itself") << "a[c"
                                                    << "a[c" << true;
        QTest::newRow("closing bracket is itself") << "a]"
                                                   << "a]" << true;
        QTest::newRow("empty brackets consume nothing") << "ab"
                                                        << "a[]b" << true;
        QTest::newRow("apostrophe") << "it's"
                                    << "*'*" << true;
        // Trace: the star first stops before the b at index 1, ? takes x, and d then meets b and
        // fails. The star grows until the b at index 3, ? takes c, and d matches.
        QTest::newRow("backtracking") << "abxbcd"
                                      << "*b?d" << true;
        // Each ? takes exactly one character, so three marks cannot match two characters.
        QTest::newRow("two characters for three marks") << "中文"
                                                        << "???" << false;
    }
    void jetPattern()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(JetLike(text, pattern), matches);

        // The registered SQL function answers alike, with the pattern bound.
        sqlite3 *raw = nullptr;
        // An in-memory database, so only the registered function is exercised.
        QCOMPARE(sqlite3_open(":memory:", &raw), SQLITE_OK);
        QVERIFY(RegisterJetLike(raw));
        SqliteStatement query;
        // Both texts are bound rather than spliced in, so characters such as [, ' and * reach
        // jet_like unchanged.
        QVERIFY(query.prepare(raw, QStringLiteral("SELECT jet_like(?, ?)")));
        query.bindText(1, text);
        query.bindText(2, pattern);
        QCOMPARE(query.step(), SQLITE_ROW);
        // The SQL result comes back as an integer, 1 for a match and 0 otherwise.
        QCOMPARE(query.int64(0), qint64(matches));
        // sqlite3_close returns SQLITE_BUSY while a prepared statement is still open on the
        // connection, so the statement is replaced first.
        query = SqliteStatement();
        sqlite3_close(raw);
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("list");
        // 中 occurs in six of the thirteen words: rows 1, 2, 8, 9, 12 and 13.
        QTest::newRow("one character")
            << QStringLiteral("中") << qint64(6)
            << QStringList{"中国", "中国人", "国中", "中", "中 国", "[中]"};
        // 中 国 has a blank in between and 国中 has the reverse order, so only rows 1 and 2 count.
        QTest::newRow("two characters")
            << QStringLiteral("中国") << qint64(2) << QStringList{"中国", "中国人"};
        // The count ignores case, the list does not.
        QTest::newRow("lower case") << QStringLiteral("abc") << qint64(2) << QStringList{"abc词"};
        // The count takes in Abc词 and abc词, giving 2, but neither of them holds ABC词 exactly.
        QTest::newRow("upper case") << QStringLiteral("ABC词") << qint64(2) << QStringList();
        // Pattern characters count through their rules; only literal
        // containment reaches the list.
        QTest::newRow("star alone") << QStringLiteral("*") << qint64(13) << QStringList{"a*b"};
        // # stands for one digit, and only 百分之50 has digits, so the count is 1; no word holds a
        // literal #.
        QTest::newRow("digit mark") << QStringLiteral("#") << qint64(1) << QStringList();
        // ? needs one character, so every word but the empty one counts, 12 of 13, and the NULL
        // row never counts.
        QTest::newRow("question mark") << QStringLiteral("?") << qint64(12) << QStringList();
        // Read as a class, [中] counts the same six words as 中; only [中] holds these three
        // characters literally.
        QTest::newRow("class") << QStringLiteral("[中]") << qint64(6) << QStringList{"[中]"};
        QTest::newRow("apostrophe") << QStringLiteral("'") << qint64(1) << QStringList{"it's"};
        // A lone ] is plain text, so only [中] counts.
        QTest::newRow("closing bracket") << QStringLiteral("]") << qint64(1) << QStringList{"[中]"};
        // The leading blank is kept: 中 国 holds " 国", while 中国 and 国中 do not.
        QTest::newRow("leading blank")
            << QStringLiteral(" 国") << qint64(1) << QStringList{"中 国"};
        QTest::newRow("nowhere") << QStringLiteral("不在") << qint64(0) << QStringList();
        // Every character occurs somewhere, but no word holds all three in a row, so the count is
        // 0.
        QTest::newRow("all but one found")
            << QStringLiteral("中国民") << qint64(0) << QStringList();
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, count);
        QFETCH(QStringList, list);
        // A fresh fixture for each row, so the row ids start from the same state every time.
        DataFixture fixture;
        // Both tables hold the same words, so one expectation serves Words and Idioms alike.
        fillWords(fixture, QStringLiteral("ci"));
        fillWords(fixture, QStringLiteral("cy"));
        QString error;
        QVERIFY2(BuildSearchIndexes(fixture.db(), &error), qPrintable(error));

        for (SearchTable table : {SearchTable::Words, SearchTable::Idioms}) {
            for (bool useIndex : {true, false}) {
                WordSearch words(table);
                QVERIFY(words.open(fixture.path()));
                // The indexes were built before open, so the search starts in index mode;
                // setUseIndex then chooses the mode for each pass.
                QVERIFY(words.usesIndex());
                words.setUseIndex(useIndex);
                const auto counted = words.count(typed);
                QVERIFY2(counted, qPrintable(words.errorText()));
                QCOMPARE(*counted, count);
                const auto result = words.search(typed);
                QVERIFY(result);
                QCOMPARE(result->count, count);
                QCOMPARE(result->list, list);
            }
        }
    }

    // The record a chosen word stands for, rows counted from 1 in table order.
    void recordOf_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<qint64>("rowid"); // 0: none
        // Row 1 is 中国 itself.
        QTest::newRow("equal and first") << QStringLiteral("中国") << qint64(1);
        // 中国 (row 1) holds 中, but 中 has a record of its own.
        QTest::newRow("equal after a longer holder") << QStringLiteral("中") << qint64(9);
        // No word equals 国人, and 中国人 at row 2 is the first word that holds it.
        QTest::newRow("none equal: first holder") << QStringLiteral("国人") << qint64(2);
        // Abc词 at row 3 differs in case, so the record is abc词 at row 4.
        QTest::newRow("holder in its case only") << QStringLiteral("abc") << qint64(4);
        // Containment is case-sensitive here, and neither row 3 nor row 4 holds ABC.
        QTest::newRow("other case only") << QStringLiteral("ABC") << qint64(0);
        // The star is plain text here, so a*b at row 6 equals the chosen text.
        QTest::newRow("pattern characters are plain") << QStringLiteral("a*b") << qint64(6);
        QTest::newRow("apostrophe") << QStringLiteral("'") << qint64(10);
        QTest::newRow("nowhere") << QStringLiteral("不在") << qint64(0);
        // A null chosen text finds no row, although row 11 holds an empty word.
        QTest::newRow("empty") << QString() << qint64(0);
    }
    void recordOf()
    {
        QFETCH(QString, chosen);
        QFETCH(qint64, rowid);
        DataFixture fixture;
        fillWords(fixture, QStringLiteral("ci"));
        fillWords(fixture, QStringLiteral("cy"));
        QVERIFY(BuildSearchIndexes(fixture.db(), nullptr));
        for (SearchTable table : {SearchTable::Words, SearchTable::Idioms}) {
            for (bool useIndex : {true, false}) {
                WordSearch words(table);
                QVERIFY(words.open(fixture.path()));
                words.setUseIndex(useIndex);
                const auto record = words.recordOf(chosen);
                QVERIFY2(record, qPrintable(words.errorText()));
                // Success gives an engaged record even when nothing is found; value_or(0) maps an
                // empty rowid to the 0 the data uses for "none".
                QCOMPARE(record->rowid.value_or(0), rowid);
            }
        }
    }

    // Letters without a case mapping of their own that other letters fold
    // to: the index must count what the scan counts.
    void foldTargetsWithoutCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("list");
        // The count takes in both STRAẞE and straße, giving 2, but the list keeps only the
        // exact-case straße.
        QTest::newRow("sharp s") << QStringLiteral("ß") << qint64(2) << QStringList{"straße"};
        // This letter counts the U+1F88 word once, yet no word holds U+1F80 literally, so the list
        // is empty.
        QTest::newRow("alpha with ypogegrammeni")
            << QString(QChar(0x1f80)) << qint64(1) << QStringList();
    }
    void foldTargetsWithoutCase()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, count);
        QFETCH(QStringList, list);
        DataFixture fixture;
        searchIdioms(fixture,
                     {QStringLiteral("STRAẞE"), QStringLiteral("straße"), QString(QChar(0x1f88))},
                     typed, count, list);
    }

    // A leading U+FEFF and half a surrogate pair are text like any other: the
    // index, the scan and a data view's finds all compare the units given.
    void textIsTakenAsGiven_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // 0xd840 followed by 0xdc00 is the UTF-16 pair for 𠀀 (U+20000).
        const QChar high(0xd840);
        const QChar low(0xdc00);
        QTest::newRow("byte-order mark")
            << QString(QChar(0xfeff)) << QStringList{QStringLiteral("\ufeff前")};
        QTest::newRow("byte-order mark and a character")
            << QStringLiteral("\ufeff前") << QStringList{QStringLiteral("\ufeff前")};
        // The high half occurs in 𠀀子 and in the word where it is followed by x.
        QTest::newRow("high half")
            << QString(high)
            << QStringList{QStringLiteral("𠀀子"), QString(high) + QStringLiteral("x")};
        // The low half occurs only inside 𠀀子.
        QTest::newRow("low half") << QString(low) << QStringList{QStringLiteral("𠀀子")};
        QTest::newRow("high half, then a letter")
            << QString(high) + QStringLiteral("x")
            << QStringList{QString(high) + QStringLiteral("x")};
        // Only 𠀀子 holds the full pair; in the other word the high half is followed by x, not by
        // 0xdc00.
        QTest::newRow("whole pair") << QStringLiteral("𠀀") << QStringList{QStringLiteral("𠀀子")};
    }
    void textIsTakenAsGiven()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        DataFixture fixture;
        // The expected count is the size of the expected list, since each case here differs in no
        // way but by units.
        searchIdioms(fixture,
                     {QStringLiteral("𠀀子"), QString(QChar(0xd840)) + QStringLiteral("x"),
                      QStringLiteral("\ufeff前"), QStringLiteral("前"), QStringLiteral("子")},
                     typed, found.size(), found);
        // Failures inside searchIdioms only return from that helper, so the test stops here before
        // the view checks run.
        if (QTest::currentTestFailed())
            return;
        // The view's three ways to find: the kept table, SQL over a table
        // with a condition, the rows of a query.
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        // The lambda refreshes the view and then collects column 0 of each find. If the refresh
        // fails, it returns the error text as the only item, so the comparison shows it.
        const auto find = [&view, &typed] {
            QStringList texts;
            if (!view.refresh())
                return QStringList{view.errorText()};
            for (bool ok = view.findFirst(QStringLiteral("name"), typed); ok;
                 ok = view.findNext(QStringLiteral("name"), typed))
                texts << *view.field(0);
            return texts;
        };
        view.setRecordSource(QStringLiteral("cy"));
        QCOMPARE(find(), found);
        // The condition holds for every row in the fixture, so only the way the view reads the
        // table changes.
        view.setRecordSource(QStringLiteral("cy"), QStringLiteral("rowid > 0"), {});
        QCOMPARE(find(), found);
        view.setRecordSource(QStringLiteral("SELECT name FROM cy"), {});
        QCOMPARE(find(), found);
    }

    void indexFollowsRebuildAndWorksWithoutOne()
    {
        DataFixture fixture;
        fillWords(fixture, QStringLiteral("ci"));
        // No index has been built yet, so the search scans: 中国 counts rows 1 and 2.
        WordSearch plain(SearchTable::Words);
        QVERIFY(plain.open(fixture.path()));
        QVERIFY(!plain.usesIndex());
        QCOMPARE(plain.count(QStringLiteral("中国")), std::optional<std::int64_t>(2));

        // Built inside the caller's transaction, rebuilt after a change.
        QVERIFY(fixture.exec("BEGIN"));
        QVERIFY(BuildSearchIndexes(fixture.db(), nullptr));
        QVERIFY(fixture.exec("COMMIT"));
        // The three values match ci's three columns; the last is left NULL.
        QVERIFY(fixture.insert(QStringLiteral("ci"),
                               {QStringLiteral("美国"), QStringLiteral("x"), QVariant()}));
        // The rebuild picks up 美国 as row 15, which comes last in the list below.
        QVERIFY(BuildSearchIndexes(fixture.db(), nullptr));
        WordSearch indexed(SearchTable::Words);
        QVERIFY(indexed.open(fixture.path()));
        QVERIFY(indexed.usesIndex());
        QCOMPARE(indexed.search(QStringLiteral("国"))->list,
                 (QStringList{"中国", "中国人", "国中", "中 国", "美国"}));
    }

    // Writes through a data view keep the index exact: after each one the
    // indexed search and the scan list the same records for every text, also
    // for a search that held the index in memory before the write.
    void indexFollowsWrites_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("write"); // add, modify or delete
        QTest::addColumn<QString>("from");  // the record changed or deleted
        QTest::addColumn<QString>("to");    // the new text
        // Both tables receive the same eight writes.
        for (const char *table : {"ci", "cy"}) {
            const auto row = [&](const char *name, const char *write, const QString &from,
                                 const QString &to) {
                QTest::addRow("%s %s", table, name)
                    << QString::fromLatin1(table) << QString::fromLatin1(write) << from << to;
            };
            row("add", "add", {}, QStringLiteral("空气"));
            row("add with case", "add", {}, QStringLiteral("ABC空"));
            // A null text is stored as NULL, not as an empty string.
            row("add without text", "add", {}, QString());
            row("modify", "modify", QStringLiteral("中国"), QStringLiteral("空中"));
            // The same three characters in a new order, so every character keeps the same number
            // of holders.
            row("modify keeping units", "modify", QStringLiteral("中国人"),
                QStringLiteral("人国中"));
            row("modify to nothing", "modify", QStringLiteral("人民"), QString());
            row("delete", "delete", QStringLiteral("中国"), {});
            // it's is the only word holding ', so after the delete no word holds ' at all.
            row("delete the last holder", "delete", QStringLiteral("it's"), {});
        }
    }
    void indexFollowsWrites()
    {
        QFETCH(QString, table);
        QFETCH(QString, write);
        QFETCH(QString, from);
        QFETCH(QString, to);
        DataFixture fixture;
        fillWords(fixture, table);
        QVERIFY(BuildSearchIndexes(fixture.db(), nullptr));
        // Besides the fixture's characters, the list holds 空 and 气, which only the adds and
        // modifications bring in.
        const QStringList texts = {
            QStringLiteral("空"), QStringLiteral("中"),   QStringLiteral("国"),
            QStringLiteral("人"), QStringLiteral("民"),   QStringLiteral("abc"),
            QStringLiteral("'"),  QStringLiteral("中国"), QStringLiteral("气")};
        const SearchTable searched =
            table == QStringLiteral("ci") ? SearchTable::Words : SearchTable::Idioms;
        WordSearch indexed(searched);
        QVERIFY(indexed.open(fixture.path()));
        QVERIFY(indexed.usesIndex());
        // Searching every text before the write makes the later comparison cover a search object
        // that was used before the change.
        for (const QString &typed : texts)
            QVERIFY(indexed.search(typed));

        // The word column is ciyu in ci and name in cy.
        const QString field =
            table == QStringLiteral("ci") ? QStringLiteral("ciyu") : QStringLiteral("name");
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(table);
        QVERIFY(view.refresh());
        if (write == QStringLiteral("add")) {
            QVERIFY(view.addNew());
            // A null to becomes an empty QVariant, so the column is set to NULL.
            QVERIFY(view.setField(field, to.isNull() ? QVariant() : QVariant(to)));
            QVERIFY2(view.update(), qPrintable(view.errorText()));
        } else {
            // The write needs the current record on from, so the find must succeed and noMatch
            // must be false.
            QVERIFY(view.findFirst(field, from) && !view.noMatch());
            if (write == QStringLiteral("modify")) {
                QVERIFY(view.edit());
                QVERIFY(view.setField(field, to.isNull() ? QVariant() : QVariant(to)));
                QVERIFY2(view.update(), qPrintable(view.errorText()));
            } else {
                QVERIFY2(view.remove(), qPrintable(view.errorText()));
            }
        }

        // Opened after the write and set to scan, this search gives the reference the indexed
        // search must equal.
        WordSearch scanned(searched);
        QVERIFY(scanned.open(fixture.path()));
        scanned.setUseIndex(false);
        for (const QString &typed : texts) {
            const auto byIndex = indexed.search(typed);
            const auto byScan = scanned.search(typed);
            QVERIFY(byIndex && byScan);
            QCOMPARE(byIndex->count, byScan->count);
            QCOMPARE(byIndex->list, byScan->list);
            QCOMPARE(indexed.recordOf(typed)->rowid, scanned.recordOf(typed)->rowid);
        }
        // The postings counts agree with the postings themselves.
        QCOMPARE(fixture.count(qPrintable(
                     QStringLiteral(
                         "SELECT count(*) FROM search_counts c WHERE tab = '%1' AND n != (SELECT "
                         "count(*) FROM %1_search s WHERE s.ch = c.ch)")
                         .arg(table))),
                 0);
    }

    // Row ids far apart (set by hand, or negative) keep their table order.
    void sparseRowIds()
    {
        DataFixture fixture;
        fillWords(fixture, QStringLiteral("cy"));
        // 4000000000 is beyond the 32-bit signed range, and -5 lies below every row id the fixture
        // assigned.
        QVERIFY(
            fixture.exec("INSERT INTO cy(rowid, name, jieshi) VALUES (4000000000, '中华', 'x'), "
                         "(-5, '华中', 'x')"));
        QVERIFY(BuildSearchIndexes(fixture.db(), nullptr));
        WordSearch search(SearchTable::Idioms);
        QVERIFY(search.open(fixture.path()));
        const auto found = search.search(QStringLiteral("中"));
        QVERIFY2(found, qPrintable(search.errorText()));
        // The list follows row id order: 华中 at -5 comes first, 中华 at 4000000000 last, and the six
        // fixture rows lie in between.
        QCOMPARE(found->list,
                 (QStringList{"华中", "中国", "中国人", "国中", "中", "中 国", "[中]", "中华"}));
        // The large row id comes back whole as a 64-bit value.
        QCOMPARE(search.recordOf(QStringLiteral("中华"))->rowid,
                 std::optional<std::int64_t>(4000000000));
    }

    void failsWithoutTheTable()
    {
        DataFixture fixture;
        QVERIFY(fixture.exec("DROP TABLE cy"));
        WordSearch idioms(SearchTable::Idioms);
        // open still succeeds; the missing table only shows up at the first query.
        QVERIFY(idioms.open(fixture.path()));
        QVERIFY(!idioms.count(QStringLiteral("中")));
        QVERIFY(!idioms.errorText().isEmpty());
        // ci still exists, yet afterwards no ci_search table remains, so a failed build leaves
        // none of its work behind.
        QVERIFY(!BuildSearchIndexes(fixture.db(), nullptr));
        QCOMPARE(fixture.count("SELECT count(*) FROM sqlite_master WHERE name = 'ci_search'"), 0);
    }
};

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
