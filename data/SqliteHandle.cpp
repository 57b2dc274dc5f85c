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
    const QByteArray utf8 = StoredUtf8(text);
    return sqlite3_bind_text64(m_statement, index, utf8.constData(), quint64(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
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
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return FromStoredUtf8(data, sqlite3_column_bytes(m_statement, column));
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
        m_openFailure = db ? sqlite3_errcode(db) : rc;
        sqlite3_close_v2(db);
        return false;
    }
    // The engine opens lazily: a file that is no database, or one locked
    // against reading, would only fail at the first query. Reading the schema
    // here reports it where the file is opened. The wait for a lock is short:
    // a writer's commit takes milliseconds, while a lock held for long would
    // only freeze whoever opens (a window at its start) before the same report.
    sqlite3_busy_timeout(db, 100);
    const bool readable = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                                       nullptr) == SQLITE_OK &&
                          RegisterJetLike(db);
    if (!readable) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        m_openFailure = sqlite3_errcode(db);
        sqlite3_close_v2(db);
        return false;
    }
    // Several views share the file, and another program may hold it for a
    // moment: a writer (or a reader, during another's commit) waits up to two
    // seconds before it gives up as busy.
    sqlite3_busy_timeout(db, 2000);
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
    m_openFailure = SQLITE_OK;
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

int SqliteDb::errorCode() const
{
    return m_db ? sqlite3_extended_errcode(m_db) : m_openFailure;
}

std::optional<bool> HasTable(sqlite3 *db, const QString &name)
{
    SqliteStatement probe;
    if (!probe.prepare(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                          "AND name = ?")))
        return std::nullopt;
    probe.bindText(1, name);
    if (probe.step() != SQLITE_ROW)
        return std::nullopt;
    return probe.int64(0) > 0;
}

QByteArray StoredUtf8(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xc0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            bytes += char(0xe0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3f));
            bytes += char(0x80 | (c & 0x3f));
        } else {
            bytes += char(0xf0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3f));
            bytes += char(0x80 | ((c >> 6) & 0x3f));
            bytes += char(0x80 | (c & 0x3f));
        }
    }
    return bytes;
}

bool HasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

QString FromStoredUtf8(const char *data, qsizetype size)
{
    QString text;
    if (!data || size <= 0)
        return text;
    text.reserve(size);
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            text += QChar(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            c = lead & 0x1f;
            least = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            c = lead & 0x0f;
            least = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            c = lead & 0x07;
            least = 0x10000;
        }
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k) {
            if ((bytes[i + k] & 0xc0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (bytes[i + k] & 0x3f);
        }
        if (!valid || c < least || c > 0x10ffff) {
            // One replacement per byte that starts no sequence.
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(char16_t(c));
        }
        i += length;
    }
    return text;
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
