// Teslivo: a desktop Chinese dictionary.
#include "app/Form1.h"
#include "widgets/ui/Artwork.h"
#include "widgets/ui/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Teslivo"));
    QApplication::setDesktopFileName(QStringLiteral("teslivo"));
    RegisterFontSubstitutions();
    // Qt's own words (the OK and Cancel of a question) in Chinese too,
    // whatever the language of the desktop.
    QTranslator qtWords;
    if (qtWords.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtWords);
    QApplication::setWindowIcon(ProgramIcon());

    Form1 form;
    form.show();
    return app.exec();
}
