/*
 * Answers one command-line query from the dictionary data. RunDictQuery needs exactly a command
 * and one argument. The code-table lookups go straight to the data layer through PrintOptional,
 * while entries and the word or idiom searches go to Entries and Search, which each open the
 * database at DatabasePath themselves. Each matched branch sets code to one of the four exit
 * statuses below; a command that matches nothing leaves it at -1, which turns into the usage
 * message. Results go to out and diagnostics to err.
 */
#include "tools/dict/DictQueries.h"

#include "data/CharacterEntries.h"
#include "data/CodeTables.h"
#include "data/DataView.h"
#include "data/WordSearch.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace
{

// Exit statuses, in the order the last line of kUsageText lists them; RunDictQuery returns one of
// these four.
constexpr int kResult = 0;
constexpr int kNoResult = 1;
constexpr int kUsage = 2;
constexpr int kFailure = 3;

const char kUsageText[] =
    "usage: teslivo-dict COMMAND ARGUMENT\n"
    "  table N          the whole code table N (101 to 106)\n"
    "  stroke KEY       total strokes of KEY\n"
    "  wubi KEY         Wubi 86 code of KEY\n"
    "  syllable S       characters read S\n"
    "  radical R        characters filed under the radical R\n"
    "  entries C        the entries of character C, one per line\n"
    "  count-words T    number of words matched by the search for T\n"
    "  count-idioms T   number of idioms matched by the search for T\n"
    "  words T          the words listed for T\n"
    "  idioms T         the idioms listed for T\n"
    "Exit status: 0 result, 1 no result, 2 bad arguments, 3 database error.\n";

// A non-empty environment variable wins. Otherwise data.db is taken from the executable's
// directory, or from the working directory when no QCoreApplication exists yet, because
// applicationDirPath needs an instance. Callers call this again for each message instead of
// keeping the path.
QString DatabasePath()
{
    const QString fromEnvironment = qEnvironmentVariable("TESLIVO_DATA_DB");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString dir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("data.db"));
}

// An empty optional writes nothing and maps to kNoResult, so a missing lookup leaves out
// untouched.
int PrintOptional(const std::optional<QString> &result, QTextStream &out)
{
    if (!result)
        return kNoResult;
    out << *result << '\n';
    return kResult;
}

// One entry per line: its own line breaks are written as the two characters \n.
QString OnOneLine(QString text)
{
    // CR LF is replaced first so that it becomes a single backslash-n rather than two; lone CR and
    // LF follow. For example, a, CR, LF, b becomes a, backslash, n, b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    return text;
}

int Entries(const QString &character, QTextStream &out, QTextStream &err)
{
    DataView view;
    if (!view.setDatabaseName(DatabasePath())) {
        err << "cannot open " << DatabasePath() << ": " << view.errorText() << '\n';
        return kFailure;
    }
    QString error;
    const auto entries = CharacterEntries(view, character, 0, &error);
    // An empty optional means the read itself failed, which is reported as kFailure, not as a
    // character without entries.
    if (!entries) {
        err << "cannot read " << DatabasePath() << ": " << error << '\n';
        return kFailure;
    }
    int shown = 0;
    for (const QString &text : entries->texts) {
        // Null texts are neither printed nor counted, so a character whose texts are all null ends
        // in kNoResult rather than blank lines.
        if (!text.isNull()) {
            out << OnOneLine(text) << '\n';
            ++shown;
        }
    }
    return shown > 0 ? kResult : kNoResult;
}

int Search(SearchTable table, const QString &typed, bool countOnly, QTextStream &out,
           QTextStream &err)
{
    WordSearch search(table);
    if (!search.open(DatabasePath())) {
        err << "cannot open " << DatabasePath() << ": " << search.errorText() << '\n';
        return kFailure;
    }
    // Counting returns kResult even when the count is zero, while listing reports an empty list as
    // kNoResult.
    if (countOnly) {
        const auto count = search.count(typed);
        if (!count) {
            err << search.errorText() << '\n';
            return kFailure;
        }
        out << *count << '\n';
        return kResult;
    }
    const auto result = search.search(typed);
    if (!result) {
        err << search.errorText() << '\n';
        return kFailure;
    }
    for (const QString &word : result->list)
        out << word << '\n';
    return result->list.isEmpty() ? kNoResult : kResult;
}

} // namespace

int RunDictQuery(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << kUsageText;
        return kUsage;
    }
    const QString &command = args.at(0);
    const QString &argument = args.at(1);

    // -1 means no branch produced a status: an unknown command, an out-of-range or non-numeric
    // table number, or an empty argument to entries or a search all end in the usage message.
    int code = -1;
    // The five lookup commands are tested before the empty-argument check, so they still run with
    // an empty argument; only entries and the four search commands are cut off by it.
    if (command == QLatin1String("table")) {
        bool isNumber = false;
        const int number = argument.toInt(&isNumber);
        // An empty loaded table counts as no result (1), not as bad arguments.
        if (isNumber && number >= 101 && number <= 106) {
            const QString table = LoadCodeTable(number);
            code = PrintOptional(table.isEmpty() ? std::nullopt : std::optional(table), out);
        }
    } else if (command == QLatin1String("stroke")) {
        code = PrintOptional(StrokeCountOf(argument), out);
    } else if (command == QLatin1String("wubi")) {
        code = PrintOptional(WubiCodeOf(argument), out);
    } else if (command == QLatin1String("syllable")) {
        code = PrintOptional(SyllableCharacters(argument), out);
    } else if (command == QLatin1String("radical")) {
        code = PrintOptional(RadicalCharacters(argument), out);
    } else if (argument.isEmpty()) {
        // The searches never run for an empty text.
    } else if (command == QLatin1String("entries")) {
        code = Entries(argument, out, err);
    } else if (command == QLatin1String("count-words")) {
        code = Search(SearchTable::Words, argument, true, out, err);
    } else if (command == QLatin1String("count-idioms")) {
        code = Search(SearchTable::Idioms, argument, true, out, err);
    } else if (command == QLatin1String("words")) {
        code = Search(SearchTable::Words, argument, false, out, err);
    } else if (command == QLatin1String("idioms")) {
        code = Search(SearchTable::Idioms, argument, false, out, err);
    }
    if (code < 0) {
        err << kUsageText;
        return kUsage;
    }
    // out is flushed before returning so the result is written even if the caller exits at once;
    // err is not flushed here.
    out.flush();
    return code;
}
