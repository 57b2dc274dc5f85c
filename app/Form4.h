// The splash window: the program's picture, above every other window, for
// about four seconds or until it is clicked.
#pragma once

#include <QWidget>

class ClickLabel;
class QTimer;

class Form4 : public QWidget
{
    Q_OBJECT

public:
    // A new splash deletes itself when it closes, so each showing starts afresh.
    explicit Form4(QWidget *parent = nullptr);

    // Places the window, shows it and starts the ticks.
    void Form_Load();
    // One tick of Timer1; the fourth closes the window.
    void Timer1_Timer();
    qint16 tickCount() const { return ticks_; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;
    qint16 ticks_ = 0;
};
