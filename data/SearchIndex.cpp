/*
 * Builds and keeps the containment postings of ci and cy. BuildSearchIndexes, under one savepoint,
 * drops and refills each table's postings table from the table's texts and then recounts its
 * postings in search_counts. SearchIndexUpdate reads a record's text when it is made, before the
 * write, and apply() reads it again after the write. apply() then deletes the postings of units
 * the text lost, rewrites the ones it keeps or gains with the new text, and moves the counts by
 * one for each unit lost or gained. The build and the update both take a text's units from
 * FoldedUnits, so they post the same units.
 */
#include "data/SearchIndex.h"

#include "data/JetPattern.h"
#include "data/SqliteHandle.h"
#include "data/WordSearch.h"

#include <QStringList>

#include <algorithm>
#include <tuple>
#include <vector>

namespace
{

// The distinct case-folded units of a text, sorted.
std::vector<char16_t> FoldedUnits(const std::optional<QString> &text)
{
    std::vector<char16_t> units;
    // A missing text (a NULL field or a record that is not there) has no units and posts nothing.
    if (!text)
        return units;
    units.reserve(text->size());
    for (QChar c : *text)
        units.push_back(FoldCase(c.unicode()));
    // Sorting and then unique drops repeats: "aba" gives a, a, b and then a, b. A record thus has
    // one posting per unit, and apply() can binary-search these lists.
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    return units;
}

bool Exec(sqlite3 *db, const QString &sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reads the whole table first, then sorts the postings and inserts them, and then replaces that
// table's counts with a GROUP BY over the new postings.
bool BuildOne(sqlite3 *db, SearchTable searched)
{
    const QString &table = TableOf(searched);
    const QString index = table + QStringLiteral("_search");
    if (!Exec(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(index)) ||
        !Exec(db, QStringLiteral("CREATE TABLE %1(ch INTEGER NOT NULL, rid INTEGER NOT NULL, "
                                 "word TEXT NOT NULL, PRIMARY KEY(ch, rid)) WITHOUT ROWID")
                      .arg(index)))
        return false;

    SqliteStatement read;
    if (!read.prepare(db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY "
                                         "rowid")
                              .arg(TextFieldOf(searched), table)))
        return false;
    std::vector<std::pair<sqlite3_int64, QString>> words;
    std::vector<std::tuple<char16_t, sqlite3_int64, int>> postings;
    int rc;
    while ((rc = read.step()) == SQLITE_ROW) {
        const QString word = read.text(1);
        // The postings are made before the word is appended, so words.size() is the index the word
        // is about to take; a posting keeps that index rather than a copy of the text until the
        // insert.
        for (char16_t unit : FoldedUnits(word))
            postings.emplace_back(unit, read.int64(0), int(words.size()));
        words.emplace_back(read.int64(0), word);
    }
    // Any result other than SQLITE_DONE abandons the build, and the caller rolls the savepoint
    // back.
    if (rc != SQLITE_DONE)
        return false;
    read.reset();
    // Inserting in key order keeps the b-tree build sequential.
    std::sort(postings.begin(), postings.end());

    SqliteStatement insert;
    if (!insert.prepare(
            db, QStringLiteral("INSERT INTO %1(ch, rid, word) VALUES (?, ?, ?)").arg(index)))
        return false;
    for (const auto &[unit, rid, word] : postings) {
        insert.bindInt64(1, unit);
        insert.bindInt64(2, rid);
        insert.bindText(3, words[word].second);
        if (insert.step() != SQLITE_DONE)
            return false;
        // A plain reset is enough here because all three parameters are bound again on each pass.
        sqlite3_reset(insert.get());
    }
    // The counts are recomputed from the postings rather than tallied, so each equals the number
    // of posting rows of its unit.
    return Exec(db, QStringLiteral("DELETE FROM search_counts WHERE tab = '%1'").arg(table)) &&
           Exec(db, QStringLiteral("INSERT INTO search_counts(tab, ch, n) SELECT '%1', ch, "
                                   "count(*) FROM %2 GROUP BY ch")
                        .arg(table, index));
}

} // namespace

bool BuildSearchIndexes(sqlite3 *db, QString *error)
{
    // A savepoint works both inside and outside a caller's transaction.
    bool ok = Exec(db, QStringLiteral("SAVEPOINT build_search_indexes")) &&
              Exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS search_counts(tab TEXT NOT NULL, "
                                      "ch INTEGER NOT NULL, n INTEGER NOT NULL, PRIMARY KEY(tab, "
                                      "ch)) WITHOUT ROWID"));
    for (SearchTable searched : {SearchTable::Words, SearchTable::Idioms}) {
        // Once ok is false, no later table is built, so the error left in the database is the one
        // from the first failing step.
        if (ok)
            ok = BuildOne(db, searched);
    }
    if (ok && Exec(db, QStringLiteral("RELEASE build_search_indexes")))
        return true;
    if (error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    Exec(db, QStringLiteral("ROLLBACK TO build_search_indexes"));
    // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE has to follow it.
    Exec(db, QStringLiteral("RELEASE build_search_indexes"));
    return false;
}

