// Everything the button draws, as plain functions of its state: the caption
// and picture layout, the window region, and the fourteen looks in their up,
// down and disabled states. The widget keeps the state and calls these.
#pragma once

#include "widgets/ButtonCanvas.h"
#include "widgets/ButtonCaption.h"
#include "widgets/ButtonColors.h"
#include "widgets/ButtonPicture.h"

#include <QFont>
#include <QImage>
#include <QRegion>

struct CaptionLayout {
    EdgeRect captionRect;
    EdgeRect captionDownRect;
    int captionWidth = 0;
    int captionHeight = 0;
    int pictureLeft = 0;
    int pictureTop = 0;
};

struct CaptionLayoutInputs {
    QString caption;
    QFont font;
    int picturePosition = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool hasPicture = false; // PictureNormal or PictureOver is set
    int width = 0;
    int height = 0;
};

// Lays the caption out (and places the picture) starting from the layout
// in place, which positions outside 0 to 4 leave partly unchanged.
CaptionLayout LayoutCaption(const CaptionLayoutInputs &in, const CaptionLayout &previous);
// The picture's size in pixels, 0 x 0 without a picture.
QSize MeasurePicture(const ButtonPicture &picture);
// The window region of a button of the given look and size.
QRegion BuildWindowRegion(int buttonType, int width, int height);
// The rectangle the focus frame is drawn on.
QRect FocusRectFor(int buttonType, int width, int height);

// What a redraw draws from. captionMode and textColor carry over from one
// redraw to the next, as the drawing surface keeps them.
struct ButtonFace {
    int buttonType = 3;
    int colorScheme = 1;
    bool enabled = true;
    bool pointerOver = false;
    bool hasFocus = false;
    bool showFocusRect = true;
    bool isDefault = false;
    bool softBevel = false;
    int specialEffect = 0;
    QString caption;
    QFont font;
    ButtonPalette palette;
    // For the hover look of scheme 2, which is derived from backOver.
    PaletteInputs paletteInputs;
    quint32 backOver = 0;
    CaptionLayout layout;
    int picturePosition = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    ButtonPicture pictureNormal;
    ButtonPicture pictureOver;
    bool useMaskColor = true;
    bool useGreyscale = false;
    QImage backdrop;
    QRect focusRect;

    int captionMode = 0;
    qint32 textColor = 0;
};

class ButtonPainter
{
public:
    ButtonPainter(QImage &image, ButtonFace &face);

    // Draws the whole face for state 0 (up) or 2 (down); any other state
    // draws the face fill only.
    void paint(int state);

    void PaintCaption(int mode);
    void PaintPictures(int state);

private:
    int W() const { return m_canvas.width(); }
    int H() const { return m_canvas.height(); }
    qint32 A(qint32 color, int amount) const;
    qint32 Tone(qint32 color, int amount) const;
    void Rect(int x, int y, int w, int h, qint32 color, bool frame);
    void Line(int x1, int y1, int x2, int y2, qint32 color);
    void Pixel(int x, int y, qint32 color);
    void Bevel(qint32 c1, qint32 c2, qint32 c3, qint32 c4, int inset, bool outerOnly = false);
    void Focus();
    void CaptionUp();
    void drawText(const EdgeRect &rect, qint32 color);
    void PaintCaptionEffect(const EdgeRect &rect);
    void PaintPictureEffect(int offset, const ButtonPicture &picture);
    void Blit(int x, int y, const ButtonPicture &picture, qint32 tint, bool threshold = false,
              bool greyscale = false, bool blend = false);

    void upLook();
    void downLook();
    void disabledLook();
    void type3Up();
    void type3Down();
    void type3Disabled();
    void type4Frame();
    void type5CaptionBox();
    void type14Gradient();
    void type14Panel();
    void corners(qint32 color);

    ButtonCanvas m_canvas;
    ButtonFace &m_face;
    ButtonPalette m_pal;
    int m_state = 0;
};
