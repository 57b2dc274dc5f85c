/*
 * Answers colour requests by index, first from a process-wide override table and then from the
 * application palette. The result is packed with red in the low byte, green next and blue above
 * that. setColor fills the table, clearOverrides empties it, and useClassicColors writes fixed
 * entries for the indices the button uses.
 */
#include "widgets/SystemColors.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>

namespace
{
QHash<int, quint32> &overrides()
{
    // Created on first use and shared by every caller in the process.
    static QHash<int, quint32> table;
    return table;
}

quint32 toColorValue(const QColor &c)
{
    // For example, red 49, green 106 and blue 197 pack to 0xC56A31, which is the value
    // useClassicColors writes for Highlight.
    return static_cast<quint32>(c.red()) | static_cast<quint32>(c.green()) << 8 |
           static_cast<quint32>(c.blue()) << 16;
}

// Where the application palette has no matching role, the nearest one is used.
QColor fromPalette(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0:  // scroll bar
    case 10: // active border
    case 11: // inactive border
    case 15:
        return pal.color(QPalette::Button);
    case 1: // desktop
    case 4: // menu
    case 30:
        return pal.color(QPalette::Window); // menu bar
    case 2:                                 // active caption
    case 27:                                // gradient active caption
    case 29:
        return pal.color(QPalette::Highlight); // menu highlight
    case 3:                                    // inactive caption
    case 12:                                   // application workspace
    case 28:
        return pal.color(QPalette::Mid); // gradient inactive caption
    case 5:
        return pal.color(QPalette::Base);
    case 6:
        return pal.color(QPalette::Shadow); // window frame
    case 7:
        return pal.color(QPalette::WindowText); // menu text
    case 8:
        return pal.color(QPalette::Text);
    case 9:
        return pal.color(QPalette::HighlightedText); // caption text
    case 13:
        return pal.color(QPalette::Highlight);
    case 14:
        return pal.color(QPalette::HighlightedText);
    case 16:
        return pal.color(QPalette::Dark);
    case 17:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return pal.color(QPalette::ButtonText);
    case 19:
        return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 20:
        return pal.color(QPalette::Light);
    case 21:
        return pal.color(QPalette::Shadow);
    case 22:
        return pal.color(QPalette::Midlight);
    case 23:
        return pal.color(QPalette::ToolTipText);
    case 24:
        return pal.color(QPalette::ToolTipBase);
    case 26:
        return pal.color(QPalette::Link); // hot-tracked item
    default:
        // Only index 25 or an index outside 0 to 30 can reach this, and color rejects both before
        // it calls here.
        return QColor(0, 0, 0);
    }
}
} // namespace

bool SystemColors::isValidIndex(int index)
{
    // 25 has never been assigned a colour.
    return index >= 0 && index <= 30 && index != 25;
}

quint32 SystemColors::color(int index)
{
    // An invalid index gives 0, the same value black packs to, so callers cannot tell the two
    // apart by the value alone.
    if (!isValidIndex(index))
        return 0;
    const auto it = overrides().constFind(index);
    if (it != overrides().constEnd())
        return *it;
    return toColorValue(fromPalette(index));
}

void SystemColors::setColor(int index, quint32 rgb)
{
    // The index is not checked here, so an override for an invalid index is stored but never read.
    // Only the low 24 bits are kept.
    overrides().insert(index, rgb & 0xFFFFFF);
}

void SystemColors::clearOverrides()
{
    overrides().clear();
}

void SystemColors::useClassicColors()
{
    // The hex values are in blue, green, red byte order, while each trailing comment lists the
    // colour as red, green, blue.
    setColor(ButtonFace, 0xD8E9EC);   // 236, 233, 216
    setColor(ButtonShadow, 0x99A8AC); // 172, 168, 153
    setColor(ButtonHighlight, 0xFFFFFF);
    setColor(Light3D, 0xE2EFF1);      // 241, 239, 226
    setColor(DarkShadow3D, 0x646F71); // 113, 111, 100
    setColor(ButtonText, 0x000000);
    setColor(Highlight, 0xC56A31); // 49, 106, 197
    setColor(HighlightText, 0xFFFFFF);
    setColor(GrayText, 0x99A8AC);
}
