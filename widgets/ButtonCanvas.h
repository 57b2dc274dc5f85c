// Drawing primitives of the button on a 32-bit image, with the pixel rules of
// the classic raster drawing the looks were designed for: rectangles exclude
// their right and bottom edges, a line does not draw its end point, and
// everything is clipped to the image.
#pragma once

#include <QImage>
#include <QRect>

class ButtonPicture;

// Whether pixel (i, j) of a w x h box belongs to the ellipse inscribed in the
// box shrunk by inset pixels on every side: its centre lies inside the ellipse.
// The look of type 13 draws with it and its window region is cut with it, so
// the two always agree.
bool EllipseHoldsPixel(int w, int h, int i, int j, int inset = 0);

class ButtonCanvas
{
public:
    explicit ButtonCanvas(QImage &image) : m_image(image) {}

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    QImage &image() { return m_image; }

    void FillOrFrameRect(int x, int y, int w, int h, qint32 color, bool frame);
    void StrokeLine(int x1, int y1, int x2, int y2, qint32 color);
    void MoveTo(int x, int y);
    void LineTo(int x, int y, qint32 color);
    void PlotPixel(int x, int y, qint32 color);
    // inset 0 or -1; c3 and c4 are unused when outerOnly is set.
    void Paint3DFrame(qint32 c1, qint32 c2, qint32 c3, qint32 c4, int inset, bool outerOnly);
    // Ellipse in the box (x, y)-(x+w, y+h): a two-pixel outline in pen
    // around a fill in brush.
    void PaintEllipse(int x, int y, int w, int h, qint32 pen, qint32 brush);
    // The dotted focus frame: every pixel of the outline of rect is
    // inverted against the text colour or white, alternately.
    void DrawFocusRect(const QRect &rect, qint32 textColor);
    // Copies source onto the image at (x, y), w x h pixels.
    void CopyImage(int x, int y, int w, int h, const QImage &source);

    struct BlitOptions {
        qint32 maskRgb = 0;
        bool useMaskColor = true;
        qint32 tint = -1;
        bool threshold = false;
        bool greyscale = false;
        bool blend = false;
    };
    // Draws picture at (x, y) by the picture rules: mask colour, tint
    // silhouettes, dark-pixel threshold, greyscale, blending.
    void BlitPicture(int x, int y, int w, int h, const ButtonPicture &picture,
                     const BlitOptions &options);

private:
    void set(int x, int y, qint32 color);

    QImage &m_image;
    int m_penX = 0;
    int m_penY = 0;
};
