/*
 * Lays out the caption and picture of the button, builds its window region and focus frame, and
 * paints every look into an image through ButtonCanvas. LayoutCaption places the caption rectangle
 * first and then places the picture from it. paint takes the palette and fills the face. It then
 * picks the disabled, up or pressed look by ButtonType, which draws the caption and frame, and
 * last it draws the pictures for that state. ButtonPainter writes back into the ButtonFace it was
 * given: the last caption colour and caption mode are stored there, so a centred picture can be
 * drawn with the caption redrawn over it in the same mode.
 */
#include "widgets/ButtonPainter.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// Layout

namespace
{
// The picture's top-left corner, or nothing when the position leaves it.
void placePicture(const CaptionLayoutInputs &in, CaptionLayout &out)
{
    // Without a picture, the picture place stays whatever the previous layout held.
    if (!in.hasPicture)
        return;
    const int pw = in.pictureWidth;
    const int ph = in.pictureHeight;
    const int W = in.width;
    const int H = in.height;
    // Only blanks leave the caption empty; a line break or a tab does not.
    const bool blankCaption =
        std::all_of(in.caption.cbegin(), in.caption.cend(), [](QChar c) { return c == u' '; });
    if (blankCaption || in.picturePosition == 4) {
        out.pictureLeft = (W - pw) / 2;
        out.pictureTop = (H - ph) / 2;
        return;
    }
    switch (in.picturePosition) {
    case 0:
        // Left of the caption with a 4-pixel gap and centred vertically. The right, above and
        // below cases mirror this with gaps of 4, 2 and 2.
        out.pictureLeft = out.captionRect.left - pw - 4;
        out.pictureTop = (H - ph) / 2;
        break;
    case 1:
        out.pictureLeft = out.captionRect.right + 4;
        out.pictureTop = (H - ph) / 2;
        break;
    case 2:
        out.pictureLeft = (W - pw) / 2;
        out.pictureTop = out.captionRect.top - ph - 2;
        break;
    case 3:
        out.pictureLeft = (W - pw) / 2;
        out.pictureTop = out.captionRect.bottom + 2;
        break;
    // Any other position keeps the previous picture place.
    default:
        break;
    }
}
} // namespace

CaptionLayout LayoutCaption(const CaptionLayoutInputs &in, const CaptionLayout &previous)
{
    CaptionLayout out = previous;
    const int pw = in.pictureWidth;
    const int ph = in.pictureHeight;
    const int W = in.width;
    const int H = in.height;
    // Positions outside 0 to 4 start from the previous pressed caption rectangle.
    EdgeRect r = out.captionDownRect;
    switch (in.picturePosition) {
    case 0:
        // The starting rectangle keeps a 1-pixel border and leaves the picture's width or height
        // free on its side. measure then sets right and bottom from the wrapped text.
        r = {pw + 1, 1, W - 2, H - 2};
        break;
    case 1:
        r = {1, 1, W - 2 - pw, H - 2};
        break;
    case 2:
        r = {1, ph + 1, W - 2, H - 2};
        break;
    case 3:
        r = {1, 1, W - 2, H - 2 - ph};
        break;
    case 4:
        r = {1, 1, W - 2, H - 2};
        break;
    default:
        break;
    }
    ButtonCaption(in.caption, in.font).measure(r);
    out.captionRect = r;
    out.captionWidth = r.width();
    out.captionHeight = r.height();
    int dx = 0;
    int dy = 0;
    switch (in.picturePosition) {
    case 0:
    case 2:
    case 4:
        // The offsets centre the measured block. Example, position 4 on 84 x 26 with text 40 x 12:
        // r is {1, 1, 41, 13}, dx 21 and dy 6, so the caption sits at {22, 7, 62, 19}.
        dx = (W - r.right) / 2;
        dy = (H - r.bottom) / 2;
        break;
    case 1:
        // With the picture on the right, its width and the 4-pixel gap are counted in the
        // centring; position 3 does the same vertically.
        dx = (W - r.right - pw - 4) / 2;
        dy = (H - r.bottom) / 2;
        break;
    case 3:
        dx = (W - r.right) / 2;
        dy = (H - r.bottom - ph - 4) / 2;
        break;
    default:
        break;
    }
    out.captionRect = r.moved(dx, dy);
    // The pressed looks draw the caption one pixel down and to the right.
    out.captionDownRect = out.captionRect.moved(1, 1);
    // This runs last because the picture's place is taken from the final caption rectangle.
    placePicture(in, out);
    return out;
}

