// A data view: one connection to data.db, a record source, its record set and
// a current record, with the navigation and editing that the windows rely on.
#pragma once

#include "data/DatabaseFault.h"
#include "data/SqliteHandle.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

// Three kinds of source:
//  - a table name: the record set is the table's row ids in row-id order
//    (table order); fields are read on demand, so refreshing even the largest
//    table costs one pass over its row ids;
//  - a table with a condition (SQL written by the program, user text bound to
//    its parameters): the matching row ids, read and edited like a table;
//  - a query (SQL written by the program with bound parameters): its rows are
//    read whole at refresh, so no statement stays open between calls and the
//    other views on the same file can still write; such a set is read-only.
// The source takes effect at the next refresh().
//
// A view keeps what it read of a whole table (its row ids and, once a find
// has run on a field, that field's texts with a map from each UTF-16 unit to
// the records holding it) for as long as the file is unchanged: SQLite's
// data_version tells of every change another connection commits, and the
// view's own writes drop what it kept. A refresh or find on unchanged data
// thus gives what re-reading would give, without reading the table again.
//
// Every view opens its own connection with the function jet_like(text,
// pattern) registered, so conditions can use the Jet pattern rules with the
// pattern bound as a parameter. User text never becomes SQL text.
//
// Positions: before the first record (bof), on a record, or past the last one
// (eof). An empty set is at bof and eof at once. After remove() there is no
// current record until the next move; moveNext() then reaches the record that
// followed the deleted one.
//
// A file that cannot serve a request (locked by another program, damaged, a
// table gone) is a failure, never an empty answer: failed() tells it apart
// from a find without a match or a field without a value.
class DataView
{
public:
    DataView();
    ~DataView();
    DataView(const DataView &) = delete;
    DataView &operator=(const DataView &) = delete;

    // Opens an existing file for reading and writing (never creates one).
    // On failure the view stays closed and errorText() holds the engine's
    // message; the view stays bound to the path, and the next refresh() tries
    // to open it again (a lock released, the file put back).
    bool setDatabaseName(const QString &path);
    QString errorText() const;
    // The engine's extended result code of the last failure that came from
    // the engine (SQLITE_BUSY, SQLITE_READONLY, SQLITE_FULL ...), so a caller
    // can name the cause; SQLITE_OK when the last failure was the view's own
    // (no current record, no such field ...).
    int errorCode() const;
    bool isOpen() const;

    // True when the last open, refresh, find, field read or write could not be
    // carried out: the file failed (fault() says how) or the view had no
    // record set to search. Finding nothing or reading a NULL is no failure.
    bool failed() const;
    DatabaseFault fault() const;
    // The failure as a window reports it: the cause and errorText().
    DatabaseFailure failure() const;
    // A refresh has given the view a record set.
    bool hasRecordSet() const;

    void setRecordSource(const QString &tableName);
    void setRecordSource(const QString &tableName, const QString &condition,
                         const QVariantList &params);
    void setRecordSource(const QString &sql, const QVariantList &params);

    // Re-runs the source; the first record becomes current (none if empty).
    // A view whose source is empty has no record set and refresh() fails.
    bool refresh();

    // Containment: the field's text holds `text` as an exact run of units.
    // A find that fails or finds nothing sets noMatch() and leaves the current
    // record where it was; only failed() tells the two apart.
    bool findFirst(const QString &field, const QString &text);
    bool findNext(const QString &field, const QString &text);
    bool noMatch() const;

    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool bof() const;
    bool eof() const;
    bool hasCurrentRecord() const;

    // The number of records in the set (always exact).
    int recordCount() const;
    // The position of the current record, from 0; -1 when there is none.
    int position() const;
    // Makes the record at `position` current; fails outside the set.
    bool moveTo(int position);

    QStringList fieldNames() const;
    // nullopt when there is no current record, no such field, the value is
    // NULL or the read failed (then failed() is true). BLOBs come back as their
    // UTF-16LE units, unit for unit; numbers as their decimal text.
    std::optional<QString> field(const QString &name) const;
    std::optional<QString> field(int ordinal) const;

    // Editing (table sources only): edit() or addNew(), setField() for each
    // changed field, then update() writes them in one transaction. A QString
    // set on a BLOB column is stored as its UTF-16LE units. After an added
    // record is written it joins the end of the set and the current record
    // stays the one that was current before addNew().
    bool edit();
    bool addNew();
    bool setField(const QString &name, const QVariant &value);
    bool update();
    void cancelUpdate();
    // Deletes the current record in a transaction.
    bool remove();

private:
    struct Column {
        QString name;
        bool isBlob = false;
    };
    enum class SourceKind { None, Table, Query };
    enum class EditMode { None, Edit, Add };

    bool fail(const QString &message) const;
    bool failWith(DatabaseFault fault, const QString &message) const;
    bool failFromDb() const;
    bool failFromDb(const QString &message) const;
    void clearFault() const;
    void failOddLength(int column) const;
    bool loadColumns(const QString &table);
    int columnIndex(const QString &name) const;
    std::optional<QString> readTableField(int column) const;
    bool findFrom(int start, const QString &field, const QString &text);
    std::optional<int> findInKept(int start, int column, const QString &text);
    void setPosition(int position);
    sqlite3_int64 dataVersion() const;
    bool keptIsCurrent() const;
    void dropKept();

    // A field of the kept table: its texts in row-id order (nullopt for NULL)
    // and, per UTF-16 unit, the ascending positions of the texts holding it.
    struct KeptField {
        std::vector<std::optional<QString>> texts;
        std::unordered_map<char16_t, std::vector<int>> positions;
    };
    struct KeptTable {
        QString table;
        sqlite3_int64 dataVersion = -1;
        std::vector<std::int64_t> rowIds;
        std::map<int, KeptField> fields;
    };

    SqliteDb m_db;
    QString m_path;
    // Reads are const; what they leave behind is the view's last outcome.
    mutable QString m_error;
    mutable int m_errorCode = SQLITE_OK;
    mutable DatabaseFault m_fault = DatabaseFault::None;
    mutable SqliteStatement m_dataVersion;
    SqliteStatement m_query; // the last query source, prepared
    QString m_querySql;
    KeptTable m_kept;

    SourceKind m_pendingKind = SourceKind::None;
    QString m_pendingTable;
    QString m_pendingSql;
    QVariantList m_pendingParams;

    SourceKind m_kind = SourceKind::None;
    QString m_table;
    bool m_wholeTable = false; // a table source without a condition
    std::vector<Column> m_columns;
    std::vector<std::int64_t> m_rowIds;               // table sources
    std::vector<std::vector<QVariant>> m_rows;        // query sources
    mutable std::vector<SqliteStatement> m_readField; // per column, prepared on demand

    int m_position = -1; // -1 = bof, recordCount() = eof
    bool m_deleted = false;
    bool m_noMatch = false;

    EditMode m_editMode = EditMode::None;
    std::vector<std::optional<QVariant>> m_pending; // per column
};
