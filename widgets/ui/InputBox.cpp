/*
 * Selects everything after the base handling, overriding the click's cursor placement.
 */
#include "widgets/ui/InputBox.h"

#include <QMouseEvent>

void InputBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        selectAll();
}
