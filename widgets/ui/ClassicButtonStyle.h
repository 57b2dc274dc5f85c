// Push buttons drawn as the designs show them: a flat face in the button's
// own colour inside the classic two-pixel bevel, raised when up and sunken
// while pressed or checked. Everything else is the application style's.
#pragma once

#include <QProxyStyle>

class ClassicButtonStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
