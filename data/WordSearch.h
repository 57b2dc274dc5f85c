// The word and idiom searches: the Jet count query for the typed text, the
// list of records that contain it literally, in table order.
#pragma once

#include "data/Schema.h"
#include "data/SqliteHandle.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

enum class SearchTable {
    Words,  // ci, field ciyu
    Idioms, // cy, field name
};

// The table searched and its field of text.
inline const QString &TableOf(SearchTable table)
{
    return table == SearchTable::Words ? Schema::kWords : Schema::kIdioms;
}
inline const QString &TextFieldOf(SearchTable table)
{
    return table == SearchTable::Words ? Schema::kWord : Schema::kIdiom;
}
// The search of a table given by name, in any case as SQL reads it; none for
// a table that is not searched.
inline std::optional<SearchTable> SearchTableNamed(const QString &table)
{
    for (SearchTable searched : {SearchTable::Words, SearchTable::Idioms}) {
        if (table.compare(TableOf(searched), Qt::CaseInsensitive) == 0)
            return searched;
    }
    return std::nullopt;
}

struct SearchResult {
    // Records whose text matches the pattern "*" + T + "*" under the Jet rules
    // (what "select count(*) ... like '*T*'" counts).
    std::int64_t count = 0;
    // Texts of the counted records that also contain T literally (exact
    // units, case-sensitive), in table order.
    QStringList list;
};

class WordSearch
{
public:
    explicit WordSearch(SearchTable table);

    // Opens data.db (an existing file). Uses the search index when the file
    // has one, else scans.
    bool open(const QString &path);
    QString errorText() const;
    // The engine's result code of a failed open (see SqliteDb::errorCode).
    int errorCode() const { return m_db.errorCode(); }
    bool usesIndex() const { return m_hasIndex; }
    // Scan even when an index exists (for comparing the two).
    void setUseIndex(bool use) { m_useIndex = use; }

    std::optional<std::int64_t> count(const QString &typed);
    // Count and list in one pass.
    std::optional<SearchResult> search(const QString &typed);

    // The record a chosen text stands for: the first, in table order, whose
    // text equals it, else the first that contains it literally. rowid is
    // nullopt when no record holds the text (an empty text included).
    struct Record {
        std::optional<std::int64_t> rowid;
    };
    std::optional<Record> recordOf(const QString &text);

private:
    std::optional<SearchResult> run(const QString &typed, bool wantList);
    std::optional<SearchResult> scan(const QString &typed, bool wantList);
    std::optional<SearchResult> indexed(const QString &typed, bool wantList);
    std::optional<Record> scannedRecord(const QString &text);
    std::optional<Record> indexedRecord(const QString &text);

    // The file's search index as far as searches have read it: the number of
    // postings of every unit, and the postings of each unit a search walked.
    // A unit's postings are read from the file once, not on every search;
    // all is dropped once another connection (the editor's) commits a write.
    struct Posting {
        std::int64_t rowid;
        QString text;
    };
    // Drops what was read if the file changed since; reads the counts.
    bool syncWithFile();
    // The folded unit of the text that the fewest records hold, and their
    // number (0 when some unit is held by none). nullopt when the file fails.
    struct Rarest {
        char16_t unit = 0;
        std::int64_t postings = 0;
    };
    std::optional<Rarest> rarestUnit(QStringView folded);
    // The postings of that unit, in table order; nullptr when the file fails.
    const std::vector<Posting> *postingsOf(const Rarest &rarest);

    SearchTable m_table;
    SqliteDb m_db;
    QString m_error;
    bool m_hasIndex = false;
    bool m_useIndex = true;
    SqliteStatement m_dataVersion;
    SqliteStatement m_readPostings;
    // PRAGMA data_version when the counts were read; nullopt before.
    std::optional<std::int64_t> m_readVersion;
    std::unordered_map<char16_t, std::int64_t> m_counts;
    std::unordered_map<char16_t, std::vector<Posting>> m_postings;
};
