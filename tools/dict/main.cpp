// teslivo-dict: maintenance commands for the dictionary. `build` makes the
// content; every other command queries it.
#include "tools/dict/BuildCommand.h"
#include "tools/dict/DictQueries.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.first() == u"build")
        return RunBuildCommand(args.mid(1), out, err);
    const int code = RunDictQuery(args, out, err);
    if (code == 2)
        err << "       teslivo-dict " << BuildCommandUsage();
    return code;
}
