/*
 * Loads and installs Qt's Chinese translations, giving back the translator, or null when loading
 * or installing fails.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

QTranslator *InstallQtChineseTranslations(QCoreApplication &app)
{
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    // On success the unique_ptr lets go, and app, the translator's Qt parent, deletes it.
    return translator.release();
}
