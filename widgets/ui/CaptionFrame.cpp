/*
 * Paints a titled group frame whose caption interrupts the top border line and greys out when the
 * widget is disabled.
 */
#include "widgets/ui/CaptionFrame.h"

#include <QPainter>

CaptionFrame::CaptionFrame(const QString &caption, QWidget *parent)
    : QWidget(parent), caption_(caption)
{
    // The window background is filled before paintEvent, so only the border and caption are drawn
    // by hand.
    setAutoFillBackground(true);
}

void CaptionFrame::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption's line, etched: a
    // shadow line with a light line beside it.
    const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    if (caption_.isEmpty())
        return;
    // The caption box starts 6 pixels in, 2 pixels wider on each side than the text. Filling it
    // with the window brush erases the border under the caption.
    const QRect text(6, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption_);
}
