// Teslivo: a desktop Chinese dictionary.
#include "app/Form1.h"
#include "app/QtTranslations.h"
#include "widgets/ui/Artwork.h"
#include "widgets/ui/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Teslivo"));
    QApplication::setDesktopFileName(QStringLiteral("teslivo"));
    InstallQtChineseTranslations(app);
    RegisterFontSubstitutions();
    QApplication::setWindowIcon(ProgramIcon());

    Form1 form;
    form.show();
    return app.exec();
}
