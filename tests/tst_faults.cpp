// A damaged, missing or locked data.db as the user meets it: the query tool's
// exit code and message, the main window's messages at start-up and at a
// lookup, and the file left as it was. A failure of the file is never shown
// as "not found" or as fewer entries.
#include "app/Form1.h"
#include "data/SearchIndex.h"
#include "tests/LookupFixture.h"
#include "tests/MessageRecorder.h"
#include "tools/dict/DictQueries.h"
#include "widgets/ui/EntryTextBox.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace
{

const QString kTitle = QStringLiteral("Teslivo(电子版)");
const QString kSearchTitle = QStringLiteral("查询");
// The causes as the messages name them.
const QString kMissing = QStringLiteral("找不到词典文件 data.db");
const QString kBusy = QStringLiteral("词典文件 data.db 正被其他程序占用");
const QString kDamaged = QStringLiteral("词典文件 data.db 已损坏");
const QString kIncomplete = QStringLiteral("词典文件 data.db 不完整");

// The entries of 啊 in table order: the second is long enough to continue on
// overflow pages, and many entries of another character stand between the
// first and the others, so the table spans many small pages.
const QString kAh1 = QStringLiteral("啊 ā 叹词。⒈表示惊异。");
const QString kAh2 = QStringLiteral("啊 á 叹词。") + QString(1500, QChar(0x554a));
const QString kAh3 = QStringLiteral("啊 ǎ 叹词。①表示惊疑。");

QByteArray Hash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("absent");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A data.db with pages of 1 KiB in a folder of its own.
struct Dictionary {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data.db"));

    Dictionary()
    {
        sqlite3 *db = connect();
        exec(db, "PRAGMA page_size = 1024");
        exec(db, Schema::kCreateTables);
        exec(db, "BEGIN");
        add(db, QStringLiteral("◆啊"), kAh1);
        for (int n = 0; n < 200; ++n)
            add(db, QStringLiteral("◆工"), QStringLiteral("工 gōng 第%1条").arg(n));
        add(db, QStringLiteral("◆啊"), kAh2);
        add(db, QStringLiteral("◆啊"), kAh3);
        SqliteStatement radical;
        radical.prepare(db, QStringLiteral("INSERT INTO bs VALUES ('啊', ?, ?)"));
        radical.bindUtf16Blob(1, ScrambleRadical(QStringLiteral("口")));
        radical.bindUtf16Blob(2, ScrambleRadical(QStringLiteral("7")));
        radical.step();
        radical = SqliteStatement();
        exec(db, "COMMIT");
        sqlite3_close(db);
    }

    sqlite3 *connect() const
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        return db;
    }
    static void exec(sqlite3 *db, const char *sql)
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("%s: %s", sql, sqlite3_errmsg(db));
    }
    static void add(sqlite3 *db, const QString &hanzi, const QString &text)
    {
        SqliteStatement insert;
        insert.prepare(db, QStringLiteral("INSERT INTO zi VALUES (?, ?)"));
        insert.bindText(1, hanzi);
        insert.bindUtf16Blob(2, ScrambleExplanation(text));
        if (insert.step() != SQLITE_DONE)
            qFatal("insert: %s", sqlite3_errmsg(db));
    }

    // Runs SQL on the file, as a damage done by another program.
    void run(const char *sql) const
    {
        sqlite3 *db = connect();
        exec(db, sql);
        sqlite3_close(db);
    }
    qint64 pageOf(const char *sql) const
    {
        sqlite3 *db = connect();
        SqliteStatement query;
        query.prepare(db, QString::fromUtf8(sql));
        const qint64 page = query.step() == SQLITE_ROW ? query.int64(0) : -1;
        query = SqliteStatement();
        sqlite3_close(db);
        if (page < 1)
            qFatal("no such page: %s", sql);
        return page;
    }
    // Overwrites `bytes` at the start of page `page` (pages count from 1).
    void overwrite(qint64 page, const QByteArray &bytes) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * 1024) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot damage page %lld", page);
    }
    void replace(const QByteArray &content) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    void truncate(qint64 size) const
    {
        if (!QFile::resize(path, size))
            qFatal("cannot truncate %s", qPrintable(path));
    }
};

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

ToolRun Tool(const QString &path, const QString &character)
{
    qputenv("TESLIVO_DATA_DB", path.toUtf8());
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = RunDictQuery({QStringLiteral("entries"), character}, out, err);
    out.flush();
    err.flush();
    qunsetenv("TESLIVO_DATA_DB");
    return run;
}

