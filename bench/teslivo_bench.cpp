// Times the data work of the character lookup and the word and idiom
// searches on the real data.db, each beside a naive baseline that answers the
// same question with a plain LIKE '%x%' scan. Before timing, every pair is
// checked to give the same results. The lookup is timed as the main window
// runs it, on a view that lives for the whole run (".../ours"), and on a view
// opened afresh each time (".../first"); the word and idiom searches likewise,
// the fresh one reading the table's index into memory. The pages ("page/...")
// are timed whole, offscreen, from the click of "查" to the written counter,
// beside the same steps done the plain way: a LIKE scan for the count, another
// for the list, the literal check and one list-box append per row. The
// toneless pinyin search is timed beside a scan that reads every record's
// pinyin field. Ends with one line per operation:
//   ratio NAME BASELINE_MEDIAN/OUR_MEDIAN
//
// Usage: teslivo-bench [data.db] [benchmark options]; without a path the
// program reads TESLIVO_DATA_DB, else data.db beside itself.
#include "data/CharacterEntries.h"
#include "data/DataView.h"
#include "data/Messages.h"
#include "data/PinyinIndex.h"
#include "data/ScrambleText.h"
#include "data/SqliteHandle.h"
#include "data/WordSearch.h"
#include "lookup/CharacterLookup.h"
#include "search/SearchPage.h"
#include "widgets/ui/Fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>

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
    // The first search of a freshly opened search reads the table's index
    // into memory; shown for information, it has no ratio line.
    benchmark::RegisterBenchmark((name + "/first").c_str(), [=](benchmark::State &state) {
        for (auto _ : state) {
            WordSearch fresh(table);
            fresh.open(g_databasePath);
            benchmark::DoNotOptimize(SearchOurs(fresh, typed));
        }
    });
}

// Messages would stop the run; a search that finds something shows none.
class CountedMessages : public MessageInterface
{
public:
    MessageAnswer show(const QString &, const QString &, MessageIcon, MessageButtons,
                       const QString &) override
    {
        ++shown;
        return MessageAnswer::Ok;
    }
    int shown = 0;
};

// What a page shows after a search.
struct PageShows {
    QStringList rows;
    QString counter;
    QString display;
    bool operator==(const PageShows &) const = default;
};

struct PageUnderTest {
    CountedMessages messages;
    SearchPage page;
    explicit PageUnderTest(SearchTable table) : page(table, messages) {}

    PageShows shows() const
    {
        const bool words = page.objectName() == QLatin1String("Frame4_1");
        const auto *list = page.findChild<QListView *>(words ? "List2" : "List1");
        PageShows shown;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            shown.rows << list->model()->index(i, 0).data().toString();
        shown.counter = page.findChild<QLineEdit *>(words ? "Text6" : "Text5")->text();
        shown.display =
            page.findChild<QPlainTextEdit *>(words ? "wordtext" : "Text10")->toPlainText();
        return shown;
    }
};

// The same page done the plain way: one append per row to a list box, the
// record of a chosen idiom found by another LIKE scan. (Re-running the whole
// table first, as the page's view does, costs nothing worth counting.)
struct PlainPage {
    Baseline db;
    SqliteStatement show;
    QWidget frame;
    QListWidget *list = new QListWidget(&frame);
    QPlainTextEdit *display = new QPlainTextEdit(&frame);
    QLineEdit *counter = new QLineEdit(&frame);
    bool words = true;

