// A small window that writes a character stroke by stroke, in the order of
// its strokes: replay from the first stroke, one stroke at a time, and the
// speed of the brush. It shows whatever character it is given next, so the
// main window keeps it on the character of its page.
#pragma once

#include "strokes/StrokeData.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QSlider;
class StrokeCanvas;
class ToneButton;

class StrokeOrderWindow : public QWidget
{
    Q_OBJECT

public:
    // The stroke files are read from `strokeDirectory`.
    explicit StrokeOrderWindow(QString strokeDirectory, QWidget *parent = nullptr);

    // Shows the character's strokes and starts writing them; a character
    // without stroke data, or none at all, is said so in the window.
    void showCharacter(const QString &character);
    QString character() const { return m_character; }

    // Strokes written in full; whether the brush is moving.
    int written() const { return m_written; }
    bool isWriting() const { return m_timer.isActive(); }

    // Brush speeds of the speed control, 1 to 5, in units of the strokes'
    // 1024-unit box per second.
    static qreal brushSpeed(int step);

private:
    void Replay();
    void Step();
    void Advance();
    void ShowState();

    QString m_strokeDirectory;
    QString m_character;
    int m_written = 0;
    qreal m_brush = 0; // units along the median of the stroke being written
    QTimer m_timer;
    QElapsedTimer m_clock;

    StrokeCanvas *strokeCanvas = nullptr;
    ToneButton *replayButton = nullptr;
    ToneButton *stepButton = nullptr;
    QLabel *speedLabel = nullptr;
    QSlider *speedSlider = nullptr;
    QLabel *strokeStatus = nullptr;
};
