/*
 * Turns a caption string into the text that is shown plus the index of its underlined character.
 * It then wraps, measures and draws that text with one font that has smoothing turned off. Both
 * measure and draw call wrap with the width of the same rectangle, so measure reports exactly the
 * lines that draw will produce. Each line keeps its start in the shown text, so draw can find the
 * underlined character on it.
 */
#include "widgets/ButtonCaption.h"

#include "widgets/ButtonColors.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace
{
// Text is measured on the kind of device it is drawn on, so that measuring
// and drawing agree whatever the screen's resolution.
const QImage &metricsDevice()
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}
} // namespace

ButtonCaption::ButtonCaption(const QString &caption, const QFont &font) : m_font(drawingFont(font))
{
    m_display.reserve(caption.size());
    // Example: "&Open" shows "Open" with index 0, and "A&&B" shows "A&B" with no index. When there
    // are several marks, the last one sets the index.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c != u'&') {
            m_display.append(c);
            continue;
        }
        if (i + 1 >= caption.size())
            break; // a trailing mark shows nothing
        const QChar next = caption.at(++i);
        if (next != u'&')
            m_underline = static_cast<int>(m_display.size());
        m_display.append(next);
    }
}

QFont ButtonCaption::drawingFont(const QFont &font)
{
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int ButtonCaption::textWidth(const QString &text) const
{
    return QFontMetrics(m_font, &metricsDevice()).horizontalAdvance(text);
}

QList<ButtonCaption::Line> ButtonCaption::wrap(int width) const
{
    QList<Line> lines;
    const QString &t = m_display;
    const int n = static_cast<int>(t.size());
    int paraStart = 0;
    // Using <= n lets an empty caption, or one that ends in a break, still produce a final empty
    // line. Every paragraph gives at least one line.
    while (paraStart <= n) {
        int paraEnd = paraStart;
        while (paraEnd < n && t.at(paraEnd) != u'\n' && t.at(paraEnd) != u'\r')
            ++paraEnd;
        int lineStart = paraStart;
        int lineEnd = paraStart; // end of the last word taken
        int pos = paraStart;
        while (pos < paraEnd) {
            int wordStart = pos;
            while (wordStart < paraEnd && t.at(wordStart) == u' ')
                ++wordStart;
            int wordEnd = wordStart;
            while (wordEnd < paraEnd && t.at(wordEnd) != u' ')
                ++wordEnd;
            // A paragraph of blanks alone, with no word taken yet, keeps its blanks as the line.
            // Otherwise trailing blanks are dropped.
            if (wordStart == wordEnd) { // only blanks are left
                if (lineEnd == lineStart)
                    lineEnd = paraEnd;
                break;
            }
            // The width is measured from the line start through this word with the blanks between,
            // so the spacing between words counts.
            const bool fits = textWidth(t.mid(lineStart, wordEnd - lineStart)) <= width;
            // A word wider than the width still goes alone on an empty line, which is how measure
            // can widen the rect.
            if (fits || lineEnd == lineStart) {
                lineEnd = wordEnd;
            } else {
                lines.append({lineStart, t.mid(lineStart, lineEnd - lineStart)});
                // The next line starts at the word itself, so the blanks before it are dropped;
                // only a paragraph's first line keeps leading blanks.
                lineStart = wordStart;
                lineEnd = wordEnd;
            }
            pos = wordEnd;
        }
        lines.append({lineStart, t.mid(lineStart, lineEnd - lineStart)});
        if (paraEnd >= n)
            break;
        // "\r\n" is one break.
        paraStart = paraEnd + 1;
        if (t.at(paraEnd) == u'\r' && paraStart < n && t.at(paraStart) == u'\n')
            ++paraStart;
    }
    return lines;
}

void ButtonCaption::measure(EdgeRect &rect) const
{
    if (m_display.isEmpty()) {
        rect.right = rect.left;
        rect.bottom = rect.top;
        return;
    }
    const QFontMetrics fm(m_font, &metricsDevice());
    const QList<Line> lines = wrap(rect.width());
    int widest = 0;
    for (const Line &line : lines)
        widest = qMax(widest, textWidth(line.text));
    rect.right = rect.left + widest;
    // Every line, even an empty one, adds the font's full height.
    rect.bottom = rect.top + static_cast<int>(lines.size()) * fm.height();
}

void ButtonCaption::draw(QImage &image, const EdgeRect &rect, qint32 color) const
{
    if (m_display.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QFontMetrics fm(m_font, &metricsDevice());
    QPainter p(&image);
    p.setClipRect(QRect(rect.left, rect.top, rect.width(), rect.height()));
    p.setFont(m_font);
    p.setPen(QColor(toQRgb(color)));
    int top = rect.top;
    for (const Line &line : wrap(rect.width())) {
        const int lineWidth = textWidth(line.text);
        // Each line is centred in rect. A line wider than rect gets a negative offset and is cut
        // by the clip.
        const int x = rect.left + (rect.width() - lineWidth) / 2;
        const int baseline = top + fm.ascent();
        p.drawText(x, baseline, line.text);
        // The underline is drawn only on the line that holds the marked character; a mark that
        // falls among dropped blanks draws none.
        const int u = m_underline - line.start;
        if (u >= 0 && u < line.text.size()) {
            const int ux = x + textWidth(line.text.left(u));
            const int uw = textWidth(line.text.mid(u, 1));
            const int thickness = qMax(1, fm.lineWidth());
            // The underline is a filled bar under the character's advance, at least one pixel
            // below the baseline and at least one pixel thick.
            p.fillRect(ux, baseline + qMax(1, fm.underlinePos()), uw, thickness,
                       QColor(toQRgb(color)));
        }
        top += fm.height();
    }
}
