// Paints a character's strokes as far as they are written: the whole
// character faintly as a guide, the strokes written in full, and the stroke
// being written filled along its median as far as the brush has come.
#pragma once

#include "strokes/StrokeData.h"

#include <QTransform>
#include <QWidget>

class StrokeCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit StrokeCanvas(QWidget *parent = nullptr);

    void setStrokes(const QList<Stroke> &strokes);
    const QList<Stroke> &strokes() const { return m_strokes; }

    // `written` strokes in full, and the next one along `brush` units of its
    // median (none while the brush rests between strokes).
    void setWritten(int written, qreal brush);

    // From the strokes' box to this widget: a centred square.
    QTransform boxToWidget() const;

    // The length of a median, and its first `length` units.
    static qreal medianLength(const QPolygonF &median);
    static QPolygonF medianPart(const QPolygonF &median, qreal length);

    static const QColor kWrittenColor;
    static const QColor kWritingColor;
    static const QColor kGuideColor;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Stroke> m_strokes;
    int m_written = 0;
    qreal m_brush = 0;
};
