// Times the data work of the character lookup and the word and idiom
// searches on the real data.db, each beside a naive baseline that answers the
// same question with a plain LIKE '%x%' scan. Before timing, every pair is
// checked to give the same results. The lookup is timed as the main window
// runs it, on a view that lives for the whole run (".../ours"), and on a view
// opened afresh each time (".../first"). Ends with one line per operation:
//   ratio NAME BASELINE_MEDIAN/OUR_MEDIAN
//
// Usage: teslivo-bench [data.db] [benchmark options]; without a path the
// program reads TESLIVO_DATA_DB, else data.db beside itself.
#include "data/CharacterEntries.h"
#include "data/DataView.h"
#include "data/ScrambleText.h"
#include "data/SqliteHandle.h"
#include "data/WordSearch.h"
#include "lookup/CharacterLookup.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

QString g_databasePath;

// The lookup's data work: re-run the source, find the first entry, up to six
// more, read and unscramble each, as the character page does.
QStringList LookupOurs(DataView &view, const QString &character)
{
    const auto entries = CharacterEntries(view, character, CharacterLookup::kMaxEntries);
    QStringList texts;
    if (entries) {
        for (const QString &text : entries->texts) {
            if (!text.isNull())
                texts << text;
        }
    }
    return texts;
}

QStringList LookupBaseline(SqliteStatement &query, const QString &character)
{
    QStringList entries;
    query.bindText(1, u'%' + character + u'%');
    while (entries.size() < 7 && query.step() == SQLITE_ROW) {
        const QString stored = FromUtf16LeBytes(sqlite3_column_blob(query.get(), 0),
                                                sqlite3_column_bytes(query.get(), 0));
        entries << ScrambleExplanation(stored);
    }
    query.reset();
    return entries;
}

struct Found {
    std::int64_t count = -1;
    QStringList list;
    bool operator==(const Found &) const = default;
};

// What the page does: the count, then the list with the literal check.
Found SearchOurs(WordSearch &search, const QString &typed)
{
    Found found;
    found.count = search.count(typed).value_or(-1);
    if (found.count > 0) {
        if (const auto result = search.search(typed))
            found.list = result->list;
    }
    return found;
}

Found SearchBaseline(SqliteStatement &count, SqliteStatement &list, const QString &typed)
{
    Found found;
    const QString pattern = u'%' + typed + u'%';
    count.bindText(1, pattern);
    if (count.step() == SQLITE_ROW)
        found.count = count.int64(0);
    count.reset();
    if (found.count > 0) {
        list.bindText(1, pattern);
        while (list.step() == SQLITE_ROW) {
            const QString word = list.text(0);
            if (word.contains(typed))
                found.list << word;
        }
        list.reset();
    }
    return found;
}

// The baseline's own connection and statements, declared after it so that
// they are finalized before it closes.
struct Baseline {
    SqliteDb db;
    SqliteStatement first;
    SqliteStatement second;
    bool open()
    {
        QString error;
        if (!db.open(g_databasePath, &error)) {
            std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(g_databasePath),
                         qPrintable(error));
            return false;
        }
        return true;
    }
};

bool g_mismatch = false;

void Report(const char *what, const QString &input, bool same)
{
    if (!same) {
        std::fprintf(stderr, "MISMATCH %s %s\n", what, qPrintable(input));
        g_mismatch = true;
    }
}

void RegisterLookup(const QString &character)
{
    const std::string name = "lookup/" + character.toStdString();
    auto view = std::make_shared<DataView>();
    auto baseline = std::make_shared<Baseline>();
    if (!view->setDatabaseName(g_databasePath) || !baseline->open() ||
        !baseline->first.prepare(baseline->db.get(),
                                 QStringLiteral("SELECT jieshi FROM zi WHERE hanzi LIKE ?"))) {
        g_mismatch = true;
        return;
    }
    const QStringList ours = LookupOurs(*view, character);
    Report("lookup", character,
           ours == LookupBaseline(baseline->first, character) && !ours.isEmpty());

    benchmark::RegisterBenchmark((name + "/baseline").c_str(), [=](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(LookupBaseline(baseline->first, character));
    });
    benchmark::RegisterBenchmark((name + "/ours").c_str(), [=](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(LookupOurs(*view, character));
    });
    // The first lookup of a freshly opened view reads the table once; shown
    // for information, it has no ratio line.
    benchmark::RegisterBenchmark((name + "/first").c_str(), [=](benchmark::State &state) {
        for (auto _ : state) {
            DataView fresh;
            fresh.setDatabaseName(g_databasePath);
            benchmark::DoNotOptimize(LookupOurs(fresh, character));
        }
    });
}

