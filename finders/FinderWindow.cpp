#include "finders/FinderWindow.h"

#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"
#include "widgets/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void SetUpFinderWindow(QWidget *window, const QString &caption, int widthTwips, int heightTwips)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFont(DesignFont(QStringLiteral("宋体"), 9));
    SetBgrColor(window, QPalette::Window, kFormBack);
    window->setAutoFillBackground(true);
    // The design's outer size, taken for the inside: the title bar and border
    // of this desktop differ from the design's, and its controls reach the
    // lower edge.
    window->setFixedSize(Px(widthTwips), Px(heightTwips));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QStringList RunEntries(const QString &run)
{
    QStringList entries;
    for (const char32_t c : run.toUcs4())
        entries << QString::fromUcs4(&c, 1);
    return entries;
}
