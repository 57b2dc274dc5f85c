// The query commands of teslivo-dict: the code-table lookups, the character
// entries and the word and idiom searches, as the program itself answers them.
#pragma once

#include <QStringList>
#include <QTextStream>

// args: the command and its arguments. Prints the result as UTF-8 on `out`
// and returns 0; prints nothing and returns 1 when there is no result; prints
// a usage message on `err` and returns 2 for bad arguments; returns 3 when the
// database cannot be read. data.db is taken from the environment variable
// TESLIVO_DATA_DB if set, else from the executable's directory.
int RunDictQuery(const QStringList &args, QTextStream &out, QTextStream &err);
