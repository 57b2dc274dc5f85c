// Finds of a data view take the text exactly as given, whichever way they
// run: over a whole table (the kept index), over a table with a condition
// (SQL), over a query's rows, and over the scrambled BLOB field, all agree
// with plain containment of units. The text written as a record comes back
// unit for unit and is found by every way.
#include "data/DataView.h"
#include "data/Schema.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>
#include <optional>
#include <vector>

namespace
{

// One record of zi; nullopt stands for SQL NULL, which is kept apart from an empty string.
struct Row {
    std::optional<QString> hanzi;
    std::optional<QString> jieshi;
};

// Rows picked for edge cases: a character beyond the BMP as a surrogate pair, lone high and low
// surrogates, a zero unit, a leading U+FEFF, a quote and the LIKE characters % and _, an empty
// head next to a NULL one, and CR LF.
std::vector<Row> Rows()
{
    const QChar high(0xd840);
    const QChar low(0xdc00);
    return {
        {QStringLiteral("◆啊"), QStringLiteral("啊 ā ⒈叹词")},
        {QStringLiteral("◆𠀀"), QString(high) + low + QChar(0) + QStringLiteral("x")},
        {QString(QChar(0xfeff)) + QStringLiteral("吖"), QString(low) + QStringLiteral("尾")},
        {QString(high) + QStringLiteral("单"), QString(high)},
        {QStringLiteral("it's 50% a_b"), std::nullopt},
        {QString(), QStringLiteral("空")},
        {std::nullopt, QStringLiteral("无")},
        {QStringLiteral("ǅ\r\n"), QString(QChar(0xfeff))},
    };
}

// One data.db in the scratch folder with three views on it, so each view reaches the same rows in
// its own way.
struct Dictionary {
    QTemporaryDir dir{FuzzScratchTemplate()};
    QString path = dir.filePath(QStringLiteral("data.db"));
    DataView whole;
    DataView conditioned;
    DataView query;

    Dictionary()
    {
        SqliteDb db = FuzzNewDictionary(path);
        SqliteStatement insert;
        FUZZ_CHECK(insert.prepare(db.get(), QStringLiteral("INSERT INTO zi VALUES (?, ?)")));
        for (const Row &row : Rows()) {
            FUZZ_CHECK(row.hanzi ? insert.bindText(1, *row.hanzi) : insert.bind(1, QVariant()));
            // The entry text goes in through bindUtf16Blob, the BLOB form that the views read
            // back.
            FUZZ_CHECK(row.jieshi ? insert.bindUtf16Blob(2, *row.jieshi)
                                  : insert.bind(2, QVariant()));
            FUZZ_CHECK(insert.step() == SQLITE_DONE);
            // Resetting after each step lets the one prepared statement insert every row.
            insert.reset();
        }
        db.close();
        for (DataView *view : {&whole, &conditioned, &query})
            FUZZ_CHECK(view->setDatabaseName(path));
    }
};

Dictionary &Dict()
{
    // Built once per process, so every input searches the same file; each input removes the record
    // it adds, leaving Rows() in place for the next.
    static const auto dictionary = std::make_unique<Dictionary>();
    return *dictionary;
}

// Collects the position of each match from findFirst and then findNext, and requires the walk to
// end on noMatch without failure.
QList<int> Found(DataView &view, const QString &field, const QString &text)
{
    QList<int> positions;
    for (bool found = view.findFirst(field, text); found; found = view.findNext(field, text))
        positions << view.position();
    FUZZ_CHECK(!view.failed());
    FUZZ_CHECK(view.noMatch());
    return positions;
}

// The oracle: indexes of rows whose field is set and contains the text unit for unit. For example,
// text 单 gives [3], since only row 3 holds it. The comparison expects positions to count from zero
// in rowid order.
QList<int> Expected(const std::vector<Row> &rows, std::optional<QString> Row::*field,
                    const QString &text)
{
    QList<int> positions;
    for (size_t i = 0; i < rows.size(); ++i) {
        if ((rows[i].*field) && (rows[i].*field)->contains(text))
            positions << int(i);
    }
    return positions;
}

void CheckAllWays(const std::vector<Row> &rows, const QString &text)
{
    Dictionary &d = Dict();
    d.whole.setRecordSource(Schema::kCharacters);
    d.conditioned.setRecordSource(Schema::kCharacters, QStringLiteral("rowid > 0"), {});
    d.query.setRecordSource(QStringLiteral("SELECT hanzi, jieshi FROM zi ORDER BY rowid"), {});
    const QList<int> expected = Expected(rows, &Row::hanzi, text);
    for (DataView *view : {&d.whole, &d.conditioned, &d.query}) {
        FUZZ_CHECK(view->refresh());
        // The count includes any record added by this input, so it tracks rows.size().
        FUZZ_CHECK(view->recordCount() == int(rows.size()));
        const QList<int> found = Found(*view, Schema::kHeadCharacter, text);
        // The hex dump is printed before aborting so the failing text can be read.
        if (found != expected) {
            std::fprintf(stderr, "text %s: %lld found, %lld expected\n", FuzzHex(text).constData(),
                         static_cast<long long>(found.size()),
                         static_cast<long long>(expected.size()));
            FUZZ_CHECK(found == expected);
        }
    }
    // Only the whole-table view is searched in the entry-text field.
    FUZZ_CHECK(Found(d.whole, Schema::kEntryText, text) == Expected(rows, &Row::jieshi, text));
}

} // namespace

// The text sought; it is then stored as a record of its own and sought again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = FuzzUnits(data, size);
    std::vector<Row> rows = Rows();
    CheckAllWays(rows, text);
    // An empty text is only sought, never written as a record.
    if (text.isEmpty())
        return 0;

    DataView &view = Dict().whole;
    FUZZ_CHECK(view.addNew());
    FUZZ_CHECK(view.setField(Schema::kHeadCharacter, text));
    FUZZ_CHECK(view.setField(Schema::kEntryText, text));
    FUZZ_CHECK(view.update());
    FUZZ_CHECK(view.moveLast());
    FUZZ_CHECK(view.field(Schema::kHeadCharacter) == text);
    FUZZ_CHECK(view.field(Schema::kEntryText) == text);
    // The new record is appended to the oracle too, matching its place as the last row.
    rows.push_back({text, text});
    CheckAllWays(rows, text);

    Dictionary &d = Dict();
    // Removing the added record restores the shared dictionary to Rows() for later inputs.
    FUZZ_CHECK(d.whole.moveLast());
    FUZZ_CHECK(d.whole.remove());
    return 0;
}
