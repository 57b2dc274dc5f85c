// The content step of the build: makes data.db and the code tables before
// the tables can be compiled into teslivo-dict.
#include "tools/dict/BuildCommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunBuildCommand(app.arguments().mid(1), out, err);
}
