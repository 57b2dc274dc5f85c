/*
 * Draws the button's primitives straight into the pixels of the 32-bit image it wraps, turning
 * each 0x00BBGGRR colour into a QRgb only when it is written. Single-pixel writes go through set,
 * which drops anything outside the image. Lines, frames, bevels, ellipses and the focus frame are
 * all built from set. Filled rectangles, copies and picture blits write scan lines directly, each
 * with its own bounds checks. MoveTo and LineTo share the pen position, so a chain of LineTo calls
 * draws a connected outline without drawing a shared corner twice.
 */
#include "widgets/ButtonCanvas.h"

#include "widgets/ButtonColors.h"
#include "widgets/ButtonPicture.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

void ButtonCanvas::set(int x, int y, qint32 color)
{
    // Coordinates outside the image are skipped without notice; this is the clipping that every
    // primitive built on set relies on.
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = toQRgb(color);
}

void ButtonCanvas::FillOrFrameRect(int x, int y, int w, int h, qint32 color, bool frame)
{
    if (w <= 0 || h <= 0)
        return;
    // Intersecting with the image rect clips the fill. An intersection that lies fully outside is
    // empty, so no row runs.
    const QRect r = QRect(x, y, w, h) & m_image.rect();
    if (!frame) {
        const QRgb rgb = toQRgb(color);
        for (int row = r.top(); row <= r.bottom(); ++row) {
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(row));
            // QRect's right() is inclusive, hence the + 1 for the end that std::fill expects.
            std::fill(line + r.left(), line + r.right() + 1, rgb);
        }
        return;
    }
    // The top and bottom rows span all w pixels. The side columns then redraw the four corners in
    // the same colour.
    for (int i = 0; i < w; ++i) {
        set(x + i, y, color);
        set(x + i, y + h - 1, color);
    }
    for (int j = 0; j < h; ++j) {
        set(x, y + j, color);
        set(x + w - 1, y + j, color);
    }
}

void ButtonCanvas::MoveTo(int x, int y)
{
    m_penX = x;
    m_penY = y;
}

void ButtonCanvas::LineTo(int x, int y, qint32 color)
{
    // Bresenham from the pen position; the end point is left out.
    int x0 = m_penX;
    int y0 = m_penY;
    const int dx = std::abs(x - x0);
    const int dy = std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    // A shallow line steps once per column, dx pixels in all; a steep one steps once per row.
    // Example from (0,0) to (4,2): dx 4, dy 2, err starts at 0. That gives (0,0), (1,0), (2,1) and
    // (3,1), and (4,2) is left for the next segment.
    if (dx >= dy) {
        int err = 2 * dy - dx;
        for (int i = 0; i < dx; ++i) {
            set(x0, y0, color);
            // A tie, err 0, keeps the current row.
            if (err > 0) {
                y0 += sy;
                err -= 2 * dx;
            }
            err += 2 * dy;
            x0 += sx;
        }
    } else {
        // A steep line steps sideways already at the half-way tie.
        int err = 2 * dx - dy;
        for (int i = 0; i < dy; ++i) {
            set(x0, y0, color);
            if (err >= 0) {
                x0 += sx;
                err -= 2 * dy;
            }
            err += 2 * dx;
            y0 += sy;
        }
    }
    // The pen ends on the end point even though that point was not drawn, so a following LineTo
    // starts there and draws it.
    MoveTo(x, y);
}

void ButtonCanvas::StrokeLine(int x1, int y1, int x2, int y2, qint32 color)
{
    MoveTo(x1, y1);
    LineTo(x2, y2, color);
}

void ButtonCanvas::PlotPixel(int x, int y, qint32 color)
{
    set(x, y, color);
}

void ButtonCanvas::Paint3DFrame(qint32 c1, qint32 c2, qint32 c3, qint32 c4, int inset,
                                bool outerOnly)
{
    // With inset -1, k is 1 and the ring sits one pixel in from every edge; with inset 0 it lies
    // on the image edge. Example on 84 x 26 with inset 0: the outer ring is at x 0 and 83, y 0 and
    // 25.
    const int k = inset == 0 ? 0 : 1;
    const int right = m_image.width() - 1 + inset;
    const int bottom = m_image.height() - 1 + inset;
    MoveTo(k, bottom);
    LineTo(k, k, c1);
    LineTo(right, k, c1);
    // c2 takes the right and bottom edges. The bottom run goes to k - 1 so that, with the end
    // point left out, pixel (k, bottom) is drawn too, over the c1 pixel the left edge started on.
    LineTo(right, bottom, c2);
    LineTo(k - 1, bottom, c2);
    // The second ring lies one pixel further in, with c3 on the left and top and c4 on the right
    // and bottom.
    MoveTo(k + 1, bottom - 1);
    if (outerOnly)
        return;
    LineTo(k + 1, k + 1, c3);
    LineTo(right - 1, k + 1, c3);
    LineTo(right - 1, bottom - 1, c4);
    LineTo(k, bottom - 1, c4);
}

bool EllipseHoldsPixel(int w, int h, int i, int j, int inset)
{
    const double rx = w / 2.0 - inset;
    const double ry = h / 2.0 - inset;
    // An inset of half the box or more leaves no ellipse, so no pixel is held.
    if (rx <= 0 || ry <= 0)
        return false;
    // Pixel centres and the box centre are both halves, so the test is exact
    // and the ellipse symmetric in both axes.
    const double u = (i + 0.5 - w / 2.0) / rx;
    const double v = (j + 0.5 - h / 2.0) / ry;
    // Example: w 26 gives rx 13, so pixel 0 has u = -12.5 / 13, about -0.96, which is just inside
    // on a middle row.
    return u * u + v * v <= 1.0;
}