QSize MeasurePicture(const ButtonPicture &picture)
{
    if (picture.isNull())
        return {0, 0};
    // The size comes from the picture's himetric extent, not from the image's own pixel size.
    return {ButtonPicture::himetricToPixels(picture.himetricWidth()),
            ButtonPicture::himetricToPixels(picture.himetricHeight())};
}

QRegion BuildWindowRegion(int buttonType, int width, int height)
{
    const int W = width;
    const int H = height;
    if (buttonType == 13) {
        // Row by row from the ellipse the look draws: QRegion's own ellipse
        // is a polygon that keeps more at the bottom than at the top.
        QRegion ellipse;
        // Each row keeps the span from its first held pixel to the mirror of that pixel on the
        // right, which the ellipse's symmetry makes exact. Rows that hold no pixel are left out.
        for (int j = 0; j < H; ++j) {
            int i = 0;
            while (i < (W + 1) / 2 && !EllipseHoldsPixel(W, H, i, j))
                ++i;
            if (i < (W + 1) / 2)
                ellipse += QRect(i, j, W - 2 * i, 1);
        }
        return ellipse;
    }
    QRegion region(0, 0, W, H);
    const auto cut = [&region](int x, int y) { region -= QRegion(x, y, 1, 1); };
    switch (buttonType) {
    case 1:
    case 14:
        // Types 1 and 14 lose one pixel at each corner, type 5 only at the top right and bottom
        // left, and types 3 and 4 three pixels at each corner. Every other type keeps the full
        // rectangle.
        cut(0, 0);
        cut(W - 1, 0);
        cut(0, H - 1);
        cut(W - 1, H - 1);
        break;
    case 5:
        cut(W - 1, 0);
        cut(0, H - 1);
        break;
    case 3:
    case 4:
        cut(0, 0);
        cut(1, 0);
        cut(0, 1);
        cut(W - 2, 0);
        cut(W - 1, 0);
        cut(W - 1, 1);
        cut(0, H - 1);
        cut(1, H - 1);
        cut(0, H - 2);
        cut(W - 2, H - 1);
        cut(W - 1, H - 1);
        cut(W - 1, H - 2);
        break;
    default:
        break;
    }
    return region;
}

QRect FocusRectFor(int buttonType, int width, int height)
{
    int inset = 4;
    // Example, type 14 on 84 x 26: inset 5 gives (5, 5, 74, 16), which is then moved to (6, 6).
    if (buttonType >= 7 && buttonType <= 13)
        inset = 3;
    else if (buttonType == 14)
        inset = 5;
    QRect r(inset, inset, width - 2 * inset, height - 2 * inset);
    if (buttonType == 14)
        r.translate(1, 1);
    return r;
}

// ---------------------------------------------------------------------------
// Drawing

ButtonPainter::ButtonPainter(QImage &image, ButtonFace &face)
    : m_canvas(image), m_face(face), m_pal(face.palette)
{
}

qint32 ButtonPainter::A(qint32 color, int amount) const
{
    // Both helpers honour the soft-bevel halving: A shifts every channel, while Tone scales blue
    // by its own value.
    return AdjustColor(color, amount, false, m_face.softBevel);
}

qint32 ButtonPainter::Tone(qint32 color, int amount) const
{
    return AdjustColor(color, amount, true, m_face.softBevel);
}

void ButtonPainter::Rect(int x, int y, int w, int h, qint32 color, bool frame)
{
    m_canvas.FillOrFrameRect(x, y, w, h, color, frame);
}

void ButtonPainter::Line(int x1, int y1, int x2, int y2, qint32 color)
{
    m_canvas.StrokeLine(x1, y1, x2, y2, color);
}

void ButtonPainter::Pixel(int x, int y, qint32 color)
{
    m_canvas.PlotPixel(x, y, color);
}

void ButtonPainter::Bevel(qint32 c1, qint32 c2, qint32 c3, qint32 c4, int inset, bool outerOnly)
{
    m_canvas.Paint3DFrame(c1, c2, c3, c4, inset, outerOnly);
}

void ButtonPainter::Focus()
{
    // The frame is drawn only when the face both has focus and shows focus frames.
    if (!(m_face.showFocusRect && m_face.hasFocus))
        return;
    // Records the text colour as the last caption colour, as drawText does.
    m_face.textColor = m_pal.text;
    m_canvas.DrawFocusRect(m_face.focusRect, m_pal.text);
}

