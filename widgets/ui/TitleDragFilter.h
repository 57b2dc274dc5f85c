// Makes a picture strip act as the title bar of a window without a frame: a
// left press on it moves the window. Every other event passes on unchanged, so
// the strip still paints, shows its tooltip and takes right presses as before.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class TitleDragFilter : public QObject
{
    Q_OBJECT

public:
    explicit TitleDragFilter(QWidget *window, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> window_;
    // Set while the window follows the mouse itself, where the platform cannot
    // run the move (no window manager, offscreen).
    bool following_ = false;
    QPoint grabOffset_;
};
