// Containment index for the word (ci.ciyu) and idiom (cy.name) searches.
//
// A search asks for every record whose text contains the typed text T (after
// case folding, for the Jet count) and lists those that contain it literally.
// A plain scan reads the whole table for every search. Instead, for each table
// we keep a posting table
//     <table>_search(ch INTEGER, rid INTEGER, word TEXT, PRIMARY KEY(ch, rid))
// with one row per distinct case-folded UTF-16 unit `ch` of each record's text,
// the record's row id and a copy of its text, and a table
//     search_counts(tab TEXT, ch INTEGER, n INTEGER, PRIMARY KEY(tab, ch))
// with the number of postings of each unit. A record can only contain T if its
// postings hold every folded unit of T, so a search walks the postings of T's
// rarest unit (in row-id order, with the text alongside) and checks each
// candidate with the same matcher as the scan. WordSearch reads a table's
// postings into memory once and again after each write to the file. Texts
// that hold pattern characters (* ? # [) do not reduce to containment and fall
// back to the scan; a lone "]" is a plain character.
#pragma once

#include <QString>

#include <sqlite3.h>

#include <optional>

// (Re)creates the search tables of ci and cy from their current content, in
// one transaction. Call after filling ci or cy in bulk.
bool BuildSearchIndexes(sqlite3 *db, QString *error);

// Keeps the index exact across a write of one record, so that the indexed
// search and the scan never disagree: make it before the write (it reads the
// record's searched text), then call apply() after the write, inside the same
// transaction. A table without an index (zi, bs, or a file built without one)
// needs nothing and apply() does nothing.
class SearchIndexUpdate
{
public:
    // rowid: the record to be changed or deleted; 0 for a record yet to be added.
    SearchIndexUpdate(sqlite3 *db, const QString &table, sqlite3_int64 rowid);

    // rowid: the record as it now stands (the added one's new row id).
    bool apply(sqlite3_int64 rowid, QString *error);

private:
    std::optional<QString> readText(sqlite3_int64 rowid, bool *ok) const;

    sqlite3 *m_db = nullptr;
    QString m_table;
    QString m_field;
    bool m_indexed = false;
    bool m_readFailed = false;
    std::optional<QString> m_before;
};
