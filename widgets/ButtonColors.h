// Colour arithmetic of the button and the palette every look is drawn in.
// Colours are 0x00BBGGRR values held in a signed 32-bit integer, the way the
// persisted colour values are stored.
#pragma once

#include <QRgb>
#include <QtGlobal>

// Shifts each channel by amount (halved toward zero when softBevel is set);
// in tone mode blue is scaled by its own value instead of shifted.
qint32 AdjustColor(qint32 color, int amount, bool tone, bool softBevel = false);
// Blends each channel toward white by amount / 255.
qint32 FadeToWhite(qint32 color, int amount);
// A colour value or system colour reference to RGB; 0 (black) when it
// names no colour.
qint32 ResolveColor(quint32 color);

inline QRgb toQRgb(qint32 color)
{
    return qRgb(color & 255, (color >> 8) & 255, (color >> 16) & 255);
}

inline qint32 fromQRgb(QRgb rgb)
{
    return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
}

struct ButtonPalette {
    qint32 face = 0;
    qint32 text = 0;
    qint32 textOver = 0;
    qint32 light = 0;
    qint32 highlight = 0;
    qint32 shadow = 0;
    qint32 darkShadow = 0;
    qint32 select = 0;
    qint32 selectLight = 0;
    qint32 maskRgb = 0;
    qint32 toneBase = 0;
};

struct PaletteInputs {
    int colorScheme = 1;
    quint32 backColor = 0;
    quint32 foreColor = 0;
    quint32 foreOver = 0;
    quint32 maskColor = 0;
    int buttonType = 3;
    bool softBevel = false;
    // The parent window's background and text colours, for scheme 4.
    qint32 parentBack = 0xFFFFFF;
    qint32 parentText = 0;
};

ButtonPalette ComputePalette(const PaletteInputs &in);
