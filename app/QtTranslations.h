// Qt's own words in the windows (the buttons of message boxes, the menus of
// text boxes) in Chinese, as the rest of the interface, whatever language the
// desktop is set to.
#pragma once

class QCoreApplication;
class QTranslator;

// Installs Qt's Chinese translations from the folder Qt keeps them in; the
// translator belongs to app. Null when they cannot be loaded: Qt then speaks
// its built-in English.
QTranslator *InstallQtChineseTranslations(QCoreApplication &app);