// These are the pixels diagonally one in from each corner.
void ButtonPainter::corners(qint32 color)
{
    Pixel(1, 1, color);
    Pixel(1, H() - 2, color);
    Pixel(W() - 2, 1, color);
    Pixel(W() - 2, H() - 2, color);
}

void ButtonPainter::drawText(const EdgeRect &rect, qint32 color)
{
    // The colour is kept in the face, and the default caption mode redraws with it.
    m_face.textColor = color;
    // The caption is parsed again from the face on every call, so a font changed in the face
    // applies at once.
    ButtonCaption(m_face.caption, m_face.font).draw(m_canvas.image(), rect, color);
}

void ButtonPainter::PaintCaptionEffect(const EdgeRect &rect)
{
    const int fx = m_face.specialEffect;
    // Effects 1 and 2 draw two offset copies, one down-right and one up-left; 3 and above draw
    // only the down-right copy; zero or less draws none.
    if (fx <= 0)
        return;
    const int type = m_face.buttonType;
    qint32 base = m_pal.face;
    // The copies are tinted from what lies behind the caption: the tone base on types 3, 4 and 14,
    // the hover fill on type 9 when up and outside scheme 2, and the face otherwise.
    if (type == 3 || type == 4 || type == 14)
        base = m_pal.toneBase;
    else if (m_state == 0 && m_face.pointerOver && m_face.colorScheme != 2 && type == 9)
        base = m_pal.selectLight;
    // Effect 2 lightens the lower copy by 40 and darkens the upper one by 40; the other effects do
    // the reverse. Example, face 0xC0C0C0 with effect 1: the lower copy is 0x989898 and the upper
    // 0xE8E8E8.
    drawText(rect.moved(1, 1), A(base, fx == 2 ? 40 : -40));
    if (fx < 3)
        drawText(rect.moved(-1, -1), A(base, fx == 2 ? -40 : 40));
}

void ButtonPainter::PaintCaption(int mode)
{
    // The mode is stored so that PaintPictures can redraw the caption in it over a centred
    // picture.
    m_face.captionMode = mode;
    const CaptionLayout &l = m_face.layout;
    switch (mode) {
    case 0:
        PaintCaptionEffect(l.captionRect);
        drawText(l.captionRect, m_pal.text);
        break;
    case 1:
        PaintCaptionEffect(l.captionRect);
        drawText(l.captionRect, m_pal.textOver);
        break;
    case 2:
        PaintCaptionEffect(l.captionDownRect);
        drawText(l.captionDownRect, m_face.buttonType == 4 ? m_pal.light : m_pal.textOver);
        break;
    case 3:
        // Engraved text: a highlight copy one pixel down and right, under text in the shadow
        // colour.
        drawText(l.captionDownRect, m_pal.highlight);
        drawText(l.captionRect, m_pal.shadow);
        break;
    case 4:
        drawText(l.captionRect, m_pal.shadow);
        break;
    case 5:
        drawText(l.captionRect, Tone(m_pal.toneBase, -104));
        break;
    case 6:
        drawText(l.captionDownRect, m_pal.highlight);
        drawText(l.captionRect, m_pal.face);
        break;
    case 7:
        drawText(l.captionDownRect, A(m_pal.shadow, -50));
        drawText(l.captionRect, m_pal.highlight);
        break;
    default:
        // Any other mode repeats the last caption colour.
        drawText(l.captionRect, m_face.textColor);
        break;
    }
}

void ButtonPainter::CaptionUp()
{
    // The up caption uses the over colour while the pointer is over and the text colour otherwise.
    PaintCaption(m_face.pointerOver ? 1 : 0);
}

void ButtonPainter::paint(int state)
{
    // Kept for PaintCaptionEffect, which treats a hovered type 9 differently only in the up state.
    m_state = state;
    if (m_face.pointerOver && m_face.colorScheme == 2) {
        // While the pointer is over, the whole look derives from BackOver.
        PaletteInputs in = m_face.paletteInputs;
        in.backColor = m_face.backOver;
        m_pal = ComputePalette(in);
    } else {
        // Otherwise the cached palette is used, which also undoes a hover palette left by the
        // previous paint.
        m_pal = m_face.palette;
    }
    // The face fill comes first, and every look draws over it.
    Rect(0, 0, W(), H(), m_pal.face, false);
    // Disabled is tested before state. A state other than 0 or 2 leaves the bare face. The picture
    // state passed on is 0 for up, 1 for pressed and 2 for disabled.
    if (!m_face.enabled) {
        disabledLook();
        PaintPictures(2);
    } else if (state == 0) {
        upLook();
        PaintPictures(0);
    } else if (state == 2) {
        downLook();
        PaintPictures(1);
    }
}

