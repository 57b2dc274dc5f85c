/*
 * Turns the program's message icons and button sets into a modal QMessageBox and maps the button
 * clicked back to a MessageAnswer. Both helpers fall back to a plain box: no icon, one Ok button.
 */
#include "widgets/ui/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace
{

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
    // Both give the same buttons; the default button is set after the box is built.
    case MessageButtons::OkCancelDefaultCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer QtMessageBoxes::show(const QString &text, const QString &title, MessageIcon icon,
                                   MessageButtons buttons, const QString &detail)
{
    // The splash window deletes itself on its own timer, and its children with
    // it; a box hung on it would go while it still waits for the user.
    QWidget *parent = QApplication::activeWindow();
    if (parent && parent->windowType() == Qt::SplashScreen)
        parent = nullptr;
    // Nothing is shown until exec, so the default button and detail can be added first.
    QMessageBox box(BoxIcon(icon), title, text, BoxButtons(buttons), parent);
    if (buttons == MessageButtons::OkCancelDefaultCancel)
        box.setDefaultButton(QMessageBox::Cancel);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    // exec blocks and returns the clicked standard button, or another value when none was clicked.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        break;
    }
    // Closing the box by its frame counts as its escape button.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}
