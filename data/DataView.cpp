#include "data/DataView.h"

#include "data/PinyinIndex.h"
#include "data/SearchIndex.h"

#include <QScopeGuard>

#include <algorithm>

namespace
{

// The indexes that a write of one record keeps exact: made before the write,
// applied after it inside its transaction. The pinyin index finds words
// through the containment index, so that one is brought up to date first.
struct IndexUpdates {
    SearchIndexUpdate search;
    PinyinIndexUpdate pinyin;

    IndexUpdates(sqlite3 *db, const QString &table, sqlite3_int64 rowid)
        : search(db, table, rowid), pinyin(db, table, rowid)
    {
    }
    bool apply(sqlite3_int64 rowid, QString *error)
    {
        // The && stops at the first failing update, so the pinyin update is not applied after a
        // failed search update; the message lands in error.
        return search.apply(rowid, error) && pinyin.apply(rowid, error);
    }
};

// Wraps the name in double quotes and doubles any inside it, so a"b becomes "a""b" and any table
// or field name is taken as one identifier.
QString QuoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// BLOB values hold UTF-16LE text and are decoded as such; any other stored type goes through
// QVariant's own conversion.
QString DecodeStored(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return FromUtf16LeBytes(bytes.constData(), int(bytes.size()));
    }
    return value.toString();
}

} // namespace

DataView::DataView() = default;
DataView::~DataView() = default;

bool DataView::setDatabaseName(const QString &path)
{
    // The cached statements and record set belong to the old connection and are all dropped. The
    // pending record source is kept, so the next refresh() reads the same source from the new
    // file.
    m_readField.clear();
    m_dataVersion = SqliteStatement();
    m_query = SqliteStatement();
    m_querySql.clear();
    dropKept();
    m_kind = SourceKind::None;
    m_rowIds.clear();
    m_rows.clear();
    m_columns.clear();
    m_position = -1;
    m_deleted = false;
    m_editMode = EditMode::None;
    m_path = path;
    clearFault();
    QString error;
    if (!m_db.open(path, &error)) {
        failWith(FaultOfSqliteCode(m_db.errorCode()), error);
        // failWith() sets the code to SQLITE_OK, so the connection's code is stored after it.
        m_errorCode = m_db.errorCode();
        return false;
    }
    return true;
}

QString DataView::errorText() const
{
    return m_error;
}

int DataView::errorCode() const
{
    return m_errorCode;
}

bool DataView::isOpen() const
{
    return bool(m_db);
}

bool DataView::failed() const
{
    return m_fault != DatabaseFault::None;
}

DatabaseFault DataView::fault() const
{
    return m_fault;
}

DatabaseFailure DataView::failure() const
{
    return {m_fault, m_error};
}

bool DataView::hasRecordSet() const
{
    return m_kind != SourceKind::None;
}

void DataView::setRecordSource(const QString &tableName)
{
    setRecordSource(tableName, QString(), {});
}

void DataView::setRecordSource(const QString &tableName, const QString &condition,
                               const QVariantList &params)
{
    m_pendingKind = tableName.isEmpty() ? SourceKind::None : SourceKind::Table;
    m_pendingTable = tableName;
    m_pendingSql = condition;
    m_pendingParams = params;
}

void DataView::setRecordSource(const QString &sql, const QVariantList &params)
{
    m_pendingKind = sql.isEmpty() ? SourceKind::None : SourceKind::Query;
    m_pendingTable.clear();
    m_pendingSql = sql;
    m_pendingParams = params;
}

// Records the message of a misuse, such as a move past the end, but leaves the fault untouched, so
// failed() does not report it.
bool DataView::fail(const QString &message) const
{
    m_error = message;
    m_errorCode = SQLITE_OK;
    return false;
}

bool DataView::failWith(DatabaseFault fault, const QString &message) const
{
    // A fault of None is raised to Other, so after failWith() failed() is always true.
    m_fault = fault == DatabaseFault::None ? DatabaseFault::Other : fault;
    m_error = message;
    m_errorCode = SQLITE_OK;
    return false;
}

