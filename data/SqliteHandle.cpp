#include "data/SqliteHandle.h"

#include "data/JetPattern.h"

#include <QtEndian>

bool SqliteStatement::prepare(sqlite3 *db, const QString &sql)
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    return sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) ==
               SQLITE_OK &&
           m_statement != nullptr;
}

void SqliteStatement::reset()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
}

bool SqliteStatement::bind(int index, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(m_statement, index) == SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(m_statement, index, bytes.constData(), quint64(bytes.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return bindInt64(index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(m_statement, index, value.toDouble()) == SQLITE_OK;
    default:
        return bindText(index, value.toString());
    }
}

bool SqliteStatement::bindText(int index, const QString &text)
{
    return sqlite3_bind_text16(m_statement, index, text.utf16(), int(text.size() * 2),
                               SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqliteStatement::bindUtf16Blob(int index, const QString &units)
{
    const QByteArray bytes = Utf16LeBytes(units);
    return sqlite3_bind_blob64(m_statement, index, bytes.constData(), quint64(bytes.size()),
                               SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqliteStatement::bindInt64(int index, sqlite3_int64 value)
{
    return sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK;
}

int SqliteStatement::step()
{
    return m_statement ? sqlite3_step(m_statement) : SQLITE_MISUSE;
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB: {
        const void *data = sqlite3_column_blob(m_statement, column);
        const int size = sqlite3_column_bytes(m_statement, column);
        return QVariant(QByteArray(static_cast<const char *>(data), data ? size : 0));
    }
    default:
        return QVariant(text(column));
    }
}

QString SqliteStatement::text(int column) const
{
    const void *data = sqlite3_column_text16(m_statement, column);
    const int bytes = sqlite3_column_bytes16(m_statement, column);
    if (!data)
        return {};
    return QString(static_cast<const QChar *>(data), bytes / 2);
}

bool SqliteDb::open(const QString &path, QString *error, OpenMode mode)
{
    close();
    const QByteArray name = path.toUtf8();
    sqlite3 *db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error =
                db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return false;
    }
    // Several views share the file, and another program may hold it for a
    // moment: a writer (or a reader, during another's commit) waits up to two
    // seconds before it gives up as busy.
    sqlite3_busy_timeout(db, 2000);
    // The engine opens lazily: a file that is no database, or one locked
    // against reading, would only fail at the first query. Reading the schema
    // here reports it where the file is opened.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        !RegisterJetLike(db)) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return false;
    }
    // A confirmed edit must survive a crash or a power cut. The rollback
    // journal keeps every write atomic (a killed writer leaves a journal that
    // the next opener plays back) and needs no side files for mere reading,
    // so the dictionary still reads from a folder it may not write to.
    // EXTRA syncs the journal and the file, and also the folder after the
    // journal is deleted: that deletion is what commits, and a deletion lost
    // to a power cut would bring the journal back and undo the edit. Edits
    // come one click at a time, so the few syncs per commit cost nothing
    // anyone notices. A file brought in WAL mode that cannot be switched now
    // stays in WAL, which with EXTRA is just as safe.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA", nullptr, nullptr,
                 nullptr);
    m_db = db;
    return true;
}

void SqliteDb::close()
{
    sqlite3_close_v2(std::exchange(m_db, nullptr));
}

bool SqliteDb::exec(const char *sql)
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDb::exec(const QString &sql)
{
    return exec(sql.toUtf8().constData());
}

SqliteTransaction::SqliteTransaction(SqliteDb &db) : m_db(db)
{
    m_active = m_db.exec("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_active)
        m_db.exec("ROLLBACK");
}

bool SqliteTransaction::commit(QString *error)
{
    if (!m_active) {
        if (error)
            *error = m_db.errorText();
        return false;
    }
    if (m_db.exec("COMMIT")) {
        m_active = false;
        return true;
    }
    if (error)
        *error = m_db.errorText();
    return false; // the destructor rolls back
}

QString SqliteDb::errorText() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

QByteArray Utf16LeBytes(const QString &units)
{
    QByteArray bytes(units.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(units.utf16(), units.size(), bytes.data());
    return bytes;
}

QString FromUtf16LeBytes(const void *data, int size)
{
    if (!data || size < 2)
        return QString();
    QString units(size / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(data, size / 2, units.data());
    return units;
}
