#include "widgets/ui/ClassicButtonStyle.h"

#include <QStyleOption>
#include <qdrawutil.h>

void ClassicButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The application style shades the face with a gradient; the designs
    // give it one colour.
    const bool down = option->state & (State_Sunken | State_On);
    const QBrush face = option->palette.button();
    qDrawWinButton(painter, option->rect, option->palette, down, &face);
}
