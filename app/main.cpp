// Teslivo: a desktop Chinese dictionary.
#include "app/Form1.h"
#include "app/QtTranslations.h"
#include "app/ShippingSettings.h"
#include "widgets/ui/Artwork.h"
#include "widgets/ui/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Teslivo"));
    // The desktop matches the window to the installed entry by this name.
    QApplication::setDesktopFileName(QStringLiteral(TESLIVO_APP_ID));
    InstallQtChineseTranslations(app);
    RegisterFontSubstitutions();
    QApplication::setWindowIcon(ProgramIcon());

    Form1 form;
    form.show();
    return app.exec();
}
