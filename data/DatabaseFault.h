// Why data.db could not serve a request, and the message a window shows for it.
// A failure of the file is never an empty answer: callers that show results
// show this instead, so a busy or damaged file does not pass for "not found".
#pragma once

#include <QString>

enum class DatabaseFault {
    None,
    Missing,    // no such file, or it cannot be opened
    Busy,       // another program holds a lock on it
    Damaged,    // the engine found the file malformed, or it is no database
    Incomplete, // a table or field the program needs is not there
    Other,      // a read or write error of another kind
};

// The fault an SQLite result code stands for (primary or extended code).
DatabaseFault FaultOfSqliteCode(int code);

// The Chinese sentence a window shows for a failure of data.db: the file's
// name and the cause. The engine's own words go to the message's detail.
QString DatabaseFaultMessage(DatabaseFault fault);

// A failure as a window collects it to report once per cause: how the file
// failed and the engine's words.
struct DatabaseFailure {
    DatabaseFault fault = DatabaseFault::None;
    QString detail;
    bool operator==(const DatabaseFailure &) const = default;
};
