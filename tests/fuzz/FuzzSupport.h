// What every fuzz target shares: the fuzzer's bytes as UTF-16 text, a check
// that makes libFuzzer keep the input, and a scratch folder for databases.
#pragma once

#include "data/Schema.h"
#include "data/SqliteHandle.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The bytes as UTF-16 units, little-endian: every unit can occur, lone
// surrogates and zeros included. An odd last byte is dropped.
inline QString FuzzUnits(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[2 * i] | data[2 * i + 1] << 8));
    return text;
}

// The units in hex, so a failing input can be read in the log.
inline QByteArray FuzzHex(const QString &text)
{
    QByteArray hex;
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0') + ' ';
    return hex.trimmed();
}

[[noreturn]] inline void FuzzFail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzFail(#condition, __FILE__, __LINE__);                                              \
    } while (false)

// Databases the targets write go to memory where the machine has it: a
// commit then costs no disk flush, and a run makes many.
inline QString FuzzScratchTemplate()
{
    const QDir shm(QStringLiteral("/dev/shm"));
    const QString base =
        shm.exists() && QFileInfo(shm.path()).isWritable() ? shm.path() : QDir::tempPath();
    return base + QStringLiteral("/teslivo-fuzz-XXXXXX");
}

// A new data.db with the program's tables, open for filling.
inline SqliteDb FuzzNewDictionary(const QString &path)
{
    SqliteDb db;
    QString error;
    FUZZ_CHECK(db.open(path, &error, SqliteDb::OpenMode::Create));
    FUZZ_CHECK(db.exec(Schema::kCreateTables));
    return db;
}