bool DataView::failFromDb() const
{
    return failFromDb(m_db.errorText());
}

bool DataView::failFromDb(const QString &message) const
{
    const int code = m_db ? sqlite3_extended_errcode(m_db.get()) : SQLITE_ERROR;
    failWith(FaultOfSqliteCode(code), message);
    m_errorCode = code;
    return false;
}

// Stored texts are whole UTF-16 units: half of one means the value was damaged,
// and reading the rest would pass a cut text for the whole.
void DataView::failOddLength(int column) const
{
    failWith(DatabaseFault::Damaged,
             QStringLiteral("The stored text in field %1 of record %2 has an odd number of bytes.")
                 .arg(m_columns[column].name)
                 .arg(m_position + 1));
}

// errorText() keeps the last message: it only means something after a failure.
void DataView::clearFault() const
{
    m_fault = DatabaseFault::None;
}

bool DataView::loadColumns(const QString &table)
{
    m_columns.clear();
    SqliteStatement info;
    if (!info.prepare(m_db.get(), QStringLiteral("SELECT name, type FROM pragma_table_info(?)")))
        return failFromDb();
    info.bindText(1, table);
    int rc;
    while ((rc = info.step()) == SQLITE_ROW) {
        Column column;
        column.name = info.text(0);
        // A column counts as a blob when its declared type contains BLOB in any case; update()
        // writes texts to such a column as UTF-16 bytes.
        column.isBlob = info.text(1).contains(QLatin1String("BLOB"), Qt::CaseInsensitive);
        m_columns.push_back(column);
    }
    if (rc != SQLITE_DONE) {
        m_columns.clear();
        return failFromDb();
    }
    if (m_columns.empty())
        return failWith(DatabaseFault::Incomplete, QStringLiteral("no such table: %1").arg(table));
    return true;
}

bool DataView::refresh()
{
    // Everything from the previous set is cleared first, and m_kind is set only at the end, so a
    // failed refresh leaves hasRecordSet() false and no current record.
    m_editMode = EditMode::None;
    m_readField.clear();
    m_rowIds.clear();
    m_rows.clear();
    m_columns.clear();
    m_kind = SourceKind::None;
    m_wholeTable = false;
    m_position = -1;
    m_deleted = false;
    clearFault();
    // A file that could not be opened before (locked, missing) is tried again.
    if (!m_db && !m_path.isEmpty()) {
        QString error;
        if (!m_db.open(m_path, &error)) {
            failWith(FaultOfSqliteCode(m_db.errorCode()), error);
            m_errorCode = m_db.errorCode();
            return false;
        }
    }
    if (!m_db)
        return failWith(DatabaseFault::Missing, QStringLiteral("The database is not open."));

    SqliteStatement statement;
    if (m_pendingKind == SourceKind::Table) {
        if (!loadColumns(m_pendingTable))
            return false;
        const bool wholeTable = m_pendingSql.isEmpty();
        // The kept row ids are reused only for a whole-table source of the same table whose
        // data_version has not moved since they were read.
        if (wholeTable && m_kept.table == m_pendingTable && keptIsCurrent()) {
            m_rowIds = m_kept.rowIds;
        } else {
            // The version is taken before the scan, so a commit by another connection during it
            // makes the kept ids look stale rather than current.
            const sqlite3_int64 version = dataVersion();
            // Without an ORDER BY the engine may read the row ids from a
            // small index instead of the whole table; they are sorted here.
            QString sql = QStringLiteral("SELECT rowid FROM ") + QuoteIdentifier(m_pendingTable);
            if (!wholeTable)
                sql += QStringLiteral(" WHERE ") + m_pendingSql;
            if (!statement.prepare(m_db.get(), sql))
                return failFromDb();
            for (int i = 0; i < m_pendingParams.size(); ++i)
                statement.bind(i + 1, m_pendingParams.at(i));
            int rc;
            while ((rc = statement.step()) == SQLITE_ROW)
                m_rowIds.push_back(statement.int64(0));
            if (rc != SQLITE_DONE) {
                m_rowIds.clear();
                m_columns.clear();
                return failFromDb();
            }
            std::sort(m_rowIds.begin(), m_rowIds.end());
            if (wholeTable) {
                // Only whole-table sets are kept; dropping first discards the cached field texts
                // of whatever table was kept before.
                dropKept();
                m_kept.table = m_pendingTable;
                m_kept.dataVersion = version;
                m_kept.rowIds = m_rowIds;
            }
        }
        m_wholeTable = wholeTable;
        m_table = m_pendingTable;
    } else if (m_pendingKind == SourceKind::Query) {
        // A page shows record after record through the same query; only its
        // parameters change, so the statement is prepared once. Between
        // refreshes it stays reset, holding no lock.
        if (!m_query || m_querySql != m_pendingSql) {
            m_querySql.clear();
            if (!m_query.prepare(m_db.get(), m_pendingSql))
                return failFromDb();
            m_querySql = m_pendingSql;
        }
        const auto resetQuery = qScopeGuard([this] { m_query.reset(); });
        for (int i = 0; i < m_pendingParams.size(); ++i)
            m_query.bind(i + 1, m_pendingParams.at(i));
        const int columns = sqlite3_column_count(m_query.get());
        for (int c = 0; c < columns; ++c) {
            const auto *name = static_cast<const QChar *>(sqlite3_column_name16(m_query.get(), c));
            m_columns.push_back({name ? QString(name) : QString(), false});
        }
        int rc;
        // All rows are read now, so the set is a snapshot: later changes in the file do not show
        // until the next refresh.
        while ((rc = m_query.step()) == SQLITE_ROW) {
            std::vector<QVariant> row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.push_back(m_query.value(c));
            m_rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) {
            m_rows.clear();
            m_columns.clear();
            return failFromDb();
        }
        m_table.clear();
    } else {
        return failWith(DatabaseFault::Other, QStringLiteral("The view has no record source."));
    }
    m_kind = m_pendingKind;
    m_readField.resize(m_columns.size());
    m_position = recordCount() > 0 ? 0 : -1;
    return true;
}