SearchIndexUpdate::SearchIndexUpdate(sqlite3 *db, const QString &table, sqlite3_int64 rowid)
    : m_db(db)
{
    const auto searched = SearchTableNamed(table);
    // A table that SearchTableNamed does not know leaves m_indexed false, and apply() does
    // nothing.
    if (!searched)
        return;
    m_table = TableOf(*searched);
    m_field = TextFieldOf(*searched);
    const auto postings = HasTable(db, m_table + QStringLiteral("_search"));
    const auto counts = HasTable(db, QStringLiteral("search_counts"));
    if (!postings || !counts) {
        // If either table cannot be probed, the old postings are unknown, so apply() reports a
        // failure instead of leaving the index out of step.
        m_readFailed = true;
        return;
    }
    m_indexed = *postings && *counts;
    // Rowid 0 leaves m_before empty, so every unit of the new text counts as gained.
    if (m_indexed && rowid != 0) {
        bool ok = false;
        m_before = readText(rowid, &ok);
        m_readFailed = !ok;
    }
}

std::optional<QString> SearchIndexUpdate::readText(sqlite3_int64 rowid, bool *ok) const
{
    *ok = false;
    SqliteStatement read;
    if (!read.prepare(m_db,
                      QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(m_field, m_table)))
        return std::nullopt;
    read.bindInt64(1, rowid);
    const int rc = read.step();
    // No row still sets ok: an absent record, like a NULL field, gives nullopt with ok true. Only
    // a failed prepare or step leaves ok false.
    if (rc == SQLITE_DONE) {
        *ok = true;
        return std::nullopt;
    }
    if (rc != SQLITE_ROW)
        return std::nullopt;
    *ok = true;
    if (read.isNull(0))
        return std::nullopt;
    return read.text(0);
}

bool SearchIndexUpdate::apply(sqlite3_int64 rowid, QString *error)
{
    const auto failed = [&] {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    };
    if (m_readFailed)
        return failed();
    if (!m_indexed)
        return true;
    bool ok = false;
    const std::optional<QString> after = readText(rowid, &ok);
    if (!ok)
        return failed();

    // Example: before "ab", after "bc" gives removed {a, b} and added {b, c}. The a posting is
    // erased and its count drops by one, b is rewritten with the new text and keeps its count, and
    // c is inserted and counted.
    const std::vector<char16_t> removed = FoldedUnits(m_before);
    const std::vector<char16_t> added = FoldedUnits(after);
    const QString index = m_table + QStringLiteral("_search");
    SqliteStatement erase;
    SqliteStatement insert;
    SqliteStatement count;
    if (!erase.prepare(m_db,
                       QStringLiteral("DELETE FROM %1 WHERE ch = ? AND rid = ?").arg(index)) ||
        !insert.prepare(m_db, QStringLiteral("INSERT OR REPLACE INTO %1(ch, rid, word) VALUES "
                                             "(?, ?, ?)")
                                  .arg(index)) ||
        !count.prepare(m_db, QStringLiteral("INSERT INTO search_counts(tab, ch, n) VALUES (?, ?, "
                                            "?) ON CONFLICT(tab, ch) DO UPDATE SET n = n + "
                                            "excluded.n")))
        return failed();
    // The upsert creates the unit's row at delta when it has none. Resetting after each use clears
    // the bindings for the next unit.
    const auto changeCount = [&](char16_t unit, int delta) {
        count.bindText(1, m_table);
        count.bindInt64(2, unit);
        count.bindInt64(3, delta);
        const bool done = count.step() == SQLITE_DONE;
        count.reset();
        return done;
    };
    for (char16_t unit : removed) {
        if (std::binary_search(added.begin(), added.end(), unit))
            continue;
        erase.bindInt64(1, unit);
        erase.bindInt64(2, rowid);
        if (erase.step() != SQLITE_DONE)
            return failed();
        erase.reset();
        // The count drops only when a posting row was actually deleted.
        if (sqlite3_changes(m_db) > 0 && !changeCount(unit, -1))
            return failed();
    }
    // Units the record keeps get the new text as well; the ones it gains count.
    for (char16_t unit : added) {
        // OR REPLACE overwrites a kept unit's row in place. added is empty when after is nullopt,
        // so *after is read only when it holds a text.
        const bool kept = std::binary_search(removed.begin(), removed.end(), unit);
        insert.bindInt64(1, unit);
        insert.bindInt64(2, rowid);
        insert.bindText(3, *after);
        if (insert.step() != SQLITE_DONE)
            return failed();
        insert.reset();
        if (!kept && !changeCount(unit, 1))
            return failed();
    }
    return true;
}
