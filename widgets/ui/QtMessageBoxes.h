// The program's message boxes: QMessageBox over the active window.
#pragma once

#include "data/Messages.h"

class QtMessageBoxes : public MessageInterface
{
public:
    MessageAnswer show(const QString &text, const QString &title, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::Ok,
                       const QString &detail = QString()) override;
};