// ---- ButtonType 3 ----------------------------------------------------------

void ButtonPainter::type3Up()
{
    const int w = W();
    const int h = H();
    // Row i gets Tone -round(25 i / h), darkening downward: on 26 rows it runs from -1 at row 1 to
    // about -25 at the bottom. Row 0 keeps the face, and row h is clipped.
    const float k = 25.0f / static_cast<float>(h);
    for (int i = 1; i <= h; ++i) {
        const int v = static_cast<int>(std::nearbyint(-static_cast<double>(k) * i));
        Line(0, i, w, i, Tone(m_pal.toneBase, v));
    }
    // The caption goes on before the frame, so the frame and the rings cover any caption pixels at
    // the edges.
    CaptionUp();
    Rect(0, 0, w, h, 0x733C00, true);
    corners(0x7B4D10);
    const bool over = m_face.pointerOver;
    // The focus ring shows for focus or for the default button, but the hover ring takes its place
    // while the pointer is over.
    const bool focus = !over && m_face.showFocusRect && (m_face.hasFocus || m_face.isDefault);
    if (over || focus) {
        Rect(1, 2, w - 2, h - 4, over ? 0x31B2FF : 0xE7AE8C, true);
        Line(2, h - 2, w - 2, h - 2, over ? 0x0096E7 : 0xEF826B);
        Line(2, 1, w - 2, 1, over ? 0xCEF3FF : 0xFFE7CE);
        Line(1, 2, w - 1, 2, over ? 0x8CDBFF : 0xF7D7BD);
        Line(2, 3, 2, h - 3, over ? 0x6BCBFF : 0xF0D1B5);
        Line(w - 3, 3, w - 3, h - 3, over ? 0x6BCBFF : 0xF0D1B5);
        // When a ring is drawn, the tone bevel below is skipped.
        return;
    }
    const qint32 t = m_pal.toneBase;
    Line(2, h - 2, w - 2, h - 2, Tone(t, -48));
    Line(1, h - 3, w - 2, h - 3, Tone(t, -32));
    Line(w - 2, 2, w - 2, h - 2, Tone(t, -36));
    Line(w - 3, 3, w - 3, h - 3, Tone(t, -24));
    Line(2, 1, w - 2, 1, Tone(t, 16));
    Line(1, 2, w - 2, 2, Tone(t, 10));
    Line(1, 2, 1, h - 2, Tone(t, -5));
    Line(2, 3, 2, h - 3, Tone(t, -10));
}

void ButtonPainter::type3Down()
{
    const int w = W();
    const int h = H();
    // The pressed gradient starts 32 darker and runs upward, so the top row is the darkest.
    const qint32 p = Tone(m_pal.toneBase, -32);
    const float k = 25.0f / static_cast<float>(h);
    for (int i = 1; i <= h; ++i) {
        const int v = static_cast<int>(std::nearbyint(-static_cast<double>(k) * i));
        Line(0, h - i, w, h - i, Tone(p, v));
    }
    PaintCaption(2);
    Rect(0, 0, w, h, 0x733C00, true);
    corners(0x7B4D10);
    Line(2, h - 2, w - 2, h - 2, Tone(p, 16));
    Line(1, h - 3, w - 2, h - 3, Tone(p, 10));
    Line(w - 2, 2, w - 2, h - 2, Tone(p, 5));
    Line(w - 3, 3, w - 3, h - 3, m_pal.toneBase);
    Line(2, 1, w - 2, 1, Tone(p, -32));
    Line(1, 2, w - 2, 2, Tone(p, -24));
    Line(1, 2, 1, h - 2, Tone(p, -32));
    Line(2, 2, 2, h - 2, Tone(p, -22));
}

void ButtonPainter::type3Disabled()
{
    const qint32 t = m_pal.toneBase;
    // A flat fill 24 below the tone base takes the place of the gradient.
    Rect(0, 0, W(), H(), Tone(t, -24), false);
    PaintCaption(5);
    Rect(0, 0, W(), H(), Tone(t, -84), true);
    corners(Tone(t, -72));
}

// ---- shared pieces of the other looks ---------------------------------------

