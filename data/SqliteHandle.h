// Small owners for SQLite connections and statements, and the few conversions
// between SQLite values and Qt types that every data class needs.
#pragma once

#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <optional>
#include <utility>

class SqliteStatement
{
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt *statement) : m_statement(statement) {}
    ~SqliteStatement() { sqlite3_finalize(m_statement); }
    SqliteStatement(SqliteStatement &&other) noexcept
        : m_statement(std::exchange(other.m_statement, nullptr))
    {
    }
    SqliteStatement &operator=(SqliteStatement &&other) noexcept
    {
        std::swap(m_statement, other.m_statement);
        return *this;
    }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    sqlite3_stmt *get() const { return m_statement; }
    explicit operator bool() const { return m_statement != nullptr; }

    // Prepares `sql`; on failure the statement stays empty and false comes back.
    bool prepare(sqlite3 *db, const QString &sql);
    // Resets and clears the bindings, so a kept statement holds no read lock.
    void reset();

    bool bind(int index, const QVariant &value);
    bool bindText(int index, const QString &text);
    bool bindUtf16Blob(int index, const QString &units);
    bool bindInt64(int index, sqlite3_int64 value);

    // sqlite3_step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();

    // NULL → an invalid QVariant; BLOB → QByteArray; TEXT → QString;
    // INTEGER → qint64; REAL → double.
    QVariant value(int column) const;
    QString text(int column) const;
    sqlite3_int64 int64(int column) const { return sqlite3_column_int64(m_statement, column); }
    bool isNull(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

class SqliteDb
{
public:
    SqliteDb() = default;
    ~SqliteDb() { sqlite3_close_v2(m_db); }
    SqliteDb(SqliteDb &&other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}
    SqliteDb &operator=(SqliteDb &&other) noexcept
    {
        std::swap(m_db, other.m_db);
        return *this;
    }
    SqliteDb(const SqliteDb &) = delete;
    SqliteDb &operator=(const SqliteDb &) = delete;

    sqlite3 *get() const { return m_db; }
    explicit operator bool() const { return m_db != nullptr; }

    enum class OpenMode {
        Existing, // the file must exist
        Create,   // an absent file is created empty
    };

    // Opens a database file for reading and writing, with jet_like
    // registered. On failure (no such file, not a database, locked) the handle
    // stays empty, *error holds the engine's message and errorCode() its code.
    bool open(const QString &path, QString *error, OpenMode mode = OpenMode::Existing);
    // Closes the connection (once the last statement on it is finalized).
    void close();

    // Runs statements that take no parameters (BEGIN, COMMIT ...).
    bool exec(const char *sql);
    bool exec(const QString &sql);
    QString errorText() const;
    // The engine's result code for the last failure, that of a failed open included.
    int errorCode() const;

private:
    sqlite3 *m_db = nullptr;
    int m_openFailure = SQLITE_OK;
};

// A write transaction that rolls back unless committed: every way out of a
// failed write leaves the file as it was.
class SqliteTransaction
{
public:
    // BEGIN IMMEDIATE: takes the write lock at once, so a busy file fails here
    // rather than halfway through the writes.
    explicit SqliteTransaction(SqliteDb &db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    // False when BEGIN failed; the engine's message is then the db's errorText().
    bool isActive() const { return m_active; }
    // On failure the transaction is rolled back and *error holds the reason.
    bool commit(QString *error);

private:
    SqliteDb &m_db;
    bool m_active = false;
};

// Whether the file holds a table of this name; nullopt when its schema
// cannot be read.
std::optional<bool> HasTable(sqlite3 *db, const QString &name);

// Text as it is bound to and read from SQLite: UTF-8 that we convert
// ourselves, so the engine takes no leading U+FEFF for a byte-order mark and
// fuses no lone surrogate with the unit after it. A lone surrogate is written
// as the three bytes of its own value, so every QString comes back unit for
// unit; bytes that are no such sequence read as U+FFFD.
QByteArray StoredUtf8(QStringView text);
QString FromStoredUtf8(const char *data, qsizetype size);
// Half a surrogate pair without its other half; text without one is written
// as standard UTF-8.
bool HasLoneSurrogate(QStringView text);

// The units of a QString as UTF-16LE bytes, and back (an odd last byte is dropped).
QByteArray Utf16LeBytes(const QString &units);
QString FromUtf16LeBytes(const void *data, int size);
