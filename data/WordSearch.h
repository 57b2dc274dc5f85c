// The word and idiom searches: the Jet count query for the typed text, the
// list of records that contain it literally, in table order.
#pragma once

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

    // The file's search index, held in memory: a search walks one unit's
    // postings without a query per row. Read on first use and read again once
    // another connection (the editor's) has committed a write to the file.
    struct Postings {
        QString texts;                    // every indexed text, one after another
        std::vector<std::uint32_t> ends;  // slot i: texts[ends[i - 1], ends[i])
        std::vector<std::int64_t> rowids; // slot → the record's rowid
        // folded unit → slots of the records that hold it, in table order
        std::unordered_map<char16_t, std::vector<std::uint32_t>> byUnit;

        QStringView text(std::uint32_t slot) const
        {
            const std::uint32_t begin = slot == 0 ? 0 : ends[slot - 1];
            return QStringView(texts).sliced(begin, ends[slot] - begin);
        }
    };
    bool loadPostings();
    // The slots of the folded unit of the text that the fewest records hold;
    // empty when some unit is held by none.
    const std::vector<std::uint32_t> &rarestSlots(QStringView folded) const;

    SearchTable m_table;
    SqliteDb m_db;
    QString m_error;
    bool m_hasIndex = false;
    bool m_useIndex = true;
    SqliteStatement m_dataVersion;
    Postings m_postings;
    bool m_inMemory = false; // false: the row ids are too sparse to hold, so scan
    // PRAGMA data_version when m_postings was read; nullopt before the first read.
    std::optional<std::int64_t> m_postingsVersion;
};
