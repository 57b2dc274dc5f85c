/*
 * Paints the strokes in the fixed square box, mapped onto the widget by a centred scale. It draws
 * a dashed and solid guide grid, then every outline in the guide or written colour. For the stroke
 * after the written ones, it fills only the part of the outline that a round brush has swept along
 * its median. setStrokes resets progress, setWritten clamps the count and sets the brush, and both
 * ask for a repaint.
 */
#include "strokes/StrokeCanvas.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace
{

// Wide enough to cover a stroke across its median and round at its end, so
// the fill follows the brush; the outline keeps it within the stroke.
constexpr qreal kBrushWidth = 150;

} // namespace

const QColor StrokeCanvas::kWrittenColor(0x20, 0x20, 0x20);
const QColor StrokeCanvas::kWritingColor(0xD0, 0x10, 0x10);
const QColor StrokeCanvas::kGuideColor(0xDD, 0xDD, 0xDD);

StrokeCanvas::StrokeCanvas(QWidget *parent) : QWidget(parent)
{
    // The paint event fills the whole rectangle white first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StrokeCanvas::setStrokes(const QList<Stroke> &strokes)
{
    m_strokes = strokes;
    m_written = 0;
    m_brush = 0;
    update();
}

void StrokeCanvas::setWritten(int written, qreal brush)
{
    // Clamped so that paintEvent indexes m_strokes[m_written] only below the size; 7 on a
    // five-stroke character becomes 5.
    m_written = std::clamp(written, 0, int(m_strokes.size()));
    m_brush = brush;
    update();
}

QTransform StrokeCanvas::boxToWidget() const
{
    // For a 300×200 widget the side is 200, so the box is shifted 50 to the right and scaled by
    // 200/1024.
    const qreal side = std::min(width(), height());
    QTransform transform;
    transform.translate((width() - side) / 2, (height() - side) / 2);
    transform.scale(side / kStrokeBox, side / kStrokeBox);
    return transform;
}

qreal StrokeCanvas::medianLength(const QPolygonF &median)
{
    qreal length = 0;
    for (qsizetype i = 1; i < median.size(); ++i)
        length += QLineF(median[i - 1], median[i]).length();
    return length;
}

QPolygonF StrokeCanvas::medianPart(const QPolygonF &median, qreal length)
{
    QPolygonF part;
    if (median.isEmpty() || length <= 0)
        return part;
    part << median.first();
    for (qsizetype i = 1; i < median.size(); ++i) {
        const QLineF segment(median[i - 1], median[i]);
        // Worked example: for the median (0,0),(100,0),(100,100) and a length of 150, the first
        // segment is 100 < 150, leaving 50. The second is 100 ≥ 50, so its midpoint (100,50) ends
        // the part.
        if (segment.length() >= length) {
            part << segment.pointAt(segment.length() > 0 ? length / segment.length() : 1);
            return part;
        }
        length -= segment.length();
        part << median[i];
    }
    // A length beyond the whole median returns all its points.
    return part;
}

void StrokeCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(boxToWidget());

    // The square guide of a writing exercise book: frame, middle lines, diagonals.
    QPen grid(QColor(0xE8, 0xB0, 0xB0), 4, Qt::DashLine);
    painter.setPen(grid);
    const qreal s = kStrokeBox;
    painter.drawLine(QLineF(0, s / 2, s, s / 2));
    painter.drawLine(QLineF(s / 2, 0, s / 2, s));
    painter.drawLine(QLineF(0, 0, s, s));
    painter.drawLine(QLineF(s, 0, 0, s));
    grid.setStyle(Qt::SolidLine);
    grid.setWidth(8);
    painter.setPen(grid);
    painter.drawRect(QRectF(4, 4, s - 8, s - 8));

    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < m_strokes.size(); ++i)
        painter.fillPath(m_strokes[i].outline, i < m_written ? kWrittenColor : kGuideColor);

    if (m_written < m_strokes.size() && m_brush > 0) {
        const Stroke &stroke = m_strokes[m_written];
        QPainterPath brushPath;
        brushPath.addPolygon(medianPart(stroke.median, m_brush));
        QPainterPathStroker stroker;
        stroker.setWidth(kBrushWidth);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        QPainterPath covered = stroker.createStroke(brushPath);
        // A stroke that begins with a dot still shows once the brush touches it.
        if (brushPath.elementCount() < 2)
            covered.addEllipse(stroke.median.first(), kBrushWidth / 2, kBrushWidth / 2);
        // Clipping to the swept area shows, in the writing colour, only the part of the outline
        // the brush has reached.
        painter.setClipPath(covered);
        painter.fillPath(stroke.outline, kWritingColor);
    }
}