void ButtonPainter::type4Frame()
{
    const int w = W();
    const int h = H();
    Rect(0, 0, w, h, m_pal.darkShadow, true);
    corners(m_pal.darkShadow);
    // From (1, 2) to (2, 0) with the end left out, this draws the face pixels (1, 2) and (2, 1),
    // which soften the top-left corner.
    Line(1, 2, 2, 0, m_pal.face);
    Line(3, 2, w - 3, 2, m_pal.highlight);
    Line(2, 2, 2, h - 3, m_pal.highlight);
    Pixel(3, 3, m_pal.highlight);
    Line(w - 3, 1, w - 3, h - 3, m_pal.face);
    Line(1, h - 3, w - 3, h - 3, m_pal.face);
    Pixel(w - 4, h - 4, m_pal.face);
    Line(w - 2, 2, w - 2, h - 2, m_pal.shadow);
    Line(2, h - 2, w - 2, h - 2, m_pal.shadow);
    Pixel(w - 3, h - 3, m_pal.shadow);
}

void ButtonPainter::type5CaptionBox()
{
    // The caption box is type 5's focus mark, so it needs both focus and shown focus frames.
    if (!(m_face.hasFocus && m_face.showFocusRect))
        return;
    const CaptionLayout &l = m_face.layout;
    // The box runs two pixels left and right of the caption and one pixel above and below it.
    Rect(l.captionRect.left - 2, l.captionRect.top - 1, l.captionWidth + 4, l.captionHeight + 2,
         0xCC9999, true);
}

void ButtonPainter::type14Gradient()
{
    const int h = H();
    // 58 / h per row down from the highlight with the plain shift, so before any soft-bevel
    // halving the bottom row is about 58 darker.
    const float k = 58.0f / static_cast<float>(h);
    for (int i = 1; i <= h; ++i) {
        const int v = static_cast<int>(std::nearbyint(-static_cast<double>(k) * i));
        Line(0, i, W(), i, A(m_pal.highlight, v));
    }
}

void ButtonPainter::type14Panel()
{
    const int w = W();
    const int h = H();
    // Two frames: the outer from a darkened shadow and the inner from a darkened face, then a
    // 2-pixel highlight band inside them along the top and left.
    Rect(0, 0, w, h, A(m_pal.shadow, -50), true);
    Rect(1, 1, w - 2, h - 2, A(m_pal.face, -9), true);
    Rect(2, 2, w - 4, 2, m_pal.highlight, false);
    Rect(2, 4, 2, h - 6, m_pal.highlight, false);
}

// ---- the looks ---------------------------------------------------------------

