/*
 * Parses the build command's arguments into ContentBuildOptions, runs BuildContent with them, and
 * reports the result on the two streams. Options come as flag-value pairs. An unknown flag, or a
 * flag with no value, prints the usage and returns 2. A failed build prints its error and returns
 * 1. On success it prints each summary line, then the absolute output directory and the elapsed
 * seconds, and returns 0.
 */
#include "tools/dict/BuildCommand.h"

#include "tools/dict/ContentBuilder.h"

#include <QDir>
#include <QElapsedTimer>

#ifndef TESLIVO_EXTRACT_SCRIPT
// Default script path handed to the Node program; a compile definition can replace it.
#define TESLIVO_EXTRACT_SCRIPT "extract.mjs"
#endif
#ifndef TESLIVO_NODE
#define TESLIVO_NODE "node"
#endif

QString BuildCommandUsage()
{
    return QStringLiteral(
        "build [--output DIR] [--extract DIR] [--unihan DIR] [--rime DIR]\n"
        "    makes DIR/data.db and DIR/tables/101.txt ... 106.txt (DIR defaults to ./content);\n"
        "    without --extract it first runs the Node extract step into DIR/extract\n");
}

int RunBuildCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    ContentBuildOptions options;
    options.outputDir = QDir::current().filePath(QStringLiteral("content"));
    options.nodeProgram = QStringLiteral(TESLIVO_NODE);
    options.extractScript = QStringLiteral(TESLIVO_EXTRACT_SCRIPT);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &option = args.at(i);
        // A flag in last place has no value after it, so it is rejected before args[i + 1] is
        // read.
        if (i + 1 == args.size()) {
            err << "teslivo-dict: missing value or unknown option: " << option
                << "\nusage: teslivo-dict " << BuildCommandUsage();
            return 2;
        }
        // Advancing i here consumes the value, so the next pass starts at the following flag.
        const QString value = args.at(++i);
        if (option == u"--output")
            options.outputDir = value;
        else if (option == u"--extract")
            options.extractDir = value;
        else if (option == u"--unihan")
            options.sources.unihanDir = value;
        else if (option == u"--rime")
            options.sources.rimeDir = value;
        else {
            err << "teslivo-dict: unknown option: " << option << "\nusage: teslivo-dict "
                << BuildCommandUsage();
            return 2;
        }
    }

    QElapsedTimer timer;
    timer.start();
    QStringList summary;
    QString error;
    if (!BuildContent(options, &summary, &error)) {
        err << "teslivo-dict build: " << error << Qt::endl;
        return 1;
    }
    for (const QString &line : summary)
        out << line << '\n';
    // elapsed() counts milliseconds; dividing by 1000.0 and keeping one decimal turns 2345 into
    // "2.3".
    out << "content written to " << QDir::cleanPath(QDir(options.outputDir).absolutePath())
        << " in " << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s" << Qt::endl;
    return 0;
}