    bool open(SearchTable table)
    {
        words = table == SearchTable::Words;
        const QString from = words ? QStringLiteral("ci") : QStringLiteral("cy");
        const QString field = words ? QStringLiteral("ciyu") : QStringLiteral("name");
        if (!db.open() ||
            !db.first.prepare(db.db.get(), QStringLiteral("SELECT count(*) AS myzs FROM %1 WHERE "
                                                          "%2 LIKE ?")
                                               .arg(from, field)) ||
            !db.second.prepare(
                db.db.get(), QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE ?").arg(from, field)) ||
            !show.prepare(db.db.get(),
                          QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE ?").arg(from, field)))
            return false;
        // The fonts the pages have in the main window.
        frame.setFont(DesignFont(QStringLiteral("宋体"), 12));
        list->setFont(DesignFont(QStringLiteral("宋体"), 10.5));
        frame.resize(622, 436);
        list->setGeometry(9, 63, 115, 340);
        display->setGeometry(128, 62, 487, 366);
        counter->setGeometry(9, 409, 114, 20);
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] { ShowChosen(); });
        frame.show();
        return true;
    }

    void Search(const QString &typed)
    {
        display->clear();
        if (typed.isEmpty())
            return;
        db.first.bindText(1, u'%' + typed + u'%');
        const std::int64_t count = db.first.step() == SQLITE_ROW ? db.first.int64(0) : 0;
        db.first.reset();
        if (count == 0)
            return;
        db.second.bindText(1, u'%' + typed + u'%');
        list->clear();
        while (db.second.step() == SQLITE_ROW) {
            const QString word = db.second.text(0);
            if (word.contains(typed))
                list->addItem(word);
        }
        db.second.reset();
        if (list->count() == 0)
            return;
        counter->setText(QStringLiteral("1/%1").arg(list->count()));
        if (!words)
            list->setCurrentRow(0);
    }

    void ShowChosen()
    {
        const QList<QListWidgetItem *> chosen = list->selectedItems();
        if (chosen.isEmpty())
            return;
        const QString idiom = chosen.front()->text();
        show.bindText(1, u'%' + idiom + u'%');
        const QString explanation = show.step() == SQLITE_ROW ? show.text(1) : QString();
        show.reset();
        display->setPlainText(QStringLiteral("成语：  ") + idiom + QStringLiteral("\n\n解释：  ") +
                              explanation);
        counter->setText(
            QStringLiteral(" %1/%2").arg(list->row(chosen.front()) + 1).arg(list->count()));
    }

    PageShows shows() const
    {
        PageShows shown;
        for (int i = 0; i < list->count(); ++i)
            shown.rows << list->item(i)->text();
        shown.counter = counter->text();
        shown.display = display->toPlainText();
        return shown;
    }
};

void RegisterPage(SearchTable table, const QString &typed)
{
    const bool words = table == SearchTable::Words;
    const std::string name = std::string(words ? "page/words/" : "page/idioms/") +
                             std::to_string(typed.size()) + "/" + typed.toStdString();
    auto ours = std::make_shared<PageUnderTest>(table);
    auto plain = std::make_shared<PlainPage>();
    if (!ours->page.BindDataViews(g_databasePath, nullptr) || !plain->open(table)) {
        g_mismatch = true;
        return;
    }
    ours->page.setFont(DesignFont(QStringLiteral("宋体"), 12));
    ours->page.resize(622, 436);
    ours->page.show();
    ours->page.findChild<QLineEdit *>(words ? "Text3" : "Text4")->setText(typed);
    ours->page.Search();
    plain->Search(typed);
    const PageShows shown = ours->shows();
    Report(words ? "word page" : "idiom page", typed,
           shown == plain->shows() && !shown.rows.isEmpty() && ours->messages.shown == 0);

    // Between runs the events a search leaves (layout, painting) are handled
    // untimed, as the program's event loop would.
    benchmark::RegisterBenchmark((name + "/baseline").c_str(), [=](benchmark::State &state) {
        for (auto _ : state) {
            plain->Search(typed);
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    });
    benchmark::RegisterBenchmark((name + "/ours").c_str(), [=](benchmark::State &state) {
        for (auto _ : state) {
            ours->page.Search();
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    });
}

// The words or idioms read as the typed letters spell: through the index of
// data.db beside a scan of the pinyin field.
void RegisterPinyin(SearchTable table, const QString &typed)
{
    const bool words = table == SearchTable::Words;
    const std::string name =
        std::string(words ? "pinyin/words/" : "pinyin/idioms/") + typed.toStdString();
    auto search = std::make_shared<PinyinSearch>(table);
    auto scan = std::make_shared<PinyinSearch>(table);
    if (!search->open(g_databasePath) || !scan->open(g_databasePath)) {
        g_mismatch = true;
        return;
    }
    scan->setUseIndex(false);
    if (!search->usesIndex())
        std::fprintf(stderr, "note: %s has no pinyin index; timing the scan\n",
                     qPrintable(g_databasePath));
    const auto ours = search->search(typed);
    Report(words ? "pinyin words" : "pinyin idioms", typed,
           ours && !ours->isEmpty() && ours == scan->search(typed));

    benchmark::RegisterBenchmark((name + "/baseline").c_str(), [=](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(scan->search(typed));
    });
    benchmark::RegisterBenchmark((name + "/ours").c_str(), [=](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(search->search(typed));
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
    // The pages are timed offscreen unless another platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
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
    for (const char *typed : {"不", "中国", "一心一意"})
        RegisterPage(SearchTable::Words, QString::fromUtf8(typed));
    for (const char *typed : {"一", "一心", "自以为是"})
        RegisterPage(SearchTable::Idioms, QString::fromUtf8(typed));
    for (const char *typed : {"zhongguo", "zhong1 guo2", "shishi", "gongzuo"})
        RegisterPinyin(SearchTable::Words, QString::fromUtf8(typed));
    for (const char *typed : {"yixinyiyi", "zi yi wei shi"})
        RegisterPinyin(SearchTable::Idioms, QString::fromUtf8(typed));
    if (g_mismatch) {
        std::fprintf(stderr, "the results differ from the baseline; not timing\n");
        benchmark::ClearRegisteredBenchmarks();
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
    // The registered runs hold the pages: they go while the application lives.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Shutdown();
    return 0;
}
