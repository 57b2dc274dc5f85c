// Window geometry is designed in twips and colours as 0x00BBGGRR values; these
// turn them into what Qt takes. A logical pixel is 15 twips; Qt scales for
// high-density screens.
#pragma once

#include <QColor>
#include <QRect>
#include <QtMath>

inline constexpr int kTwipsPerPixel = 15;

inline int Px(int twips)
{
    return qRound(double(twips) / kTwipsPerPixel);
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

inline QColor BgrColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