// The main window on a folder, with the start-up's report already made.
struct Window {
    MessageRecorder messages;
    std::unique_ptr<Form1> form;

    explicit Window(const QString &directory)
    {
        Form1Setup setup;
        setup.programDirectory = directory;
        setup.messages = &messages;
        setup.tables = LookupFixture::Tables();
        setup.showSplash = false;
        form = std::make_unique<Form1>(setup);
        form->show();
        // The report is posted when the window first shows.
        QCoreApplication::processEvents();
    }

    QString entries() const
    {
        return form->findChild<EntryTextBox *>(QStringLiteral("Text2"))->toPlainText();
    }

    // Types the character as the input method commits it and presses Enter.
    void lookUp(const QString &character) const
    {
        auto *input = form->findChild<QLineEdit *>(QStringLiteral("Text1"));
        input->clear();
        QInputMethodEvent commit;
        commit.setCommitString(character);
        QCoreApplication::sendEvent(input, &commit);
        QTest::keyClick(input, Qt::Key_Return);
    }

    // The texts shown since `from`, each cut to its first line (the cause),
    // with the title and icon checked.
    QStringList causes(qsizetype from, const QString &title) const
    {
        QStringList shown;
        for (const RecordedMessage &m : messages.messages.mid(from)) {
            if (m.title != title || m.icon != MessageIcon::Error)
                return {QStringLiteral("unexpected title or icon: ") + m.title};
            shown << m.text.section(u'。', 0, 0).section(u'，', 0, 0);
        }
        return shown;
    }
};

