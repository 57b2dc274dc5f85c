// The caption of the button: its access-key marks, word wrapping, measuring
// and drawing, with the rules of the classic text call the looks were made
// for ("&x" shows x underlined, "&&" shows one ampersand; lines break at
// blanks, each centred; nothing outside the rectangle is drawn).
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QImage;

// A rectangle by its edges; right and bottom are exclusive.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    EdgeRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const EdgeRect &) const = default;
};

class ButtonCaption
{
public:
    ButtonCaption(const QString &caption, const QFont &font);

    // The text as shown, with the marks taken out.
    const QString &displayText() const { return m_display; }
    // Index in displayText() of the underlined character, or -1.
    int underlineIndex() const { return m_underline; }

    // Sets right and bottom to the extent of the text wrapped to the width
    // of rect; a word wider than that widens it.
    void measure(EdgeRect &rect) const;
    // Draws the wrapped text into rect in color, clipped to rect.
    void draw(QImage &image, const EdgeRect &rect, qint32 color) const;

    // The font as the button draws it: without smoothing, so that the
    // caption is in exactly its colour.
    static QFont drawingFont(const QFont &font);

private:
    struct Line {
        int start = 0;
        QString text;
    };
    QList<Line> wrap(int width) const;
    int textWidth(const QString &text) const;

    QString m_display;
    int m_underline = -1;
    QFont m_font;
};