int DataView::recordCount() const
{
    return m_kind == SourceKind::Table ? int(m_rowIds.size()) : int(m_rows.size());
}

bool DataView::bof() const
{
    // After a delete, m_deleted keeps bof() and eof() false unless the set is empty, though there
    // is no current record. Deleting position 0 of three records leaves two with m_position 0, and
    // moveNext() then shows the record that moved up.
    return recordCount() == 0 || (!m_deleted && m_position < 0);
}

bool DataView::eof() const
{
    return recordCount() == 0 || (!m_deleted && m_position >= recordCount());
}

bool DataView::hasCurrentRecord() const
{
    return m_kind != SourceKind::None && !m_deleted && m_position >= 0 &&
           m_position < recordCount();
}

int DataView::position() const
{
    return hasCurrentRecord() ? m_position : -1;
}

void DataView::setPosition(int position)
{
    // A move abandons any edit or add begun without writing it; the pending values stay, but
    // field() ignores them once the mode is None.
    m_editMode = EditMode::None;
    m_deleted = false;
    m_position = position;
}

bool DataView::moveTo(int position)
{
    if (position < 0 || position >= recordCount())
        return fail(QStringLiteral("No such record."));
    setPosition(position);
    return true;
}

bool DataView::moveFirst()
{
    if (recordCount() == 0)
        return fail(QStringLiteral("No current record."));
    setPosition(0);
    return true;
}

bool DataView::moveLast()
{
    if (recordCount() == 0)
        return fail(QStringLiteral("No current record."));
    setPosition(recordCount() - 1);
    return true;
}

bool DataView::moveNext()
{
    if (eof())
        return fail(QStringLiteral("No current record."));
    // After a delete the following record has moved up into the old place.
    setPosition(m_deleted ? m_position : m_position + 1);
    return true;
}

bool DataView::movePrevious()
{
    if (bof())
        return fail(QStringLiteral("No current record."));
    setPosition(m_position - 1);
    return true;
}

