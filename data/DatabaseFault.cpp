/*
 * Maps SQLite result codes to the causes a window reports and gives each cause its Chinese
 * sentence. FaultOfSqliteCode classifies a code; DatabaseFaultMessage turns the class into text.
 */
#include "data/DatabaseFault.h"

#include <sqlite3.h>

DatabaseFault FaultOfSqliteCode(int code)
{
    // Masking keeps the primary code of an extended one: SQLITE_BUSY_SNAPSHOT, 517, becomes 5,
    // SQLITE_BUSY, and so counts as Busy.
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return DatabaseFault::None;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DatabaseFault::Missing;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFault::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
        return DatabaseFault::Damaged;
    // Any other code, such as SQLITE_IOERR, SQLITE_FULL or SQLITE_READONLY, is Other; no code
    // yields Incomplete.
    default:
        return DatabaseFault::Other;
    }
}

QString DatabaseFaultMessage(DatabaseFault fault)
{
    QString text;
    switch (fault) {
    case DatabaseFault::Missing:
        text = QStringLiteral("找不到词典文件 data.db，或无法打开它。");
        break;
    case DatabaseFault::Busy:
        text = QStringLiteral("词典文件 data.db 正被其他程序占用，暂时无法使用。请稍后再试。");
        break;
    case DatabaseFault::Damaged:
        text = QStringLiteral("词典文件 data.db 已损坏，无法使用。");
        break;
    case DatabaseFault::Incomplete:
        text = QStringLiteral("词典文件 data.db 不完整，缺少程序所需的表或字段。");
        break;
    case DatabaseFault::None:
    case DatabaseFault::Other:
        text = QStringLiteral("读写词典文件 data.db 时出错。");
        break;
    }
    return text;
}