QString Laid(const QStringList &entries)
{
    return LookupFixture::Joined(entries).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

using Damage = std::function<void(const Dictionary &)>;

} // namespace
Q_DECLARE_METATYPE(Damage)

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void damagedFiles_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("toolCode");
        QTest::addColumn<QString>("toolError");   // part of the tool's message; empty: none
        QTest::addColumn<int>("toolEntries");     // lines the tool prints
        QTest::addColumn<QStringList>("atStart"); // the causes the window reports at start-up
        QTest::addColumn<QStringList>("atLookup");
        QTest::addColumn<QStringList>("shown"); // the entries of 啊 on the page; none: unchanged

        const QStringList none;
        const QStringList all{kAh1, kAh2, kAh3};
        QTest::newRow("missing") << Damage([](const Dictionary &d) { QFile::remove(d.path); }) << 3
                                 << "unable to open" << 0 << QStringList{kMissing}
                                 << QStringList{kMissing} << none;
        QTest::newRow("zero bytes")
            << Damage([](const Dictionary &d) { d.truncate(0); }) << 3 << "no such table: zi" << 0
            << QStringList{kIncomplete} << QStringList{kIncomplete} << none;
        QTest::newRow("not a database")
            << Damage([](const Dictionary &d) { d.replace(QByteArray(4096, 'x')); }) << 3
            << "file is not a database" << 0 << QStringList{kDamaged} << QStringList{kDamaged}
            << none;
        QTest::newRow("truncated")
            << Damage([](const Dictionary &d) { d.truncate(QFileInfo(d.path).size() / 2); }) << 3
            << "malformed" << 0 << QStringList{kDamaged} << QStringList{kDamaged} << none;
        QTest::newRow("first leaf page of zi destroyed") << Damage([](const Dictionary &d) {
            d.overwrite(d.pageOf("SELECT pageno FROM dbstat WHERE name = 'zi' AND "
                                 "pagetype = 'leaf' ORDER BY pageno"),
                        QByteArray(1024, '\xff'));
        }) << 3 << "malformed" << 0 << QStringList{kDamaged}
                                                         << QStringList{kDamaged} << none;
        // The table reads and the first entry is found; the second's text
        // cannot be read. Showing the first alone would pass for all of them.
        QTest::newRow("text of a later entry damaged") << Damage([](const Dictionary &d) {
            d.overwrite(d.pageOf("SELECT pageno FROM dbstat WHERE name = 'zi' AND "
                                 "pagetype = 'overflow' ORDER BY pageno"),
                        QByteArray("\x7f\xff\xff\xff", 4));
        }) << 3 << "malformed" << 0 << none << QStringList{kDamaged}
                                                       << none;
        QTest::newRow("table zi dropped")
            << Damage([](const Dictionary &d) { d.run("DROP TABLE zi"); }) << 3
            << "no such table: zi" << 0 << QStringList{kIncomplete} << QStringList{kIncomplete}
            << none;
        // The entries are all there; the code panel's radical is not.
        QTest::newRow("table bs dropped")
            << Damage([](const Dictionary &d) { d.run("DROP TABLE bs"); }) << 0 << "" << 3 << none
            << QStringList{kIncomplete} << all;
        // An entry without a stored text is left out, as an entry it is not.
        QTest::newRow("NULL jieshi") << Damage([](const Dictionary &d) {
            d.run("UPDATE zi SET jieshi = NULL WHERE rowid = (SELECT max(rowid) FROM zi)");
        }) << 0 << "" << 2 << none << none
                                     << QStringList{kAh1, kAh2};
        // Half a unit cannot be a stored text: cutting it off would show a
        // text that was never written.
        QTest::newRow("odd-length jieshi") << Damage([](const Dictionary &d) {
            d.run("UPDATE zi SET jieshi = x'5a3c5a' WHERE rowid = (SELECT max(rowid) FROM "
                  "zi)");
        }) << 3 << "odd number of bytes" << 0
                                           << none << QStringList{kDamaged} << none;
    }
    void damagedFiles()
    {
        QFETCH(Damage, damage);
        QFETCH(int, toolCode);
        QFETCH(QString, toolError);
        QFETCH(int, toolEntries);
        QFETCH(QStringList, atStart);
        QFETCH(QStringList, atLookup);
        QFETCH(QStringList, shown);

        Dictionary d;
        damage(d);
        const QByteArray before = Hash(d.path);

        const ToolRun tool = Tool(d.path, QStringLiteral("啊"));
        QCOMPARE(tool.code, toolCode);
        if (toolError.isEmpty())
            QCOMPARE(tool.err, QString());
        else
            QVERIFY2(tool.err.contains(toolError), qPrintable(tool.err));
        QCOMPARE(tool.out.count(u'\n'), toolEntries);

        Window w(d.dir.path());
        QCOMPARE(w.causes(0, kTitle), atStart);
        const qsizetype started = w.messages.messages.size();
        w.lookUp(QStringLiteral("啊"));
        QCOMPARE(w.causes(started, kSearchTitle), atLookup);
        QCOMPARE(w.entries(), shown.isEmpty() ? QString() : Laid(shown));
        // The engine's words come as the detail of the message.
        for (const RecordedMessage &m : w.messages.messages)
            QVERIFY2(!m.detail.isEmpty(), qPrintable(m.text));

        w.form.reset();
        QCOMPARE(Hash(d.path), before);
    }

    // Another program holds the write lock while the window starts and while
    // it looks up; once the lock is gone the next lookup works.
    void lockedFile()
    {
        Dictionary d;
        const QByteArray before = Hash(d.path);
        sqlite3 *holder = d.connect();
        Dictionary::exec(holder, "BEGIN EXCLUSIVE");

        const ToolRun tool = Tool(d.path, QStringLiteral("啊"));
        QCOMPARE(tool.code, 3);
        QVERIFY2(tool.err.contains(QStringLiteral("database is locked")), qPrintable(tool.err));

        // Four views find the file busy; one message says so.
        Window w(d.dir.path());
        QCOMPARE(w.causes(0, kTitle), QStringList{kBusy});
        w.lookUp(QStringLiteral("啊"));
        QCOMPARE(w.causes(1, kSearchTitle), QStringList{kBusy});
        QCOMPARE(w.entries(), QString());

        Dictionary::exec(holder, "ROLLBACK");
        w.lookUp(QStringLiteral("啊"));
        QCOMPARE(w.messages.messages.size(), 2);
        QCOMPARE(w.entries(), Laid({kAh1, kAh2, kAh3}));

        // A lock taken while the program runs: "busy", and the page keeps what it showed.
        Dictionary::exec(holder, "BEGIN EXCLUSIVE");
        w.lookUp(QStringLiteral("工"));
        QCOMPARE(w.causes(2, kSearchTitle), QStringList{kBusy});
        QCOMPARE(w.entries(), Laid({kAh1, kAh2, kAh3}));
        Dictionary::exec(holder, "ROLLBACK");
        w.lookUp(QStringLiteral("工"));
        QCOMPARE(w.messages.messages.size(), 3);
        QVERIFY(w.entries().startsWith(QStringLiteral("工 gōng 第0条")));

        sqlite3_close(holder);
        w.form.reset();
        QCOMPARE(Hash(d.path), before);
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