bool DataView::noMatch() const
{
    return m_noMatch;
}

bool DataView::findFirst(const QString &field, const QString &text)
{
    return findFrom(0, field, text);
}

bool DataView::findNext(const QString &field, const QString &text)
{
    int start;
    // After a delete, the record that moved up into m_position has not been searched yet, so the
    // search starts there; before the first record it starts at 0.
    if (m_deleted)
        start = m_position;
    else if (m_position < 0)
        start = 0;
    else
        start = m_position + 1;
    return findFrom(start, field, text);
}

bool DataView::findFrom(int start, const QString &field, const QString &text)
{
    // A false return with failed() false means no record from start on matched.
    m_noMatch = true;
    clearFault();
    const int column = columnIndex(field);
    if (m_kind == SourceKind::None)
        return failWith(DatabaseFault::Other, QStringLiteral("The view has no record set."));
    if (column < 0)
        return failWith(DatabaseFault::Incomplete, QStringLiteral("No such field: %1").arg(field));
    const int count = recordCount();
    if (start >= count)
        return false;
    // A needle holding half a surrogate pair can match inside a pair of the
    // stored text, which no comparison of encoded bytes sees.
    const bool byUnits = HasLoneSurrogate(text);

    // The kept index serves only a whole-table set of a text column whose kept copy is of this
    // table, the same size and still current. When findInKept() cannot read the field, the search
    // falls through to SQL.
    if (m_kind == SourceKind::Table && m_wholeTable && !m_columns[column].isBlob &&
        m_kept.table == m_table && m_kept.rowIds.size() == m_rowIds.size() && keptIsCurrent()) {
        if (const auto found = findInKept(start, column, text)) {
            if (*found >= 0) {
                setPosition(*found);
                m_noMatch = false;
                return true;
            }
            return false;
        }
    }

    if (m_kind == SourceKind::Table && !m_columns[column].isBlob && !byUnits) {
        // instr() compares the bound bytes exactly, so any text is taken
        // literally; a lone surrogate is left to the comparison of units below.
        SqliteStatement find;
        // Finds rows at or past the start rowid that contain the text, in rowid order. Rows
        // outside m_rowIds are skipped. With m_rowIds {3, 7, 9} and start 1 the bound is 7, and if
        // the engine returns 8 then 9, position 2 is chosen.
        const QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= ? AND instr(%2, ?) "
                                           "> 0 ORDER BY rowid")
                                .arg(QuoteIdentifier(m_table), QuoteIdentifier(field));
        if (!find.prepare(m_db.get(), sql))
            return failFromDb();
        find.bindInt64(1, m_rowIds[start]);
        find.bindText(2, text);
        const auto begin = m_rowIds.begin() + start;
        int rc;
        while ((rc = find.step()) == SQLITE_ROW) {
            const auto it = std::lower_bound(begin, m_rowIds.end(), find.int64(0));
            if (it != m_rowIds.end() && *it == find.int64(0)) {
                setPosition(int(it - m_rowIds.begin()));
                m_noMatch = false;
                return true;
            }
        }
        if (rc != SQLITE_DONE)
            return failFromDb();
        return false;
    }

    // The remaining cases are blob columns, needles with a lone surrogate and query sets, which
    // are compared as QString units, record by record.
    for (int i = start; i < count; ++i) {
        std::optional<QString> value;
        if (m_kind == SourceKind::Table) {
            // readTableField() reads the record at m_position, so the position is moved to i for
            // the read and put back, leaving the cursor where it was until a match.
            const int saved = m_position;
            const bool savedDeleted = m_deleted;
            m_position = i;
            m_deleted = false;
            value = readTableField(column);
            m_position = saved;
            m_deleted = savedDeleted;
            // A read error ends the search with its fault set, not as a plain no-match.
            if (failed())
                return false;
        } else {
            const QVariant &stored = m_rows[i][column];
            if (stored.isValid())
                value = DecodeStored(stored);
        }
        // A record without a value never matches; the empty text matches the first record that has
        // one.
        if (value && value->contains(text)) {
            setPosition(i);
            m_noMatch = false;
            return true;
        }
    }
    return false;
}