void RegisterSearch(SearchTable table, const QString &typed)
{
    const bool words = table == SearchTable::Words;
    const std::string name = std::string(words ? "words/" : "idioms/") +
                             std::to_string(typed.size()) + "/" + typed.toStdString();
    auto search = std::make_shared<WordSearch>(table);
    auto baseline = std::make_shared<Baseline>();
    const QString field = words ? QStringLiteral("ciyu") : QStringLiteral("name");
    const QString from = words ? QStringLiteral("ci") : QStringLiteral("cy");
    if (!search->open(g_databasePath) || !baseline->open() ||
        !baseline->first.prepare(
            baseline->db.get(),
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2 LIKE ?").arg(from, field)) ||
        !baseline->second.prepare(
            baseline->db.get(),
            QStringLiteral("SELECT %2 FROM %1 WHERE %2 LIKE ?").arg(from, field))) {
        g_mismatch = true;
        return;
    }
    if (!search->usesIndex())
        std::fprintf(stderr, "note: %s has no search index; timing the scan\n",
                     qPrintable(g_databasePath));
    const Found ours = SearchOurs(*search, typed);
    Report(words ? "words" : "idioms", typed,
           ours == SearchBaseline(baseline->first, baseline->second, typed) && ours.count > 0);

    benchmark::RegisterBenchmark((name + "/baseline").c_str(), [=](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(SearchBaseline(baseline->first, baseline->second, typed));
    });
    benchmark::RegisterBenchmark((name + "/ours").c_str(), [=](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(SearchOurs(*search, typed));
    });
}

// Keeps the medians of the repeated runs for the closing ratio lines.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

const std::string kBaseline = "/baseline";
const std::string kOurs = "/ours";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args(argv, argv + argc);
    if (args.size() > 1 && args[1][0] != '-') {
        g_databasePath = QString::fromLocal8Bit(args[1]);
        args.erase(args.begin() + 1);
    } else if (qEnvironmentVariableIsSet("TESLIVO_DATA_DB")) {
        g_databasePath = qEnvironmentVariable("TESLIVO_DATA_DB");
    } else {
        g_databasePath = QDir(QCoreApplication::applicationDirPath()).filePath("data.db");
    }
    if (!QFileInfo::exists(g_databasePath)) {
        std::fprintf(stderr, "no database at %s\n", qPrintable(g_databasePath));
        return 2;
    }

    // Common characters for the lookup; for the searches short and long
    // inputs, the one-character ones among the most frequent.
    for (const char *character : {"的", "一", "是", "人", "水", "座"})
        RegisterLookup(QString::fromUtf8(character));
    for (const char *typed : {"人", "水", "中国", "工作", "社会主义", "一心一意"})
        RegisterSearch(SearchTable::Words, QString::fromUtf8(typed));
    for (const char *typed : {"一", "心", "一心", "不可", "一心一意", "自以为是"})
        RegisterSearch(SearchTable::Idioms, QString::fromUtf8(typed));
    if (g_mismatch) {
        std::fprintf(stderr, "the results differ from the baseline; not timing\n");
        return 1;
    }

    // Repetitions give medians that hold on a busy machine.
    std::vector<std::string> defaults = {"--benchmark_repetitions=7",
                                         "--benchmark_report_aggregates_only=true"};
    for (std::string &option : defaults)
        args.insert(args.begin() + 1, option.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    for (const auto &[name, ours] : reporter.medians) {
        if (name.size() <= kOurs.size() ||
            name.compare(name.size() - kOurs.size(), kOurs.size(), kOurs) != 0)
            continue;
        const std::string base = name.substr(0, name.size() - kOurs.size());
        const auto baseline = reporter.medians.find(base + kBaseline);
        if (baseline == reporter.medians.end() || ours <= 0)
            continue;
        std::printf("ratio %s %.1f\n", base.c_str(), baseline->second / ours);
    }
    benchmark::Shutdown();
    return 0;
}
