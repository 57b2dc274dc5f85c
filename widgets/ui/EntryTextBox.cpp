/*
 * Turns a viewport point into the document position of the character drawn there, and uses it to
 * make a left double-click select exactly that character before DblClick is emitted.
 */
#include "widgets/ui/EntryTextBox.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>

int EntryTextBox::characterAt(QPoint pos) const
{
    // cursorForPosition snaps to the nearest block even below or beside the text, so the line and
    // width checks below decide whether a character is really hit.
    const QTextBlock block = cursorForPosition(pos).block();
    const QTextLayout *layout = block.layout();
    if (!block.isValid() || !layout)
        return -1;
    // Block geometry is in content coordinates. Adding contentOffset brings it to the viewport, so
    // local is relative to the block's layout.
    const QPointF local =
        QPointF(pos) - blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (local.y() < line.y() || local.y() >= line.y() + line.height())
            continue;
        if (local.x() >= line.naturalTextWidth() + line.x())
            return -1; // beside the end of the line
        // CursorOnCharacter returns the character under x rather than the nearest boundary between
        // characters.
        const int offset = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        if (offset < line.textStart() || offset >= line.textStart() + line.textLength())
            return -1;
        return block.position() + offset;
    }
    return -1;
}

void EntryTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handling runs first, and the single-character selection below replaces the word
    // selection it makes.
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Beside the end of a line there is no character to look up.
    const int position = characterAt(event->position().toPoint());
    if (position < 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    emit DblClick();
}
