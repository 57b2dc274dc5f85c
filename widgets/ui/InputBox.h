// The character input box: a click selects its whole text, so that the next
// character typed replaces the last one looked up.
#pragma once

#include <QLineEdit>

class InputBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
