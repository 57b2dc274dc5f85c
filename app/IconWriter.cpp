// Writes the program icon as a PNG file for the desktop entry, from the same
// drawing the running program uses: teslivo-icon <file.png> [size]
#include "widgets/ui/Artwork.h"
#include "widgets/ui/Fonts.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: teslivo-icon <file.png> [size]\n");
        return 2;
    }
    RegisterFontSubstitutions();
    const int size = args.size() > 2 ? args.at(2).toInt() : 256;
    if (size < 16 || !ProgramIconImage(size).save(args.at(1), "PNG")) {
        std::fprintf(stderr, "teslivo-icon: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