void ButtonPainter::upLook()
{
    const int w = W();
    const int h = H();
    const bool over = m_face.pointerOver;
    const ButtonPalette &p = m_pal;
    switch (m_face.buttonType) {
    case 1:
        CaptionUp();
        // Type 1 draws its bevel one pixel in, inside a dark-shadow outer frame.
        Bevel(p.highlight, p.shadow, p.highlight, p.shadow, -1);
        Rect(0, 0, w, h, p.darkShadow, true);
        Focus();
        break;
    case 2:
        CaptionUp();
        // A default button with focus frames shown gets the inset bevel, the focus frame when
        // focused, and then the dark outer frame; otherwise the bevel lies on the edge.
        if (m_face.showFocusRect && m_face.isDefault) {
            Bevel(p.highlight, p.darkShadow, p.light, p.shadow, -1);
            Focus();
            Rect(0, 0, w, h, p.darkShadow, true);
        } else {
            Bevel(p.highlight, p.darkShadow, p.light, p.shadow, 0);
        }
        break;
    case 3:
        type3Up();
        break;
    case 4:
        Rect(1, 1, w - 2, h - 2, p.light, false);
        CaptionUp();
        type4Frame();
        break;
    case 5:
        Rect(1, 1, w - 1, h - 1, A(p.face, 12), false);
        CaptionUp();
        // The highlight frame sits one pixel down and right of the shadow frame, which is drawn
        // over it where the two cross.
        Rect(1, 1, w - 1, h - 1, p.highlight, true);
        Rect(0, 0, w - 1, h - 1, A(p.shadow, -26), true);
        // These two pixels lighten the points where the two frames cross at the bottom left and
        // the top right.
        Pixel(1, h - 2, A(p.shadow, 26));
        Pixel(w - 2, 1, A(p.shadow, 26));
        type5CaptionBox();
        break;
    case 6: {
        const qint32 l = A(p.light, 8);
        CaptionUp();
        Bevel(l, p.shadow, l, p.shadow, 0);
        Focus();
        break;
    }
    case 7:
        CaptionUp();
        // Types 7 and 8 draw only the outer ring of the bevel, and type 8 draws it only while the
        // pointer is over.
        Bevel(p.highlight, p.shadow, 0, 0, 0, true);
        Focus();
        break;
    case 8:
        CaptionUp();
        if (over)
            Bevel(p.highlight, p.shadow, 0, 0, 0, true);
        Focus();
        break;
    case 9:
        // The hover fill runs from (1, 1) to the edge, then a select-coloured frame goes over the
        // full box.
        if (over)
            Rect(1, 1, w, h, p.selectLight, false);
        CaptionUp();
        if (over)
            Rect(0, 0, w, h, p.select, true);
        Focus();
        break;
    case 11:
        // Type 11 shows its backdrop image in place of a face.
        m_canvas.CopyImage(0, 0, w, h, m_face.backdrop);
        CaptionUp();
        Focus();
        break;
    case 12:
        CaptionUp();
        if (over)
            Bevel(p.highlight, p.darkShadow, p.light, p.shadow, 0);
        Focus();
        break;
    case 13:
        // Off hover, pen and brush are both the face colour, so the ellipse merges with the fill.
        // This look draws no focus frame.
        m_canvas.PaintEllipse(0, 0, w, h, over ? p.shadow : p.face, p.face);
        CaptionUp();
        break;
    case 14:
        if (over)
            Rect(0, 0, w, h, p.light, false);
        else
            type14Gradient();
        if (m_face.isDefault) {
            // The default button's caption is bold, laid out as such.
            const QFont font = m_face.font;
            const CaptionLayout layout = m_face.layout;
            m_face.font.setBold(true);
            // The normal font and layout are put back after the caption is drawn, so later layouts
            // and the pictures use them. The picture counts as present when either picture is set.
            m_face.layout = LayoutCaption(
                {m_face.caption, m_face.font, m_face.picturePosition, m_face.pictureWidth,
                 m_face.pictureHeight,
                 !m_face.pictureNormal.isNull() || !m_face.pictureOver.isNull(), w, h},
                layout);
            CaptionUp();
            m_face.font = font;
            m_face.layout = layout;
        } else {
            CaptionUp();
        }
        // The panel frames are drawn after the caption, on top of its edges.
        type14Panel();
        Focus();
        break;
    default: // 10 and values outside the looks draw nothing
        break;
    }
}

