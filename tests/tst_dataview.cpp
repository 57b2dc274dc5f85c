/*
 * Tests DataView as a cursor over an SQLite record set in a DataFixture file: each test opens the
 * file with setDatabaseName, names a table, a table with a condition or a query with bound values
 * as the record source, and calls refresh before moving, finding or writing. Finds look for the
 * text as a literal, case-sensitive substring of a named field, from the first record or after the
 * current one, and on failure set noMatch and keep the position. Writes go through edit or addNew,
 * setField and update, or through remove, and are checked both in the view and in the file.
 */
#include "data/DataView.h"
#include "tests/DataFixture.h"

#include <QFile>
#include <QTest>

// Each slot builds its own fixture and view, so no test depends on another's writes.
class TestDataView : public QObject
{
    Q_OBJECT

    // Table order: 啊 twice with 阿 between, an entry as the editor stores it
    // (head character alone), then texts with characters that mean something
    // in SQL or in patterns.
    void fillZi(DataFixture &fixture)
    {
        // Positions after refresh: 0 ◆啊, 1 ◆阿, 2 ◆啊, 3 啊, 4 it's, 5 50%, 6 a_b; the tests below
        // hard-code these numbers.
        fixture.addEntry(QStringLiteral("◆啊"), QStringLiteral("啊 a ⒈叹词。"));
        fixture.addEntry(QStringLiteral("◆阿"), QStringLiteral("阿 ā ⒈前缀。"));
        fixture.addEntry(QStringLiteral("◆啊"), QStringLiteral("啊 á ⒈又一条。"));
        fixture.addEntry(QStringLiteral("啊"), QStringLiteral("啊 à 编辑加的。"));
        // Rows 4 to 6 each hold one character that a LIKE pattern or a quoted literal would treat
        // specially, so a find that takes the text literally lands on exactly one of them.
        fixture.addEntry(QStringLiteral("it's"), QStringLiteral("x"));
        fixture.addEntry(QStringLiteral("50%"), QStringLiteral("x"));
        fixture.addEntry(QStringLiteral("a_b"), QStringLiteral("x"));
    }

    // Yields nothing both when there is no current record and when jieshi is NULL, because field
    // gives an empty optional in both cases.
    static std::optional<QString> plainJieshi(const DataView &view)
    {
        const auto stored = view.field(QStringLiteral("jieshi"));
        if (!stored)
            return std::nullopt;
        // The same call scrambles at the setField calls below, so these tests rely on
        // ScrambleExplanation undoing itself.
        return ScrambleExplanation(*stored);
    }

private slots:
    void findsEveryContainingRecordInTableOrder()
    {
        DataFixture fixture;
        fillZi(fixture);
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(view.refresh());
        // The count is the seven rows from fillZi.
        QCOMPARE(view.recordCount(), 7);

        QVERIFY(view.findFirst(QStringLiteral("hanzi"), QStringLiteral("啊")));
        QVERIFY(!view.noMatch());
        // Position 0 is found, not 1: the search starts at the first record, and 阿 at position 1
        // is skipped because it does not contain 啊.
        QCOMPARE(view.position(), 0);
        QCOMPARE(plainJieshi(view), QStringLiteral("啊 a ⒈叹词。"));
        // findNext searches only after the current record, so it moves from 0 to 2.
        QVERIFY(view.findNext(QStringLiteral("hanzi"), QStringLiteral("啊")));
        QCOMPARE(view.position(), 2);
        QVERIFY(view.findNext(QStringLiteral("hanzi"), QStringLiteral("啊")));
        QCOMPARE(view.position(), 3);
        // Ordinal 0 is the hanzi column; the editor's form of the entry has no ◆.
        QCOMPARE(view.field(0), QStringLiteral("啊"));

        // No further match: the flag is set and the current record stays.
        QVERIFY(!view.findNext(QStringLiteral("hanzi"), QStringLiteral("啊")));
        QVERIFY(view.noMatch());
        QCOMPARE(view.position(), 3);
        QCOMPARE(plainJieshi(view), QStringLiteral("啊 à 编辑加的。"));
    }