sqlite3_int64 DataView::dataVersion() const
{
    if (!m_dataVersion && !m_dataVersion.prepare(m_db.get(), QStringLiteral("PRAGMA data_version")))
        return -1;
    // The statement is prepared once and reset after each step so it holds no read lock. It gives
    // -1 when it cannot run, and keptIsCurrent() wants the kept version >= 0, so a failed read
    // never counts as current.
    const sqlite3_int64 version = m_dataVersion.step() == SQLITE_ROW ? m_dataVersion.int64(0) : -1;
    m_dataVersion.reset();
    return version;
}

bool DataView::keptIsCurrent() const
{
    return m_kept.dataVersion >= 0 && dataVersion() == m_kept.dataVersion;
}

void DataView::dropKept()
{
    m_kept = KeptTable();
}

// The position of the first record from `start` on whose field contains
// `text`, -1 if none; nullopt when the field could not be read.
std::optional<int> DataView::findInKept(int start, int column, const QString &text)
{
    // The first search of a column reads the whole column once: texts[i] is the value of the
    // record at kept position i, or nullopt for a null value.
    auto kept = m_kept.fields.find(column);
    if (kept == m_kept.fields.end()) {
        SqliteStatement read;
        if (!read.prepare(m_db.get(), QStringLiteral("SELECT rowid, %1 FROM %2")
                                          .arg(QuoteIdentifier(m_columns[column].name),
                                               QuoteIdentifier(m_table))))
            return std::nullopt;
        KeptField field;
        field.texts.resize(m_kept.rowIds.size());
        std::vector<char16_t> units;
        int rc;
        while ((rc = read.step()) == SQLITE_ROW) {
            const auto it =
                std::lower_bound(m_kept.rowIds.begin(), m_kept.rowIds.end(), read.int64(0));
            // Rows not among the kept row ids, such as ones added since those ids were read, are
            // left out.
            if (it == m_kept.rowIds.end() || *it != read.int64(0) || read.isNull(1))
                continue;
            const int position = int(it - m_kept.rowIds.begin());
            field.texts[position] = read.text(1);
        }
        // Nothing is stored for the column on a failure, so the next search reads it again.
        if (rc != SQLITE_DONE)
            return std::nullopt;
        for (int position = 0; position < int(field.texts.size()); ++position) {
            if (!field.texts[position])
                continue;
            units.assign(field.texts[position]->utf16(),
                         field.texts[position]->utf16() + field.texts[position]->size());
            // Each distinct unit of a text adds its position once, and positions are visited in
            // rising order, so every list in positions is sorted, which the lower_bound below
            // relies on.
            std::sort(units.begin(), units.end());
            units.erase(std::unique(units.begin(), units.end()), units.end());
            for (char16_t unit : units)
                field.positions[unit].push_back(position);
        }
        kept = m_kept.fields.emplace(column, std::move(field)).first;
    }
    const KeptField &field = kept->second;
    const int count = int(field.texts.size());

    if (text.isEmpty()) {
        for (int position = start; position < count; ++position) {
            if (field.texts[position])
                return position;
        }
        return -1;
    }
    // Only records holding every unit of the text can contain it: walk those
    // holding its rarest unit.
    const std::vector<int> *fewest = nullptr;
    // For "ab", with 'a' at positions {0, 2, 5} and 'b' at {2}, the walk uses {2}, and from start
    // 1 only position 2 is checked. A unit found in no record means no match at all.
    for (QChar c : text) {
        const auto it = field.positions.find(c.unicode());
        if (it == field.positions.end())
            return -1;
        if (!fewest || it->second.size() < fewest->size())
            fewest = &it->second;
    }
    for (auto it = std::lower_bound(fewest->begin(), fewest->end(), start); it != fewest->end();
         ++it) {
        if (field.texts[*it]->contains(text))
            return *it;
    }
    return -1;
}