void ButtonPainter::downLook()
{
    const int w = W();
    const int h = H();
    const bool over = m_face.pointerOver;
    const ButtonPalette &p = m_pal;
    switch (m_face.buttonType) {
    case 1:
        PaintCaption(2);
        // The pressed bevels swap the light and dark colours of the up look.
        Bevel(p.shadow, p.highlight, p.shadow, p.highlight, -1);
        Rect(0, 0, w, h, p.darkShadow, true);
        Focus();
        break;
    case 2:
        PaintCaption(2);
        if (m_face.showFocusRect && m_face.isDefault) {
            // A pressed default button gets two flat frames, dark shadow outside and shadow
            // inside, in place of a bevel.
            Rect(0, 0, w, h, p.darkShadow, true);
            Rect(1, 1, w - 2, h - 2, p.shadow, true);
            Focus();
        } else {
            Bevel(p.darkShadow, p.highlight, p.shadow, p.light, 0);
        }
        break;
    case 3:
        type3Down();
        break;
    case 4: {
        // Three shades of the shadow, 16, 32 and 64 darker, build the sunken frame.
        const qint32 s16 = A(p.shadow, -16);
        const qint32 s32 = A(p.shadow, -32);
        const qint32 s64 = A(p.shadow, -64);
        Rect(1, 1, w - 2, h - 2, s16, false);
        // The caption's effect copies take the pressed face as their base.
        m_pal.toneBase = s16;
        PaintCaption(2);
        // Puts back the tone base that ComputePalette computes for type 4.
        m_pal.toneBase = A(p.face, 48);
        Rect(0, 0, w, h, p.darkShadow, true);
        Rect(1, 1, w - 2, h - 2, s64, true);
        Rect(2, 2, w - 4, h - 4, s32, true);
        Pixel(2, 2, s64);
        Pixel(3, 3, s32);
        corners(p.darkShadow);
        Line(w - 3, 1, w - 3, h - 3, p.shadow);
        Line(1, h - 3, w - 2, h - 3, p.shadow);
        Pixel(w - 4, h - 4, p.shadow);
        Line(w - 2, 3, w - 2, h - 2, s16);
        Line(3, h - 2, w - 2, h - 2, s16);
        Line(w - 2, h - 3, w - 4, h - 1, s32);
        Pixel(2, h - 2, s32);
        Pixel(w - 2, 2, s32);
        break;
    }
    case 5:
        // Pressed type 5 sets its caption in the over colour at the up position, without effect
        // copies.
        Rect(1, 1, w - 2, h - 2, A(p.shadow, 16), false);
        Rect(0, 0, w - 1, h - 1, A(p.shadow, -26), true);
        // Highlight on the outermost right column and bottom row.
        Line(w - 1, 1, w - 1, h, p.highlight);
        Line(1, h - 1, w - 1, h - 1, p.highlight);
        drawText(m_face.layout.captionRect, p.textOver);
        type5CaptionBox();
        break;
    case 6: {
        const qint32 l = A(p.light, 8);
        PaintCaption(2);
        Bevel(p.shadow, l, p.shadow, l, 0);
        Focus();
        break;
    }
    case 7:
    case 8:
        PaintCaption(2);
        Bevel(p.shadow, p.highlight, 0, 0, 0, true);
        Focus();
        break;
    case 9:
        if (over) {
            // Example: select 0x800000 faded by 128 gives 0xBF8080.
            const qint32 s =
                m_face.colorScheme == 2 ? A(p.selectLight, -32) : FadeToWhite(p.select, 128);
            Rect(0, 0, w, h, s, false);
        }
        PaintCaption(2);
        // The select frame shows while pressed, even without hover.
        Rect(0, 0, w, h, p.select, true);
        Focus();
        break;
    case 11:
        m_canvas.CopyImage(0, 0, w, h, m_face.backdrop);
        PaintCaption(2);
        Focus();
        break;
    case 12:
        PaintCaption(2);
        Bevel(p.darkShadow, p.highlight, p.shadow, p.light, 0);
        Focus();
        break;
    case 13:
        // The pressed ellipse has a dark-shadow outline around a face 32 darker.
        m_canvas.PaintEllipse(0, 0, w, h, p.darkShadow, A(p.face, -32));
        PaintCaption(2);
        break;
    case 14:
        Rect(1, 1, w, h, A(p.face, -9), false);
        Rect(0, 0, w, h, A(p.shadow, -48), true);
        Line(2, h - 2, w - 2, h - 2, p.highlight);
        Line(w - 2, 2, w - 2, h - 1, p.highlight);
        // Mode 7 keeps the text at the up position, with a darkened copy one pixel down and right.
        PaintCaption(7);
        Focus();
        break;
    default:
        break;
    }
}

void ButtonPainter::disabledLook()
{
    const int w = W();
    const int h = H();
    const ButtonPalette &p = m_pal;
    switch (m_face.buttonType) {
    case 1:
        // Mode 3 gives the engraved disabled caption; types 5, 6 and 9 use mode 4's flat shadow
        // text instead.
        PaintCaption(3);
        Bevel(p.highlight, p.shadow, p.highlight, p.shadow, -1);
        Rect(0, 0, w, h, p.darkShadow, true);
        break;
    case 2:
        PaintCaption(3);
        Bevel(p.highlight, p.darkShadow, p.light, p.shadow, 0);
        break;
    case 3:
        type3Disabled();
        break;
    case 4:
        Rect(1, 1, w - 2, h - 2, p.light, false);
        PaintCaption(3);
        type4Frame();
        break;
    case 5:
        PaintCaption(4);
        Rect(0, 0, w, h, p.shadow, true);
        break;
    case 6:
        PaintCaption(4);
        Bevel(A(p.light, 8), p.shadow, A(p.light, 8), p.shadow, 0);
        break;
    case 7:
        PaintCaption(3);
        Bevel(p.highlight, p.shadow, 0, 0, 0, true);
        break;
    case 8:
    case 12:
    // Types 8, 12 and 13 draw only the caption when disabled.
    case 13:
        PaintCaption(3);
        break;
    case 9:
        PaintCaption(4);
        break;
    case 11:
        m_canvas.CopyImage(0, 0, w, h, m_face.backdrop);
        PaintCaption(3);
        break;
    case 14:
        // Disabled type 14 keeps its up gradient and panel, with mode 6 text.
        type14Gradient();
        type14Panel();
        PaintCaption(6);
        break;
    default:
        break;
    }
}

