// The `build` command shared by teslivo-dict and the build's own content step.
#pragma once

#include <QStringList>
#include <QTextStream>

// build [--output DIR] [--extract DIR] [--unihan DIR] [--rime DIR]
// Returns the exit code: 0 done, 1 failed, 2 bad arguments.
int RunBuildCommand(const QStringList &args, QTextStream &out, QTextStream &err);

QString BuildCommandUsage();
