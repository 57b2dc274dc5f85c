// A label or picture that raises Click, like a picture box: a left press and a
// release over it. It takes the press itself, so a container that drags on a
// press (the title strip) does not see presses meant for it.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};
