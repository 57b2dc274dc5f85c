#include "SearchIndex.h"

#include "JetPattern.h"
#include "SqliteHandle.h"

#include <QStringList>

#include <algorithm>
#include <tuple>
#include <vector>

namespace
{

struct Source {
    const char *table;
    const char *field;
};

constexpr Source kSources[] = {{"ci", "ciyu"}, {"cy", "name"}};

bool Exec(sqlite3 *db, const QString &sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool BuildOne(sqlite3 *db, const Source &source)
{
    const QString table = QString::fromLatin1(source.table);
    const QString index = table + QStringLiteral("_search");
    if (!Exec(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(index)) ||
        !Exec(db, QStringLiteral("CREATE TABLE %1(ch INTEGER NOT NULL, rid INTEGER NOT NULL, "
                                 "word TEXT NOT NULL, PRIMARY KEY(ch, rid)) WITHOUT ROWID")
                      .arg(index)))
        return false;

    SqliteStatement read;
    if (!read.prepare(db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY "
                                         "rowid")
                              .arg(QLatin1String(source.field), table)))
        return false;
    std::vector<std::pair<sqlite3_int64, QString>> words;
    std::vector<std::tuple<char16_t, sqlite3_int64, int>> postings;
    int rc;
    while ((rc = read.step()) == SQLITE_ROW) {
        const QString word = read.text(1);
        std::vector<char16_t> units;
        units.reserve(word.size());
        for (QChar c : word)
            units.push_back(FoldCase(c.unicode()));
        std::sort(units.begin(), units.end());
        units.erase(std::unique(units.begin(), units.end()), units.end());
        for (char16_t unit : units)
            postings.emplace_back(unit, read.int64(0), int(words.size()));
        words.emplace_back(read.int64(0), word);
    }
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
        sqlite3_reset(insert.get());
    }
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
    for (const Source &source : kSources) {
        if (ok)
            ok = BuildOne(db, source);
    }
    if (ok && Exec(db, QStringLiteral("RELEASE build_search_indexes")))
        return true;
    if (error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    Exec(db, QStringLiteral("ROLLBACK TO build_search_indexes"));
    Exec(db, QStringLiteral("RELEASE build_search_indexes"));
    return false;
}