// ---- pictures ----------------------------------------------------------------

void ButtonPainter::Blit(int x, int y, const ButtonPicture &picture, qint32 tint, bool threshold,
                         bool greyscale, bool blend)
{
    ButtonCanvas::BlitOptions o;
    o.maskRgb = m_pal.maskRgb;
    o.useMaskColor = m_face.useMaskColor;
    o.tint = tint;
    o.threshold = threshold;
    o.greyscale = greyscale;
    o.blend = blend;
    // The size is always the face's picture width and height: zero draws nothing, and a negative
    // value makes BlitPicture use the image's own size.
    m_canvas.BlitPicture(x, y, m_face.pictureWidth, m_face.pictureHeight, picture, o);
}

void ButtonPainter::PaintPictureEffect(int offset, const ButtonPicture &picture)
{
    const int fx = m_face.specialEffect;
    if (fx <= 0)
        return;
    qint32 base = m_pal.face;
    // The base follows PaintCaptionEffect: the tone base for type 3, and the hover fill for the
    // lifted type 9 picture outside scheme 2.
    if (m_face.buttonType == 3)
        base = m_pal.toneBase;
    else if (offset == -1 && m_face.colorScheme != 2)
        base = m_pal.selectLight;
    const int x = m_face.layout.pictureLeft;
    const int y = m_face.layout.pictureTop;
    // offset moves both copies along with the picture: -1 for the lifted type 9 picture and 1 for
    // a pressed one.
    Blit(x + offset + 1, y + offset + 1, picture, A(base, fx == 2 ? 40 : -40));
    if (fx < 3)
        Blit(x + offset - 1, y + offset - 1, picture, A(base, fx == 2 ? -40 : 40));
}

void ButtonPainter::PaintPictures(int state)
{
    const ButtonPicture &normal = m_face.pictureNormal;
    const ButtonPicture &over = m_face.pictureOver;
    // Without a normal picture nothing is drawn, even if an over picture is set.
    if (normal.isNull())
        return;
    const int x = m_face.layout.pictureLeft;
    const int y = m_face.layout.pictureTop;
    const int type = m_face.buttonType;
    switch (state) {
    case 0:
        if (!m_face.pointerOver) {
            PaintPictureEffect(0, normal);
            // Greyscale applies only to the resting picture, and type 9 blends that picture two
            // thirds over the face.
            Blit(x, y, normal, -1, false, m_face.useGreyscale, type == 9);
        } else if (type == 9) {
            // Lifted up and left over its own shadow.
            PaintPictureEffect(-1, normal);
            Blit(x + 1, y + 1, normal, m_pal.shadow);
            Blit(x - 1, y - 1, normal, -1);
        } else if (over.isNull()) {
            PaintPictureEffect(0, normal);
            Blit(x, y, normal, -1);
        } else {
            PaintPictureEffect(0, over);
            Blit(x, y, over, -1);
        }
        break;
    case 1:
        // A pressed button shows the over picture when one is set, except on type 9; types 5 and 9
        // do not shift the picture.
        if (over.isNull() || type == 9) {
            if (type == 5 || type == 9) {
                PaintPictureEffect(0, normal);
                Blit(x, y, normal, -1);
            } else {
                PaintPictureEffect(1, normal);
                Blit(x + 1, y + 1, normal, -1);
            }
        } else {
            const int d = type == 5 ? 0 : 1;
            Blit(x + d, y + d, over, -1);
        }
        break;
    case 2:
        // Disabled pictures: type 3 shows a greyscale copy shifted one pixel. Types 5, 6 and 9
        // show a dark-pixel silhouette in shadow, 13 lighter on type 9. The others show an
        // embossed pair, a highlight silhouette down-right under the shadow one.
        if (type == 3) {
            Blit(x + 1, y + 1, normal, -1, false, true);
        } else if (type == 5 || type == 6 || type == 9) {
            Blit(x, y, normal, type == 9 ? A(m_pal.shadow, 13) : m_pal.shadow, true);
        } else {
            Blit(x + 1, y + 1, normal, m_pal.highlight, true);
            Blit(x, y, normal, m_pal.shadow, true);
        }
        break;
    default:
        break;
    }
    // A centred picture lies under the caption.
    if (m_face.picturePosition == 4)
        PaintCaption(m_face.captionMode);
}