void ButtonCanvas::PaintEllipse(int x, int y, int w, int h, qint32 pen, qint32 brush)
{
    if (w <= 0 || h <= 0)
        return;
    // The outline is what the ellipse holds beyond the one two pixels in.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Only pixels the full ellipse holds are written, so the corners of the box keep
            // whatever was drawn there before.
            if (EllipseHoldsPixel(w, h, i, j))
                set(x + i, y + j, EllipseHoldsPixel(w, h, i, j, 2) ? brush : pen);
        }
    }
}

void ButtonCanvas::DrawFocusRect(const QRect &rect, qint32 textColor)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // The alpha byte is masked off so that the XOR leaves every pixel opaque.
    const QRgb text = toQRgb(textColor) & 0xFFFFFF;
    // Each pixel is XORed, so drawing the same rect a second time restores the image exactly.
    const auto invert = [this, text](int x, int y) {
        if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
            return;
        QRgb &px = reinterpret_cast<QRgb *>(m_image.scanLine(y))[x];
        // The checkerboard is anchored at the image origin.
        px ^= ((x + y) % 2 == 0) ? 0xFFFFFF : text;
    };
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width() - 1;
    const int b = rect.top() + rect.height() - 1;
    for (int x = l; x <= r; ++x) {
        invert(x, t);
        // Without this check, a rect one row high would invert the same pixels twice and cancel
        // out; the r != l check below does the same for one column.
        if (b != t)
            invert(x, b);
    }
    // The side columns skip the top and bottom rows, so no corner is inverted twice.
    for (int y = t + 1; y < b; ++y) {
        invert(l, y);
        if (r != l)
            invert(r, y);
    }
}

void ButtonCanvas::CopyImage(int x, int y, int w, int h, const QImage &source)
{
    if (source.isNull() || w <= 0 || h <= 0)
        return;
    // Other formats are converted so that each source pixel can be read as a QRgb from its scan
    // line.
    const QImage src = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    // The copy covers the smaller of w x h and the source's own size; the destination is clipped
    // by set.
    for (int j = 0; j < h && j < src.height(); ++j) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(j));
        for (int i = 0; i < w && i < src.width(); ++i)
            set(x + i, y + j, fromQRgb(line[i]));
    }
}

namespace
{
int roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 153.5
    // gives 154 and 152.5 gives 152.
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

void ButtonCanvas::BlitPicture(int x, int y, int w, int h, const ButtonPicture &picture,
                               const BlitOptions &options)
{
    if (w == 0 || h == 0 || picture.isNull())
        return;
    // A negative size stands for the picture's own width or height.
    if (w < 0)
        w = picture.image().width();
    if (h < 0)
        h = picture.image().height();

    QImage source;
    // The icon is composited over a w x h fill, so only that much of it is used.
    if (picture.kind() == ButtonPicture::Kind::Icon) {
        // The icon's transparent parts take the mask colour, so that they
        // drop out where the mask colour is in use.
        source = QImage(w, h, QImage::Format_RGB32);
        source.fill(toQRgb(options.maskRgb));
        QPainter p(&source);
        p.drawImage(0, 0, picture.image());
    } else {
        source = picture.image();
    }

    const QRgb maskRgb = toQRgb(options.maskRgb);
    for (int j = 0; j < h && j < source.height(); ++j) {
        const int dy = y + j;
        if (dy < 0 || dy >= m_image.height())
            continue;
        const auto *src = reinterpret_cast<const QRgb *>(source.constScanLine(j));
        auto *dst = reinterpret_cast<QRgb *>(m_image.scanLine(dy));
        for (int i = 0; i < w && i < source.width(); ++i) {
            const int dx = x + i;
            if (dx < 0 || dx >= m_image.width())
                continue;
            // The alpha is forced opaque so that the comparison with maskRgb, which toQRgb builds
            // opaque, tests the colour alone.
            const QRgb pic = src[i] | 0xFF000000;
            if (options.useMaskColor && pic == maskRgb)
                continue;
            QRgb &out = dst[dx];
            // A negative tint keeps the picture's own colours. Greyscale takes precedence over
            // blend, and both take precedence over a plain copy.
            if (options.tint < 0) {
                if (options.greyscale) {
                    // Red is rounded on its own before the sum. Example pixel (100, 200, 50): r3
                    // is 30, then 118 + 30 + 5.5 = 153.5, which rounds to 154.
                    const int r3 = roundHalfEven(qRed(pic) * 0.3);
                    const int g = roundHalfEven(qGreen(pic) * 0.59 + r3 + qBlue(pic) * 0.11);
                    out = qRgb(g, g, g);
                } else if (options.blend) {
                    // Each channel is two parts picture to one part what is already drawn,
                    // truncated.
                    out = qRgb((2 * qRed(pic) + qRed(out)) / 3, (2 * qGreen(pic) + qGreen(out)) / 3,
                               (2 * qBlue(pic) + qBlue(out)) / 3);
                } else {
                    out = pic;
                }
            } else if (options.threshold) {
                // Only dark pixels, whose channels sum to 384 or less, take the tint; light ones
                // leave the image untouched.
                if (qRed(pic) + qGreen(pic) + qBlue(pic) <= 384)
                    out = toQRgb(options.tint);
            } else {
                // Every unmasked pixel takes the tint, which makes a one-colour silhouette.
                out = toQRgb(options.tint);
            }
        }
    }
}