    // Each row gives a search text and the expected position, or -1 when nothing should match.
    void findTakesTextLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // 阿 follows ◆ in its field, so this checks containment rather than a prefix match.
        QTest::newRow("after another character") << QStringLiteral("阿") << 1;
        QTest::newRow("apostrophe") << QStringLiteral("'") << 4;
        // This text would end a quoted SQL literal; since no hanzi contains it, the expected
        // result is no match rather than every row.
        QTest::newRow("quote breaking out") << QStringLiteral("' OR 1=1 --") << -1;
        // As a LIKE wildcard % would match row 0; taken literally it matches only 50%.
        QTest::newRow("percent") << QStringLiteral("%") << 5;
        QTest::newRow("underscore") << QStringLiteral("_") << 6;
        QTest::newRow("star") << QStringLiteral("*") << -1;
        QTest::newRow("question mark") << QStringLiteral("?") << -1;
        // As a character class this would match row 0.
        QTest::newRow("class") << QStringLiteral("[啊]") << -1;
        // Only it's has an apostrophe, so this row shows that matching is case-sensitive.
        QTest::newRow("case differs") << QStringLiteral("IT'S") << -1;
        QTest::newRow("absent") << QStringLiteral("吖") << -1;
    }
    void findTakesTextLiterally()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        DataFixture fixture;
        fillZi(fixture);
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(view.refresh());
        // Starting from the last record (6) shows two things: a hit proves findFirst restarts at
        // the top, and a miss must leave the cursor at 6.
        QVERIFY(view.moveLast());
        QCOMPARE(view.findFirst(QStringLiteral("hanzi"), text), position >= 0);
        QCOMPARE(view.noMatch(), position < 0);
        QCOMPARE(view.position(), position >= 0 ? position : 6);
    }

    void movesSetStartAndEndFlags()
    {
        DataFixture fixture;
        fillZi(fixture);
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(view.refresh());
        // After refresh the cursor is on the first record, so neither end flag is set.
        QVERIFY(!view.bof() && !view.eof());

        // Moving back from the first record succeeds and lands before it: bof is set and there is
        // no current field.
        QVERIFY(view.movePrevious());
        QVERIFY(view.bof());
        QVERIFY(!view.field(QStringLiteral("hanzi")));
        // A second step past the start fails, and moveNext from there returns to the first record.
        QVERIFY(!view.movePrevious());
        QVERIFY(view.moveNext());
        QCOMPARE(view.field(QStringLiteral("hanzi")), QStringLiteral("◆啊"));

        QVERIFY(view.moveLast());
        QCOMPARE(view.field(0), QStringLiteral("a_b"));
        // Past the last record eof is set; movePrevious brings back a_b.
        QVERIFY(view.moveNext());
        QVERIFY(view.eof());
        QVERIFY(!view.field(0));
        QVERIFY(!view.moveNext());
        QVERIFY(view.movePrevious());
        QCOMPARE(view.field(0), QStringLiteral("a_b"));

        // An empty set is at both ends and has no current record.
        view.setRecordSource(QStringLiteral("cy"));
        // The fixture leaves cy empty, so this refresh succeeds with zero records.
        QVERIFY(view.refresh());
        QCOMPARE(view.recordCount(), 0);
        QVERIFY(view.bof() && view.eof());
        // On an empty set moveFirst fails, there is no field, and a find only sets noMatch.
        QVERIFY(!view.moveFirst());
        QVERIFY(!view.field(0));
        QVERIFY(!view.findFirst(QStringLiteral("name"), QStringLiteral("x")));
        QVERIFY(view.noMatch());
    }

    void deleteThenMove()
    {
        DataFixture fixture;
        fillZi(fixture);
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(view.refresh());

        // Deleting the last record, then moving next, reaches the end.
        QVERIFY(view.moveLast());
        // After remove the deleted record is current but has no fields, and the cursor is not yet
        // at the end.
        QVERIFY(view.remove());
        QVERIFY(!view.field(0));
        QVERIFY(!view.eof());
        QVERIFY(view.moveNext());
        QVERIFY(view.eof());
        QVERIFY(view.movePrevious());
        // With a_b gone, 50% is the last record.
        QCOMPARE(view.field(0), QStringLiteral("50%"));

        // Deleting in the middle: next reaches the following record, previous
        // the one before.
        QVERIFY(view.moveFirst());
        QVERIFY(view.moveNext());
        // Deletes ◆阿 at position 1; moveNext then reaches the old position 2, the second ◆啊.
        QVERIFY(view.remove());
        QVERIFY(view.moveNext());
        QCOMPARE(plainJieshi(view), QStringLiteral("啊 á ⒈又一条。"));
        QVERIFY(view.remove());
        // Deleting that record too leaves position 0 as the record before it.
        QVERIFY(view.movePrevious());
        QCOMPARE(view.position(), 0);

        // 7 − a_b − ◆阿 − ◆啊 á = 4, and the file agrees with the view's count.
        QCOMPARE(view.recordCount(), 4);
        QCOMPARE(fixture.count("SELECT count(*) FROM zi"), 4);
        QCOMPARE(fixture.count("SELECT count(*) FROM zi WHERE hanzi = '◆阿'"), 0);
    }

    void editAndAddKeepScrambledUnits()
    {
        DataFixture fixture;
        fillZi(fixture);
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(view.refresh());
        // Moves to position 1, the ◆阿 entry.
        QVERIFY(view.moveNext());

        // A scrambled text may hold zeros and surrogate halves; they must come
        // back unit for unit.
        const QString plain = QStringLiteral("阿 ē\r\n") + QChar(0x3c5a) + QChar(0xe45a) +
                              QString(40000, QChar(0x554a));
        QVERIFY(view.edit());
        QVERIFY(view.setField(QStringLiteral("jieshi"), ScrambleExplanation(plain)));
        // Updating an edited record keeps the cursor where it was.
        QVERIFY(view.update());
        QCOMPARE(view.position(), 1);
        QCOMPARE(plainJieshi(view), plain);
        QCOMPARE(view.field(QStringLiteral("hanzi")), QStringLiteral("◆阿"));
        // jieshi is stored as two bytes per UTF-16 unit, so the 40000 repeated characters alone
        // take 80000 bytes.
        QCOMPARE(fixture.count("SELECT length(jieshi) FROM zi WHERE hanzi = '◆阿'"),
                 qint64(plain.size()) * 2);

        // A new record fills hanzi and jieshi through the same setField calls as an edit.
        QVERIFY(view.addNew());
        QVERIFY(view.setField(QStringLiteral("hanzi"), QStringLiteral("吖")));
        QVERIFY(
            view.setField(QStringLiteral("jieshi"), ScrambleExplanation(QStringLiteral("吖 ā"))));
        QVERIFY(view.update());
        // After update the cursor is back on the record that was current before addNew, not on the
        // new one.
        QCOMPARE(view.position(), 1);
        QCOMPARE(view.recordCount(), 8);
        // The new record comes last in table order, as the eighth record.
        QVERIFY(view.moveLast());
        QCOMPARE(view.field(0), QStringLiteral("吖"));
        QCOMPARE(plainJieshi(view), QStringLiteral("吖 ā"));

        // Another view on the same file sees the change at its next refresh.
        DataView other;
        QVERIFY(other.setDatabaseName(fixture.path()));
        other.setRecordSource(QStringLiteral("zi"));
        QVERIFY(other.refresh());
        QVERIFY(other.findFirst(QStringLiteral("hanzi"), QStringLiteral("吖")));
        // A separate view sees the new record at position 7 as soon as it refreshes.
        QCOMPARE(other.position(), 7);
    }

    void refreshSeesEveryCommittedChange()
    {
        DataFixture fixture;
        fillZi(fixture);
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        // Sets the source and refreshes on every call, then collects all match positions; {-2}
        // marks a failed refresh and differs from any real list.
        const auto positionsOf = [&view](const QString &text) {
            QList<int> positions;
            view.setRecordSource(QStringLiteral("zi"));
            if (!view.refresh())
                return QList<int>{-2};
            for (bool ok = view.findFirst(QStringLiteral("hanzi"), text); ok;
                 ok = view.findNext(QStringLiteral("hanzi"), text))
                positions << view.position();
            return positions;
        };
        QCOMPARE(positionsOf(QStringLiteral("啊")), (QList<int>{0, 2, 3}));
        // A repeated call gives the same list, so a completed search leaves nothing behind that
        // changes the next one.
        QCOMPARE(positionsOf(QStringLiteral("啊")), (QList<int>{0, 2, 3}));

        // Another view deletes and edits; a third connection inserts.
        DataView other;
        QVERIFY(other.setDatabaseName(fixture.path()));
        other.setRecordSource(QStringLiteral("zi"));
        QVERIFY(other.refresh());
        // Removes ◆啊 at 0, then renames ◆阿 so that it contains 啊; the rows are then ◆阿啊, ◆啊, 啊, …
        // and the matches are 0, 1, 2.
        QVERIFY(other.remove());
        QVERIFY(other.moveNext());
        QVERIFY(other.edit());
        QVERIFY(other.setField(QStringLiteral("hanzi"), QStringLiteral("◆阿啊")));
        QVERIFY(other.update());
        QCOMPARE(positionsOf(QStringLiteral("啊")), (QList<int>{0, 1, 2}));
        // A row inserted directly into the file is appended as position 6.
        QVERIFY(fixture.exec("INSERT INTO zi(hanzi) VALUES ('吖啊')"));
        QCOMPARE(positionsOf(QStringLiteral("啊")), (QList<int>{0, 1, 2, 6}));

        // The view's own writes.
        QVERIFY(view.moveLast());
        // The view's cursor is on the last record after positionsOf's searches; moveLast makes
        // sure the inserted 吖啊 is the one removed.
        QVERIFY(view.remove());
        QCOMPARE(positionsOf(QStringLiteral("啊")), (QList<int>{0, 1, 2}));
        QVERIFY(view.addNew());
        QVERIFY(view.setField(QStringLiteral("hanzi"), QStringLiteral("啊")));
        QVERIFY(view.update());
        QCOMPARE(positionsOf(QStringLiteral("啊")), (QList<int>{0, 1, 2, 6}));
        // An empty text is contained in every hanzi, so all seven positions match.
        QCOMPARE(positionsOf(QString()), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        // Both characters must be adjacent and in this order, and no hanzi has them that way.
        QCOMPARE(positionsOf(QStringLiteral("啊阿")), QList<int>());
    }

    void failedWriteLeavesTheFileAsItWas()
    {
        DataFixture fixture;
        fixture.exec("CREATE TABLE t(x TEXT NOT NULL)");
        fixture.insert(QStringLiteral("t"), {QStringLiteral("kept")});
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(QStringLiteral("t"));
        QVERIFY(view.refresh());

        QVERIFY(view.edit());
        // setField accepts NULL; the NOT NULL constraint only rejects it at update.
        QVERIFY(view.setField(QStringLiteral("x"), QVariant()));
        QVERIFY(!view.update());
        QVERIFY(!view.errorText().isEmpty());
        // A new record with no fields set also breaks the constraint; cancelUpdate drops the
        // pending record.
        QVERIFY(view.addNew());
        QVERIFY(!view.update());
        view.cancelUpdate();

        // The failed edit did not change the record shown in the view.
        QCOMPARE(view.field(0), QStringLiteral("kept"));
        QCOMPARE(fixture.count("SELECT count(*) FROM t WHERE x = 'kept'"), 1);
        QCOMPARE(fixture.count("SELECT count(*) FROM t"), 1);
        // No transaction was left open: the file still takes writes.
        QVERIFY(fixture.exec("INSERT INTO t VALUES ('more')"));
    }

    void querySources()
    {
        DataFixture fixture;
        // The jieshi blob is scrambled text written as UTF-16LE bytes; the second row leaves it
        // NULL.
        fixture.insert(QStringLiteral("ci"),
                       {QStringLiteral("中国人"), QStringLiteral("zhōng guó rén"),
                        Utf16LeBytes(ScrambleExplanation(QStringLiteral("长")))});
        fixture.insert(QStringLiteral("ci"),
                       {QStringLiteral("中国"), QStringLiteral("zhōng guó"), QVariant()});
        DataView view;
        QVERIFY(view.setDatabaseName(fixture.path()));

        // jet_like takes a pattern with * wildcards; nothing matches 不在, so the single result row
        // holds 0.
        view.setRecordSource(
            QStringLiteral("select count(*) as myzs from ci where jet_like(ciyu, ?)"),
            {QStringLiteral("*不在*")});
        QVERIFY(view.refresh());
        QCOMPARE(view.recordCount(), 1);
        // field returns the count as text.
        QCOMPARE(view.field(QStringLiteral("myzs")), QStringLiteral("0"));

        // The first record whose word contains the text, fields by ordinal;
        // a NULL field gives no value.
        view.setRecordSource(QStringLiteral("select * from ci where jet_like(ciyu, ?)"),
                             {QStringLiteral("*中国*")});
        QVERIFY(view.refresh());
        // Both words contain 中国, in table order, and the first is current.
        QCOMPARE(view.recordCount(), 2);
        QCOMPARE(view.field(1), QStringLiteral("zhōng guó rén"));
        QCOMPARE(ScrambleExplanation(*view.field(QStringLiteral("jieshi"))), QStringLiteral("长"));
        // findNext from the first record finds 中国 at position 1, whose NULL jieshi gives no value.
        QVERIFY(view.findNext(QStringLiteral("ciyu"), QStringLiteral("中国")));
        QVERIFY(!view.field(2));
        // A query source cannot be edited, unlike a table.
        QVERIFY(!view.edit());

        // A table with a condition is a record set like a table.
        view.setRecordSource(QStringLiteral("ci"), QStringLiteral("instr(ciyu, ?) > 0"),
                             {QStringLiteral("人")});
        QVERIFY(view.refresh());
        QCOMPARE(view.recordCount(), 1);
        QVERIFY(view.remove());
        QCOMPARE(fixture.count("SELECT count(*) FROM ci"), 1);

        // One query refreshed with other values reads afresh each time, and
        // between refreshes it holds no lock that would stop a writer.
        const QString wordOf = QStringLiteral("SELECT ciyu FROM ci WHERE rowid = ?");
        // Yields nothing unless refresh succeeds with exactly one row.
        const auto wordAt = [&](qint64 rowid) {
            view.setRecordSource(wordOf, {rowid});
            return view.refresh() && view.recordCount() == 1 ? view.field(0) : std::nullopt;
        };
        QCOMPARE(wordAt(2), QStringLiteral("中国"));
        // The writer succeeds while the view still has its query set.
        QVERIFY(fixture.exec("UPDATE ci SET ciyu = '美国' WHERE rowid = 2"));
        QCOMPARE(wordAt(2), QStringLiteral("美国"));
        // Row 1 was removed above, so there is no row and no value.
        QCOMPARE(wordAt(1), std::nullopt);
    }

    void failuresAreReported()
    {
        DataFixture fixture;
        DataView view;
        // A view with no database fails refresh.
        QVERIFY(!view.refresh());
        // A missing path is refused at open rather than created as a new file.
        QVERIFY(!view.setDatabaseName(fixture.path() + QStringLiteral(".missing")));
        QVERIFY(!view.isOpen());
        QVERIFY(!view.errorText().isEmpty());
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(!view.refresh());
        QVERIFY(!view.findFirst(QStringLiteral("hanzi"), QStringLiteral("啊")));
        QVERIFY(view.noMatch());
        // With nothing open there are no records, so both end flags are set.
        QVERIFY(!view.moveNext());
        QVERIFY(view.bof() && view.eof());

        // A file that is no database is refused when it is opened, with the
        // engine's message, not at the first query.
        const QString notADatabase = fixture.path() + QStringLiteral(".txt");
        QFile text(notADatabase);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // 4096 bytes of text cannot hold a database header.
        text.write(QByteArray(4096, 'x'));
        text.close();
        QVERIFY(!view.setDatabaseName(notADatabase));
        QVERIFY(!view.isOpen());
        QVERIFY(!view.errorText().isEmpty());

        QVERIFY(view.setDatabaseName(fixture.path()));
        view.setRecordSource(QStringLiteral("nosuchtable"));
        // An unknown table and an incomplete statement fail at refresh; a valid source afterwards
        // still works.
        QVERIFY(!view.refresh());
        view.setRecordSource(QStringLiteral("select * from ci where"), {});
        QVERIFY(!view.refresh());
        view.setRecordSource(QStringLiteral("zi"));
        QVERIFY(view.refresh());
        // An unknown field makes the find fail and sets noMatch.
        QVERIFY(!view.findFirst(QStringLiteral("nosuchfield"), QStringLiteral("x")));
        QVERIFY(view.noMatch());
    }
};

QTEST_GUILESS_MAIN(TestDataView)
#include "tst_dataview.moc"
