// A small data.db written by the test itself, with the tables the program uses.
#pragma once

#include "data/Schema.h"
#include "data/ScrambleText.h"
#include "data/SqliteHandle.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <sqlite3.h>

// Owns a temporary folder with data.db open inside it and the program's tables created. Copying is
// deleted so that only one fixture closes the connection.
class DataFixture
{
public:
    DataFixture()
    {
        sqlite3 *db = nullptr;
        // m_dir is built before this body runs, so path() already names an existing folder.
        sqlite3_open_v2(path().toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        m_db = db;
        exec(Schema::kCreateTables);
    }
    ~DataFixture() { sqlite3_close(m_db); }
    DataFixture(const DataFixture &) = delete;
    DataFixture &operator=(const DataFixture &) = delete;

    QString path() const { return m_dir.filePath(QStringLiteral("data.db")); }
    sqlite3 *db() const { return m_db; }

    // sqlite3_exec runs every statement in the text in turn; the result is true only when all of
    // them succeed.
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == 0; }

    // Values: QString → TEXT, QByteArray → BLOB, invalid QVariant → NULL.
    bool insert(const QString &table, const QVariantList &values)
    {
        QStringList marks;
        // There is one placeholder per value, so a row must give a value for every column of the
        // table.
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        SqliteStatement statement;
        if (!statement.prepare(
                m_db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u','))))
            return false;
        for (int i = 0; i < values.size(); ++i)
            statement.bind(i + 1, values.at(i));
        return statement.step() == SQLITE_DONE;
    }

    bool addEntry(const QString &hanzi, const QString &text)
    {
        // The entry text is stored scrambled, as UTF-16LE bytes.
        return insert(QStringLiteral("zi"), {hanzi, Utf16LeBytes(ScrambleExplanation(text))});
    }

    qint64 count(const char *sql)
    {
        SqliteStatement statement;
        statement.prepare(m_db, QString::fromUtf8(sql));
        // Returns -1 when the query yields no row.
        return statement.step() == SQLITE_ROW ? statement.int64(0) : -1;
    }

private:
    QTemporaryDir m_dir;
    sqlite3 *m_db = nullptr;
};
