// Writes killed at any moment lose nothing and mix nothing. A child process
// (this program, started with --writer) makes the editor's kind of writes in a
// loop on a small data.db: entries of zi changed, added and deleted as the
// editor does, and words and idioms changed so that the search index has to
// follow. After each write it reports how many it has made. The test kills it
// with SIGKILL at varied moments, hundreds of times over, and after each kill
// checks that the file opens and passes the engine's integrity check, that it
// holds the content of exactly the writes reported, or of one more, and that
// the indexed word and idiom searches agree with a scan.
#include "data/DataView.h"
#include "data/Schema.h"
#include "data/ScrambleText.h"
#include "data/SearchIndex.h"
#include "data/SqliteHandle.h"
#include "data/WordSearch.h"
#include "editor/EntryWrites.h"
#include "tests/DataFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace
{

// Writes of one round, in order; a write that deletes takes the record added
// kRoundsKept rounds before.
enum Write {
    ModifyEntryText,
    AddEntryRecord,
    DeleteEntryRecord,
    ModifyWord,
    AddWord,
    DeleteWord,
    ModifyIdiom,
    kWritesPerRound
};
constexpr qint64 kRoundsKept = 3;

const QString kTarget = QStringLiteral("TARGET");
const QString kTargetHead = QStringLiteral("◆甲");
// Words are drawn from these units, so searching for each of them reads every
// posting of the index; the letters make case folding take part.
const QString kAlphabet = QStringLiteral("天地人和平安心aBb");

quint32 Mix(qint64 n, quint32 salt)
{
    quint64 x = quint64(n) * 0x9E3779B97F4A7C15ull + salt;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    return quint32(x >> 29);
}

// Entry texts of very different lengths, so that some fit a page and others
// run over several; the write number opens the text.
QString Payload(qint64 n)
{
    const int length = int(Mix(n, 1) % 3000);
    QString text = QString::number(n) + u':';
    for (int i = 0; i < length; ++i)
        text += QChar(0x4E00 + int(Mix(n * 4096 + i, 2) % 0x5000));
    return text;
}

QString Word(qint64 n)
{
    const int length = 2 + int(Mix(n, 3) % 5);
    QString word;
    for (int i = 0; i < length; ++i)
        word += kAlphabet.at(int(Mix(n * 8 + i, 4) % kAlphabet.size()));
    return word;
}

// The head character of the entry added by write n; none of the fixture's.
QString AddedHead(qint64 n)
{
    return QString(QChar(0x4E00 + int(n % 20000)));
}

QString AddedWordKey(qint64 n)
{
    return QStringLiteral("p%1").arg(n);
}

// The record added kRoundsKept rounds before write n, or -1 when none was.
qint64 DeletedBy(qint64 n)
{
    const qint64 added = n - 1 - kRoundsKept * kWritesPerRound;
    return added >= 0 ? added : -1;
}

// What the three tables hold, as sorted rows of plain fields.
struct Content {
    QStringList zi, ci, cy;

    bool operator==(const Content &) const = default;
    void sort()
    {
        std::sort(zi.begin(), zi.end());
        std::sort(ci.begin(), ci.end());
        std::sort(cy.begin(), cy.end());
    }
};

QString RowOf(const QStringList &fields)
{
    return fields.join(u'\x1f');
}

// The content after write n, from the content before it.
void Apply(Content &content, qint64 n)
{
    const auto replace = [](QStringList &rows, int field, const QString &value,
                            const std::function<QStringList(QStringList)> &change) {
        for (QString &row : rows) {
            const QStringList fields = row.split(u'\x1f');
            if (fields.at(field) == value) {
                row = RowOf(change(fields));
                return;
            }
        }
    };
    const auto erase = [](QStringList &rows, int field, const QString &value) {
        rows.erase(std::remove_if(
                       rows.begin(), rows.end(),
                       [&](const QString &row) { return row.split(u'\x1f').at(field) == value; }),
                   rows.end());
    };
    const qint64 deleted = DeletedBy(n);
    switch (Write(n % kWritesPerRound)) {
    case ModifyEntryText:
        replace(content.zi, 0, kTargetHead, [&](QStringList f) {
            f[1] = Payload(n);
            return f;
        });
        break;
    case AddEntryRecord:
        content.zi.append(RowOf({AddedHead(n), AddedHead(n) + Payload(n)}));
        break;
    case DeleteEntryRecord:
        if (deleted >= 0)
            erase(content.zi, 0, AddedHead(deleted));
        break;
    case ModifyWord:
        replace(content.ci, 1, kTarget, [&](QStringList f) {
            f[0] = Word(n);
            f[2] = Payload(n);
            return f;
        });
        break;
    case AddWord:
        content.ci.append(RowOf({Word(n), AddedWordKey(n), Payload(n)}));
        break;
    case DeleteWord:
        if (deleted >= 0)
            erase(content.ci, 1, AddedWordKey(deleted));
        break;
    case ModifyIdiom:
        replace(content.cy, 1, kTarget, [&](QStringList f) {
            f[0] = Word(n);
            return f;
        });
        break;
    case kWritesPerRound:
        break;
    }
    content.sort();
}

// Reads the content; scrambled fields come back plain.
std::optional<Content> Read(sqlite3 *db)
{
    Content content;
    const auto read = [&](const char *sql, QStringList &rows, int scrambled) {
        SqliteStatement statement;
        if (!statement.prepare(db, QString::fromUtf8(sql)))
            return false;
        int rc;
        while ((rc = statement.step()) == SQLITE_ROW) {
            QStringList fields;
            for (int c = 0; c < sqlite3_column_count(statement.get()); ++c) {
                if (c == scrambled)
                    fields << ScrambleExplanation(
                        FromUtf16LeBytes(sqlite3_column_blob(statement.get(), c),
                                         sqlite3_column_bytes(statement.get(), c)));
                else
                    fields << statement.text(c);
            }
            rows << RowOf(fields);
        }
        return rc == SQLITE_DONE;
    };
    if (!read("SELECT hanzi, jieshi FROM zi", content.zi, 1) ||
        !read("SELECT ciyu, pinyin, jieshi FROM ci", content.ci, 2) ||
        !read("SELECT name, jieshi FROM cy", content.cy, -1))
        return std::nullopt;
    content.sort();
    return content;
}

// ---- the child ----

[[noreturn]] void Fail(const char *what, const DataView &view)
{
    std::fprintf(stderr, "writer: %s: %s\n", what, qPrintable(view.errorText()));
    std::exit(2);
}

// Finds the one record of `table` whose `field` is `value`; false when none.
bool Find(DataView &view, const QString &table, const QString &field, const QString &value)
{
    view.setRecordSource(table, QStringLiteral("%1 = ?").arg(field), {value});
    if (!view.refresh())
        Fail("refresh", view);
    return view.moveFirst();
}

void MakeWrite(DataView &view, qint64 n)
{
    const qint64 deleted = DeletedBy(n);
    switch (Write(n % kWritesPerRound)) {
    case ModifyEntryText:
        if (!Find(view, Schema::kCharacters, Schema::kHeadCharacter, kTargetHead) ||
            !ModifyEntry(view, Payload(n)))
            Fail("modify entry", view);
        break;
    case AddEntryRecord:
        view.setRecordSource(Schema::kCharacters);
        if (!view.refresh() || !AddEntry(view, AddedHead(n) + Payload(n)))
            Fail("add entry", view);
        break;
    case DeleteEntryRecord:
        if (deleted >= 0 &&
            (!Find(view, Schema::kCharacters, Schema::kHeadCharacter, AddedHead(deleted)) ||
             !view.remove()))
            Fail("delete entry", view);
        break;
    case ModifyWord:
        if (!Find(view, Schema::kWords, Schema::kWordPinyin, kTarget) || !view.edit() ||
            !view.setField(Schema::kWord, Word(n)) ||
            !view.setField(Schema::kWordExplanation, ScrambleExplanation(Payload(n))) ||
            !view.update())
            Fail("modify word", view);
        break;
    case AddWord:
        view.setRecordSource(Schema::kWords);
        if (!view.refresh() || !view.addNew() || !view.setField(Schema::kWord, Word(n)) ||
            !view.setField(Schema::kWordPinyin, AddedWordKey(n)) ||
            !view.setField(Schema::kWordExplanation, ScrambleExplanation(Payload(n))) ||
            !view.update())
            Fail("add word", view);
        break;
    case DeleteWord:
        if (deleted >= 0 &&
            (!Find(view, Schema::kWords, Schema::kWordPinyin, AddedWordKey(deleted)) ||
             !view.remove()))
            Fail("delete word", view);
        break;
    case ModifyIdiom:
        if (!Find(view, Schema::kIdioms, Schema::kIdiomExplanation, kTarget) || !view.edit() ||
            !view.setField(Schema::kIdiom, Word(n)) || !view.update())
            Fail("modify idiom", view);
        break;
    case kWritesPerRound:
        break;
    }
}

// Makes writes from number `first` on until it is killed, reporting each one
// once it has returned.
int RunWriter(const QString &path, qint64 first)
{
    DataView view;
    if (!view.setDatabaseName(path))
        Fail("open", view);
    for (qint64 n = first;; ++n) {
        MakeWrite(view, n);
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}

// ---- the parent ----

void Fill(DataFixture &fixture)
{
    const QString heads = QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥金木水火土");
    for (const QChar head : heads)
        fixture.addEntry(QStringLiteral("◆") + head, QString(head) + QStringLiteral(" 第一条"));
    for (qint64 i = 0; i < 60; ++i)
        fixture.insert(Schema::kWords,
                       {Word(-1 - i), i == 17 ? kTarget : QStringLiteral("w%1").arg(i),
                        Utf16LeBytes(ScrambleExplanation(Payload(-1 - i)))});
    for (qint64 i = 0; i < 20; ++i)
        fixture.insert(Schema::kIdioms,
                       {Word(-100 - i), i == 5 ? kTarget : QStringLiteral("idiom %1").arg(i)});
}

} // namespace

class TestKilledWrites : public QObject
{
    Q_OBJECT

private slots:
    void killedWritesLoseAndMixNothing()
    {
        DataFixture fixture;
        Fill(fixture);
        QString error;
        QVERIFY2(BuildSearchIndexes(fixture.db(), &error), qPrintable(error));
        const QString path = fixture.path();
        const QString journal = path + QStringLiteral("-journal");

        std::optional<Content> initial = Read(fixture.db());
        QVERIFY(initial);
        Content known = *initial; // the content after `made` writes
        qint64 made = 0;

        QRandomGenerator random(20240611);
        constexpr int kKills = 220;
        int killedMidWrite = 0;
        int killedBeforeFirstWrite = 0;
        int endedOnTheExtraWrite = 0;
        qint64 spread = 0; // microseconds
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess child;
            child.setProgram(QCoreApplication::applicationFilePath());
            child.setArguments({QStringLiteral("--writer"), path, QString::number(made)});
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start();
            QVERIFY(child.waitForStarted());
            if (kill == 0) {
                // The first run measures how long start-up and a few writes
                // take here; the kills then fall anywhere from the start-up
                // (with the playing back of a journal the last kill left) to
                // a few writes into the loop, within a bound that keeps the
                // test short where syncing the disk is slow.
                QElapsedTimer clock;
                clock.start();
                while (child.bytesAvailable() < 4 * 2 && child.waitForReadyRead(30000)) {
                }
                spread = std::clamp<qint64>(clock.nsecsElapsed() / 1000 * 3 / 2, 20000, 120000);
            } else {
                std::this_thread::sleep_for(
                    std::chrono::microseconds(random.bounded(quint64(spread))));
            }
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            if (child.exitStatus() != QProcess::CrashExit)
                QFAIL(qPrintable(QStringLiteral("the writer stopped by itself: ") +
                                 QString::fromLocal8Bit(child.readAllStandardError())));

            const qint64 reportedWrites = child.readAllStandardOutput().count('\n');
            if (reportedWrites == 0)
                ++killedBeforeFirstWrite;
            if (QFile::exists(journal))
                ++killedMidWrite;

            for (qint64 n = made; n < made + reportedWrites; ++n)
                Apply(known, n);
            made += reportedWrites;

            SqliteDb db;
            QVERIFY2(db.open(path, &error), qPrintable(error));
            SqliteStatement check;
            QVERIFY(check.prepare(db.get(), QStringLiteral("PRAGMA integrity_check")));
            QCOMPARE(check.step(), SQLITE_ROW);
            QCOMPARE(check.text(0), QStringLiteral("ok"));
            check = SqliteStatement();

            // Every reported write is there; the one under way is there
            // whole or not at all.
            const std::optional<Content> found = Read(db.get());
            QVERIFY(found);
            if (*found != known) {
                Content next = known;
                Apply(next, made);
                QVERIFY2(*found == next,
                         qPrintable(QStringLiteral("kill %1 after write %2: neither the content "
                                                   "of %2 writes nor of %3")
                                        .arg(kill)
                                        .arg(made)
                                        .arg(made + 1)));
                known = next;
                ++made;
                ++endedOnTheExtraWrite;
            }
            db.close();

            for (const SearchTable table : {SearchTable::Words, SearchTable::Idioms}) {
                WordSearch indexed(table);
                WordSearch scanned(table);
                QVERIFY(indexed.open(path) && scanned.open(path));
                QVERIFY(indexed.usesIndex());
                scanned.setUseIndex(false);
                QStringList texts;
                for (const QChar c : kAlphabet)
                    texts << QString(c);
                for (qint64 n = std::max<qint64>(0, made - 2 * kWritesPerRound); n <= made; ++n)
                    texts << Word(n);
                for (const QString &text : texts) {
                    const auto a = indexed.search(text);
                    const auto b = scanned.search(text);
                    QVERIFY(a && b);
                    QCOMPARE(a->count, b->count);
                    QCOMPARE(a->list, b->list);
                }
            }
        }
        qInfo("kills spread over %lld ms from the start of each run", spread / 1000);
        qInfo("%d kills: %d in the middle of a write (a journal left behind), %d before the "
              "first write of their run, %d just after a write the writer had not yet "
              "reported; %lld writes made in all",
              kKills, killedMidWrite, killedBeforeFirstWrite, endedOnTheExtraWrite,
              static_cast<long long>(made));
        // Without kills inside writes the test would prove nothing.
        QVERIFY(killedMidWrite > 0);
        QVERIFY(made > (kRoundsKept + 1) * kWritesPerRound);
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0)
        return RunWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    QCoreApplication app(argc, argv);
    TestKilledWrites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedwrites.moc"
