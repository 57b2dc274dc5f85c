/*
 * Once installed as an event filter, it moves the window it holds when the strip is pressed. A
 * left press first asks the platform to run the move. If that fails, the filter moves the window
 * itself on each mouse move until the left button is released.
 */
#include "widgets/ui/TitleDragFilter.h"

#include <QMouseEvent>
#include <QWindow>

TitleDragFilter::TitleDragFilter(QWidget *window, QObject *parent)
    : QObject(parent), window_(window)
{
}

bool TitleDragFilter::eventFilter(QObject *watched, QEvent *event)
{
    // window_ is a QPointer and turns null once the window is deleted, after which every event
    // passes through.
    if (!window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        QWindow *handle = window_->windowHandle();
        // When the platform takes the move, the press is swallowed and following_ stays false.
        if (handle && handle->startSystemMove())
            return true;
        following_ = true;
        // If the window is at (100, 50) and the press at (130, 60), the offset is (30, 10). A move
        // to (200, 90) then puts the window at (170, 80).
        grabOffset_ = mouse->globalPosition().toPoint() - window_->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (following_) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            window_->move(mouse->globalPosition().toPoint() - grabOffset_);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (following_ && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            following_ = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