QStringList DataView::fieldNames() const
{
    QStringList names;
    for (const Column &column : m_columns)
        names << column.name;
    return names;
}

int DataView::columnIndex(const QString &name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

std::optional<QString> DataView::field(const QString &name) const
{
    return field(columnIndex(name));
}

std::optional<QString> DataView::field(int ordinal) const
{
    // The fault is cleared first, so failed() right after a read tells about that read alone; an
    // unknown field or no current record gives nullopt with no fault.
    clearFault();
    if (ordinal < 0 || ordinal >= int(m_columns.size()))
        return std::nullopt;
    // While editing or adding, a value set with setField() is read back before the stored one; a
    // value set to null or invalid reads as no value.
    if (m_editMode != EditMode::None && m_pending[ordinal]) {
        const QVariant &value = *m_pending[ordinal];
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return value.typeId() == QMetaType::QByteArray ? DecodeStored(value) : value.toString();
    }
    if (m_editMode == EditMode::Add)
        return std::nullopt;
    if (!hasCurrentRecord())
        return std::nullopt;
    if (m_kind == SourceKind::Table)
        return readTableField(ordinal);
    const QVariant &stored = m_rows[m_position][ordinal];
    if (!stored.isValid())
        return std::nullopt;
    if (stored.typeId() == QMetaType::QByteArray && stored.toByteArray().size() % 2 != 0) {
        failOddLength(ordinal);
        return std::nullopt;
    }
    return DecodeStored(stored);
}

std::optional<QString> DataView::readTableField(int column) const
{
    // Keeps one statement per column, prepared on first use and kept in m_readField until the next
    // refresh or reopen.
    SqliteStatement &read = m_readField[column];
    if (!read && !read.prepare(m_db.get(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                               .arg(QuoteIdentifier(m_columns[column].name),
                                                    QuoteIdentifier(m_table)))) {
        failFromDb();
        return std::nullopt;
    }
    read.bindInt64(1, m_rowIds[m_position]);
    std::optional<QString> result;
    // A record another connection deleted since the refresh has no value; any
    // other outcome than a row or none is the file's failure.
    const int rc = read.step();
    if (rc == SQLITE_ROW && !read.isNull(0)) {
        // BLOB values are read as UTF-16LE, matching how update() writes texts to blob columns;
        // other types come back through text().
        if (sqlite3_column_type(read.get(), 0) == SQLITE_BLOB) {
            const int bytes = sqlite3_column_bytes(read.get(), 0);
            if (bytes % 2 == 0)
                result = FromUtf16LeBytes(sqlite3_column_blob(read.get(), 0), bytes);
            else
                failOddLength(column);
        } else {
            result = read.text(0);
        }
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        failFromDb();
    }
    read.reset();
    return result;
}

bool DataView::edit()
{
    if (m_kind != SourceKind::Table)
        return fail(QStringLiteral("The record set cannot be changed."));
    if (!hasCurrentRecord())
        return fail(QStringLiteral("No current record."));
    m_editMode = EditMode::Edit;
    // One slot per column; nullopt means the field stays as stored.
    m_pending.assign(m_columns.size(), std::nullopt);
    return true;
}

bool DataView::addNew()
{
    if (m_kind != SourceKind::Table)
        return fail(QStringLiteral("The record set cannot be changed."));
    m_editMode = EditMode::Add;
    m_pending.assign(m_columns.size(), std::nullopt);
    return true;
}

bool DataView::setField(const QString &name, const QVariant &value)
{
    if (m_editMode == EditMode::None)
        return fail(QStringLiteral("Update without edit or add."));
    const int column = columnIndex(name);
    if (column < 0)
        return fail(QStringLiteral("No such field: %1").arg(name));
    m_pending[column] = value;
    return true;
}

void DataView::cancelUpdate()
{
    m_editMode = EditMode::None;
    m_pending.clear();
}

bool DataView::update()
{
    clearFault();
    if (m_editMode == EditMode::None)
        return fail(QStringLiteral("Update without edit or add."));
    if (m_editMode == EditMode::Edit && !hasCurrentRecord())
        return fail(QStringLiteral("No current record."));

    QStringList names;
    std::vector<int> columns;
    for (size_t i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i]) {
            names << QuoteIdentifier(m_columns[i].name);
            columns.push_back(int(i));
        }
    }
    QString sql;
    if (m_editMode == EditMode::Edit) {
        if (columns.empty()) {
            cancelUpdate();
            return true;
        }
        // With fields b and c set, this gives UPDATE "t" SET "b" = ?, "c" = ? WHERE rowid = ?, and
        // the rowid is bound at index 3.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(QuoteIdentifier(m_table), names.join(QStringLiteral(" = ?, ")));
    } else if (columns.empty()) {
        // An add with no field set still inserts a record, with every column at its default.
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(m_table));
    } else {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QuoteIdentifier(m_table), names.join(u','),
                       QStringList(columns.size(), QStringLiteral("?")).join(u','));
    }

    SqliteStatement write;
    if (!write.prepare(m_db.get(), sql))
        return failFromDb();
    int index = 1;
    for (int column : columns) {
        const QVariant &value = *m_pending[column];
        // A QString for a blob column is written as UTF-16 bytes, the form readTableField()
        // decodes; any other pairing is bound as it is.
        const bool ok = m_columns[column].isBlob && value.typeId() == QMetaType::QString
                            ? write.bindUtf16Blob(index, value.toString())
                            : write.bind(index, value);
        if (!ok)
            return failFromDb();
        ++index;
    }
    if (m_editMode == EditMode::Edit)
        write.bindInt64(index, m_rowIds[m_position]);

    // The transaction opens before the index updates are made, so they capture the indexes inside
    // it before the write; the write, both index updates and the commit form one step.
    SqliteTransaction transaction(m_db);
    if (!transaction.isActive())
        return failFromDb();
    const sqlite3_int64 changed = m_editMode == EditMode::Edit ? m_rowIds[m_position] : 0;
    IndexUpdates indexes(m_db.get(), m_table, changed);
    if (write.step() != SQLITE_DONE)
        return failFromDb();
    // No changed row means the record is gone from the table; this goes through fail(), so
    // failed() stays false.
    if (m_editMode == EditMode::Edit && sqlite3_changes(m_db.get()) != 1)
        return fail(QStringLiteral("The record no longer exists."));
    const sqlite3_int64 added = sqlite3_last_insert_rowid(m_db.get());
    write.reset();
    QString error;
    // For an edit the index updates use its rowid; for an add they use the rowid the insert just
    // gave.
    if (!indexes.apply(changed ? changed : added, &error) || !transaction.commit(&error))
        return failFromDb(error);
    // The added record's rowid goes to the end of the set, and the position does not move to it.
    if (m_editMode == EditMode::Add)
        m_rowIds.push_back(added);
    cancelUpdate();
    dropKept();
    return true;
}

bool DataView::remove()
{
    clearFault();
    if (m_kind != SourceKind::Table)
        return fail(QStringLiteral("The record set cannot be changed."));
    if (!hasCurrentRecord())
        return fail(QStringLiteral("No current record."));
    cancelUpdate();
    SqliteStatement erase;
    if (!erase.prepare(
            m_db.get(),
            QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(m_table))))
        return failFromDb();
    const sqlite3_int64 rowid = m_rowIds[m_position];
    erase.bindInt64(1, rowid);
    SqliteTransaction transaction(m_db);
    if (!transaction.isActive())
        return failFromDb();
    IndexUpdates indexes(m_db.get(), m_table, rowid);
    if (erase.step() != SQLITE_DONE)
        return failFromDb();
    erase.reset();
    QString error;
    if (!indexes.apply(rowid, &error) || !transaction.commit(&error))
        return failFromDb(error);
    // The following record moves up into m_position, and m_deleted marks that there is no current
    // record until the next move.
    m_rowIds.erase(m_rowIds.begin() + m_position);
    m_deleted = true;
    dropKept();
    return true;
}
