// The entry text box. A double-click selects the one character under the
// pointer before it raises DblClick: the platform's word selection would take
// a run of hanzi, and the quick lookup wants the character that was clicked.
// A double-click on no character (beside the end of a line) raises nothing.
#pragma once

#include <QPlainTextEdit>

class EntryTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // The document position of the character drawn at pos (viewport
    // coordinates), or -1 when no character is there.
    int characterAt(QPoint pos) const;

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
