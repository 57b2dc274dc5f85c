/*
 * Builds the fixed-size tool window and runs the writing animation. A 16 ms timer calls Advance,
 * which moves the brush by the slider's speed times the real time since the last frame (measured
 * by m_clock) and moves past each stroke whose median is covered. Replay starts again from
 * nothing, and Step stops the timer and moves one whole stroke. Every path ends in ShowState,
 * which hands m_written and m_brush to the canvas and updates the buttons and status text.
 */
#include "strokes/StrokeOrderWindow.h"

#include "strokes/StrokeCanvas.h"
#include "widgets/ToneButton.h"
#include "widgets/ui/Controls.h"
#include "widgets/ui/Fonts.h"

#include <QLabel>
#include <QSlider>

namespace
{

// The brush rests this long between two strokes, as a hand lifts.
constexpr qreal kRestSeconds = 0.25;
constexpr int kFrameMs = 16;

const QString kSong = QStringLiteral("宋体");

} // namespace

StrokeOrderWindow::StrokeOrderWindow(QString strokeDirectory, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_strokeDirectory(std::move(strokeDirectory))
{
    setObjectName(QStringLiteral("StrokeOrderWindow"));
    setWindowTitle(QStringLiteral("笔顺"));
    setFont(DesignFont(kSong, 10.5));
    SetBgrColor(this, QPalette::Window, kFormBack);
    setAutoFillBackground(true);
    setFixedSize(324, 408);

    strokeCanvas = new StrokeCanvas(this);
    strokeCanvas->setObjectName(QStringLiteral("strokeCanvas"));
    strokeCanvas->setGeometry(12, 12, 300, 300);

    strokeStatus = new QLabel(this);
    strokeStatus->setObjectName(QStringLiteral("strokeStatus"));
    strokeStatus->setGeometry(12, 318, 300, 22);
    strokeStatus->setAlignment(Qt::AlignCenter);

    replayButton = NewToneButton(this, QStringLiteral("replayButton"), QStringLiteral("重播"),
                                 {12, 348, 64, 37});
    stepButton = NewToneButton(this, QStringLiteral("stepButton"), QStringLiteral("单步"),
                               {84, 348, 64, 37});
    speedLabel = new QLabel(QStringLiteral("速度"), this);
    speedLabel->setGeometry(160, 356, 36, 22);
    speedSlider = new QSlider(Qt::Horizontal, this);
    speedSlider->setObjectName(QStringLiteral("speedSlider"));
    speedSlider->setGeometry(196, 356, 116, 22);
    // Slider values 1 to 5 index the brushSpeed table; the starting value 3 gives 700 units per
    // second.
    speedSlider->setRange(1, 5);
    speedSlider->setValue(3);
    speedSlider->setPageStep(1);
    speedSlider->setTickPosition(QSlider::TicksBelow);
    speedSlider->setToolTip(QStringLiteral("写字的快慢"));

    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &StrokeOrderWindow::Advance);
    connect(replayButton, &ToneButton::Click, this, &StrokeOrderWindow::Replay);
    connect(stepButton, &ToneButton::Click, this, &StrokeOrderWindow::Step);
    ShowState();
}

qreal StrokeOrderWindow::brushSpeed(int step)
{
    static constexpr qreal speeds[] = {250, 450, 700, 1100, 1800};
    // Steps out of range clamp to the ends: 0 gives 250 and 9 gives 1800.
    return speeds[std::clamp(step, 1, 5) - 1];
}

void StrokeOrderWindow::showCharacter(const QString &character)
{
    m_character = character;
    m_timer.stop();
    QString error;
    const auto strokes = LoadCharacterStrokes(m_strokeDirectory, character, &error);
    // A failed load leaves the canvas empty; the error text is dropped, and ShowState reports the
    // missing data instead.
    strokeCanvas->setStrokes(strokes.value_or(QList<Stroke>()));
    setWindowTitle(character.isEmpty() ? QStringLiteral("笔顺")
                                       : QStringLiteral("笔顺 - %1").arg(character));
    Replay();
}

void StrokeOrderWindow::Replay()
{
    m_written = 0;
    m_brush = 0;
    // With no strokes the timer stays off, since Advance would only stop it again.
    if (!strokeCanvas->strokes().isEmpty()) {
        // The clock starts here so that the first restart in Advance measures from this moment.
        m_clock.start();
        m_timer.start();
    }
    ShowState();
}

void StrokeOrderWindow::Step()
{
    // A step finishes the stroke being written, or writes the next one;
    // after the last stroke it starts again from an empty square.
    m_timer.stop();
    const int count = int(strokeCanvas->strokes().size());
    // With 3 strokes, 3 wraps to 0, while 0, 1 and 2 become 1, 2 and 3.
    m_written = m_written >= count ? 0 : m_written + 1;
    m_brush = 0;
    ShowState();
}

void StrokeOrderWindow::Advance()
{
    const QList<Stroke> &strokes = strokeCanvas->strokes();
    const qreal speed = brushSpeed(speedSlider->value());
    // At 700 units per second, a 16 ms frame moves the brush about 11.2 units.
    m_brush += speed * m_clock.restart() / 1000.0;
    while (m_written < strokes.size() &&
           m_brush >= StrokeCanvas::medianLength(strokes[m_written].median)) {
        // The rest is subtracted as a distance, which makes m_brush negative during the pause. At
        // 700 units per second and 0.25 s that is 175 units, and the canvas draws none of the next
        // stroke until m_brush is above 0 again. A long frame can finish several strokes in one
        // pass.
        m_brush -= StrokeCanvas::medianLength(strokes[m_written].median) + speed * kRestSeconds;
        ++m_written;
    }
    // Once every stroke is written the timer stops, so isWriting turns false.
    if (m_written >= strokes.size())
        m_timer.stop();
    ShowState();
}

void StrokeOrderWindow::ShowState()
{
    const int count = int(strokeCanvas->strokes().size());
    strokeCanvas->setWritten(m_written, m_brush);
    replayButton->setEnabled(count > 0);
    stepButton->setEnabled(count > 0);
    if (m_character.isEmpty())
        strokeStatus->setText(QStringLiteral("请先查一个字。"));
    else if (count == 0)
        strokeStatus->setText(QStringLiteral("没有“%1”的笔顺数据。").arg(m_character));
    else
        strokeStatus->setText(QStringLiteral("共 %1 笔，已写 %2 笔").arg(count).arg(m_written));
}
