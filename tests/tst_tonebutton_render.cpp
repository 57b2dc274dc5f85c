// Pixels of the button: colour arithmetic, palette, primitives, the looks,
// the caption, the pictures and the window region, with the classic system
// colours (face 236,233,216) so that the colours are known exactly.
#include "widgets/ButtonCanvas.h"
#include "widgets/ButtonCaption.h"
#include "widgets/ButtonColors.h"
#include "widgets/ButtonPainter.h"
#include "widgets/SystemColors.h"
#include "widgets/ToneButton.h"

#include <QSet>
#include <QTest>

namespace
{
// Expected pixels are built with qRgb, which sets alpha to 255, matching what QImage::pixel
// returns for the opaque RGB32 images these tests compare against.
QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// Colour values as the properties hold them (0x00BBGGRR).
qint32 value(int r, int g, int b)
{
    // Red sits in the low byte and blue in bits 16 to 23, so value(236, 233, 216) is 0xD8E9EC, the
    // classic face colour the palette tests compare with.
    return r | g << 8 | b << 16;
}

// The tests build this by position, so {true, true} means hovered and focused, and {false, false,
// false, false} is a disabled, unhovered, unfocused, non-default button; the field order matters.
struct Look {
    bool over = false;
    bool focus = false;
    bool isDefault = false;
    bool enabled = true;
};

// Renders one look of a fresh ToneButton to an image without showing it: state 0 is the up look
// and 2 the down look in these tests, and hover and focus go straight to previewImage rather than
// through the widget.
QImage render(int type, int state, Look look = {}, QSize size = {60, 20},
              const QString &caption = QString())
{
    ToneButton b;
    b.setButtonType(type);
    b.setCaption(caption);
    b.resize(size);
    b.setEnabled(look.enabled);
    b.setDisplayAsDefault(look.isDefault);
    return b.previewImage(state, look.over, look.focus);
}

// The pixels of image that have exactly the colour c.
QSet<QPair<int, int>> pixelsOf(const QImage &image, QRgb c)
{
    // Pixel sets are compared as whole shapes in the caption tests, so a caption moved by (1, 1)
    // can be checked by shifting one set and comparing it with another.
    QSet<QPair<int, int>> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == c)
                set.insert({x, y});
    return set;
}

// Renders a character map: '.' for untouched, digits for the colours 1..9.
QStringList charMap(const QImage &image)
{
    // Only the blue channel is read, which is why the primitive tests draw with value(0, 0, n):
    // untouched black reads '.' and a blue of 3 reads '3'; a blue above 9 would give a character
    // past '9'.
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const int v = qBlue(image.pixel(x, y));
            row += v == 0 ? QChar(u'.') : QChar(u'0' + v);
        }
        rows << row;
    }
    return rows;
}

// Format_RGB32 keeps every pixel opaque, so pixel() compares equal to rgb(); the default black
// fill has blue 0, which charMap prints as '.'.
QImage blank(int w, int h, QRgb fill = qRgb(0, 0, 0))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}
} // namespace

// Each private slot is one test; a slot ending in _data fills rows for the slot of the same name,
// which reads them with QFETCH.
class TestToneButtonRender : public QObject
{
    Q_OBJECT

private slots:
    // Every expected colour in this file assumes the classic system colours, so they are set once
    // before any test runs; without this step the results would follow the host's theme.
    void initTestCase() { SystemColors::useClassicColors(); }

    void adjustColor_data();
    void adjustColor();
    void fadeToWhite();
    void resolveColor_data();
    void resolveColor();
    void palette();

    void primitives();
    void paint3DFrame_data();
    void paint3DFrame();
    void focusRect();
    void ellipse();

    void type3Up();
    void type3InnerEdges_data();
    void type3InnerEdges();
    void type3Down();
    void type3Disabled();
    void type3SmallSizes();
    void otherLooks_data();
    void otherLooks();
    void scheme2HoverUsesBackOver();

    void region_data();
    void region();
    void ellipseRegion_data();
    void ellipseRegion();

    void captionMarks_data();
    void captionMarks();
    void captionLayout();
    void captionWraps();
    void captionModes();
    void captionEffects_data();
    void captionEffects();

    void blit_data();
    void blit();
    void iconMaskColour();
    void pictureLayout_data();
    void pictureLayout();
    void pictureStates();
};

// ---- colours -------------------------------------------------------------------

void TestToneButtonRender::adjustColor_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("tone");
    QTest::addColumn<bool>("soft");
    QTest::addColumn<qint32>("expected");

    // The columns are AdjustColor's four inputs in order: colour, amount, tone flag and soft flag.
    const qint32 face = value(236, 233, 216);
    const qint32 white = value(255, 255, 255);
    QTest::newRow("grey darker") << value(128, 128, 128) << -64 << false << false
                                 << value(64, 64, 64);
    QTest::newRow("face to tone base") << face << 48 << true << false << white;
    QTest::newRow("gradient top") << white << -1 << true << false << value(254, 254, 254);
    QTest::newRow("gradient bottom") << white << -25 << true << false << value(230, 230, 222);
    // Each channel is clamped on its own: 10 − 64, 20 − 64 and 30 − 64 all become 0, and 250 + 47
    // = 297 becomes 255.
    QTest::newRow("clamped at 0") << value(10, 20, 30) << -64 << false << false << value(0, 0, 0);
    QTest::newRow("clamped at 255") << value(250, 240, 230) << 47 << false << false << white;
    // In tone mode red and green move by the amount while blue follows a rule of its own, as these
    // rows pin it: a blue of 192 becomes 96 while red goes from 100 to 4, and from white at −192
    // blue reaches 0 while red and green stop at 63.
    QTest::newRow("tone blue scaled")
        << value(100, 100, 192) << -96 << true << false << value(4, 4, 96);
    QTest::newRow("tone blue never negative") << white << -192 << true << false << value(63, 63, 0);
    QTest::newRow("tone blue clamped up")
        << value(0, 0, 250) << 100 << true << false << value(100, 100, 255);
    // Soft halves the amount, truncating toward zero: −25 becomes −12 (255 to 243), 47 becomes 23
    // (100 to 123), and 1 becomes 0, which leaves the colour unchanged.
    QTest::newRow("soft halves toward zero")
        << white << -25 << true << true << value(243, 243, 240);
    QTest::newRow("soft positive")
        << value(100, 100, 100) << 47 << false << true << value(123, 123, 123);
    QTest::newRow("soft odd to zero")
        << value(100, 100, 100) << 1 << false << true << value(100, 100, 100);
}

void TestToneButtonRender::adjustColor()
{
    QFETCH(qint32, color);
    QFETCH(int, amount);
    QFETCH(bool, tone);
    QFETCH(bool, soft);
    QFETCH(qint32, expected);
    QCOMPARE(AdjustColor(color, amount, tone, soft), expected);
}

void TestToneButtonRender::fadeToWhite()
{
    // The expected values match c + (255 − c) × amount / 255, truncated per channel: red 10 + 245
    // × 176 / 255 = 179.1 gives 179, and blue 106 + 149 × 176 / 255 = 208.8 gives 208.
    QCOMPARE(FadeToWhite(value(10, 36, 106), 176), value(179, 187, 208));
    QCOMPARE(FadeToWhite(value(0, 0, 0), 128), value(128, 128, 128));
    // White stays white, since no channel has any room left to move toward 255.
    QCOMPARE(FadeToWhite(value(255, 255, 255), 128), value(255, 255, 255));
    QCOMPARE(FadeToWhite(value(49, 106, 197), 128), value(152, 180, 226));
}

void TestToneButtonRender::resolveColor_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<qint32>("expected");
    // Values without the high bit are plain 0x00BBGGRR colours and come back unchanged.
    QTest::newRow("rgb") << 0x00123456u << qint32(0x123456);
    // 0x80000000 plus an index names a system colour from the classic set chosen in initTestCase:
    // index 0x0F gives the face and 0x0D the highlight.
    QTest::newRow("button face") << 0x8000000Fu << value(236, 233, 216);
    QTest::newRow("highlight") << 0x8000000Du << value(49, 106, 197);
    // An index with no system colour resolves to 0, and so does the 0x40 top byte, a kind the
    // function does not handle.
    QTest::newRow("no such system colour") << 0x80000063u << qint32(0);
    QTest::newRow("unknown kind") << 0x40123456u << qint32(0);
}

void TestToneButtonRender::resolveColor()
{
    QFETCH(quint32, color);
    QFETCH(qint32, expected);
    QCOMPARE(ResolveColor(color), expected);
}

void TestToneButtonRender::palette()
{
    PaletteInputs in;
    // The mask colour is itself a system-colour reference, so the maskRgb check shows that
    // ComputePalette resolves it to the face.
    in.maskColor = 0x8000000F;

    // Scheme 1 follows the system colours: face and shadow are the classic ones, and selectLight
    // is the highlight faded 176 toward white.
    in.colorScheme = 1;
    ButtonPalette p = ComputePalette(in);
    QCOMPARE(p.face, value(236, 233, 216));
    QCOMPARE(p.shadow, value(172, 168, 153));
    QCOMPARE(p.selectLight, FadeToWhite(value(49, 106, 197), 176));
    QCOMPARE(p.textOver, p.text);
    QCOMPARE(p.maskRgb, value(236, 233, 216));
    // From the face, +48 in tone mode reaches white, as the adjustColor row "face to tone base"
    // shows; look 2 gets the plain adjustment instead.
    QCOMPARE(p.toneBase, value(255, 255, 255)); // tone mode for look 3
    in.buttonType = 2;
    QCOMPARE(ComputePalette(in).toneBase, AdjustColor(p.face, 48, false));

    // Scheme 2 derives each edge from BackColor: with a face of (128, 96, 64), the shadow is −64
    // giving (64, 32, 0), light is +31 giving (159, 127, 95), and highlight is +47 giving (175,
    // 143, 111).
    in.colorScheme = 2;
    in.backColor = 0x00406080; // red 128, green 96, blue 64
    in.foreColor = 0x000000FF;
    // ForeOver may also be a system-colour reference; 0x8000000D resolves to the highlight.
    in.foreOver = 0x8000000D;
    p = ComputePalette(in);
    QCOMPARE(p.face, value(128, 96, 64));
    QCOMPARE(p.text, value(255, 0, 0));
    QCOMPARE(p.textOver, value(49, 106, 197));
    QCOMPARE(p.shadow, value(64, 32, 0));
    QCOMPARE(p.light, value(159, 127, 95));
    QCOMPARE(p.highlight, value(175, 143, 111));
    QCOMPARE(p.darkShadow, value(0, 0, 0));
    QCOMPARE(p.select, value(0, 0, 0));
    QCOMPARE(p.selectLight, p.face);
    // A soft bevel halves the shadow's −64 to −32, so red goes 128 − 32 = 96.
    in.softBevel = true;
    QCOMPARE(ComputePalette(in).shadow, value(96, 64, 32));

    in = {};
    in.colorScheme = 3;
    p = ComputePalette(in);
    // Scheme 3 uses fixed colours rather than the system ones; 0x800000 in this byte order is blue
    // 128.
    QCOMPARE(p.face, qint32(0xC0C0C0));
    QCOMPARE(p.select, qint32(0x800000));
    QCOMPARE(p.selectLight, value(173, 173, 209));

    // Scheme 4 takes the face and hover text from the parent, and the shadow is again the face
    // minus 64 per channel: 200 − 64 = 136.
    in.colorScheme = 4;
    in.parentBack = value(200, 220, 240);
    in.parentText = value(90, 0, 60);
    p = ComputePalette(in);
    QCOMPARE(p.face, value(200, 220, 240));
    QCOMPARE(p.textOver, value(90, 0, 60));
    QCOMPARE(p.shadow, value(136, 156, 176));
}

// ---- primitives ----------------------------------------------------------------

void TestToneButtonRender::primitives()
{
    // On an 8 × 6 black image each expected character below is one pixel's blue channel, and '.'
    // means no primitive touched it.
    QImage image = blank(8, 6);
    ButtonCanvas canvas(image);
    // The last argument chooses an outline over a fill: (1, 1, 3, 2) fills columns 1 to 3 on rows
    // 1 and 2, while (4, 1, 4, 5) frames columns 4 to 7 on rows 1 to 5 and leaves the inside
    // alone.
    canvas.FillOrFrameRect(1, 1, 3, 2, value(0, 0, 1), false);
    canvas.FillOrFrameRect(4, 1, 4, 5, value(0, 0, 2), true);
    canvas.StrokeLine(0, 5, 3, 5, value(0, 0, 3)); // end point (3, 5) not drawn
    canvas.StrokeLine(0, 4, 0, 0, value(0, 0, 4)); // upward; (0, 0) not drawn
    canvas.PlotPixel(7, 0, value(0, 0, 5));
    canvas.PlotPixel(8, 0, value(0, 0, 6));                    // outside: clipped
    canvas.FillOrFrameRect(2, 3, 0, 2, value(0, 0, 7), false); // empty
    // Row 1 shows the upward line painting (0, 1) next to the fill, and column 3 of the bottom row
    // stays '.', since the line leaves out its end point.
    const QStringList expected = {
        ".......5", //
        "41112222", //
        "41112..2", //
        "4...2..2", //
        "4...2..2", //
        "333.2222", //
    };
    QCOMPARE(charMap(image), expected);
}

void TestToneButtonRender::paint3DFrame_data()
{
    // Paint3DFrame takes the outer top-left, outer bottom-right, inner top-left and inner
    // bottom-right colours, coded 1 to 4 in the maps.
    QTest::addColumn<int>("inset");
    QTest::addColumn<bool>("outerOnly");
    QTest::addColumn<QStringList>("expected");
    // On 6 × 5 the bottom-right colour takes the top-right and bottom-left corners of each ring,
    // and the 2 × 1 middle is never painted.
    QTest::newRow("full") << 0 << false
                          << QStringList{"111112", "133342", "13..42", "144442", "222222"};
    // A negative inset pulls the frame one pixel in from every side; with outerOnly only the outer
    // ring is drawn, and without it the inner ring, just one row high here, comes out all colour
    // 4.
    QTest::newRow("inset outer") << -1 << true
                                 << QStringList{"......", ".1112.", ".1..2.", ".2222.", "......"};
    QTest::newRow("inset full") << -1 << false
                                << QStringList{"......", ".1112.", ".1442.", ".2222.", "......"};
}

void TestToneButtonRender::paint3DFrame()
{
    QFETCH(int, inset);
    QFETCH(bool, outerOnly);
    QFETCH(QStringList, expected);
    QImage image = blank(6, 5);
    ButtonCanvas(image).Paint3DFrame(value(0, 0, 1), value(0, 0, 2), value(0, 0, 3), value(0, 0, 4),
                                     inset, outerOnly);
    QCOMPARE(charMap(image), expected);
}

void TestToneButtonRender::focusRect()
{
    // On white with black text the dots alternate black and white, anchored
    // at the image origin; every outline pixel is inverted once only.
    QImage image = blank(6, 5, qRgb(255, 255, 255));
    // The outline runs from (1, 1) to (4, 3), and in the table the dots fall where x + y is even:
    // (1, 1), (3, 1), (4, 2), (1, 3) and (3, 3) turn black, while (2, 1) and (4, 1) stay white.
    ButtonCanvas(image).DrawFocusRect(QRect(1, 1, 4, 3), 0);
    const QRgb k = rgb(0, 0, 0);
    const QRgb w = rgb(255, 255, 255);
    const QRgb rows[5][6] = {{w, w, w, w, w, w},
                             {w, k, w, k, w, w},
                             {w, w, w, w, k, w},
                             {w, k, w, k, w, w},
                             {w, w, w, w, w, w}};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            QCOMPARE(image.pixel(x, y), rows[y][x]);
    // With a coloured text, the other dots take that colour's inverse.
    ButtonCanvas(image).DrawFocusRect(QRect(1, 1, 4, 3), value(255, 0, 0));
    QCOMPARE(image.pixel(1, 1), w);                // inverted back
    QCOMPARE(image.pixel(2, 1), rgb(0, 255, 255)); // white xor red
}

void TestToneButtonRender::ellipse()
{
    QImage image = blank(40, 20);
    // The outline colour is 1 and the fill is 2 over the whole 40 × 20 box; the checks walk inward
    // from the top middle and the left middle.
    ButtonCanvas(image).PaintEllipse(0, 0, 40, 20, value(0, 0, 1), value(0, 0, 2));
    QCOMPARE(qBlue(image.pixel(0, 0)), 0); // corner outside
    QCOMPARE(qBlue(image.pixel(39, 19)), 0);
    QCOMPARE(qBlue(image.pixel(20, 0)), 1); // outline, two pixels deep
    QCOMPARE(qBlue(image.pixel(20, 1)), 1);
    QCOMPARE(qBlue(image.pixel(20, 2)), 2);
    QCOMPARE(qBlue(image.pixel(0, 10)), 1);
    QCOMPARE(qBlue(image.pixel(1, 10)), 1);
    QCOMPARE(qBlue(image.pixel(2, 10)), 2);
    QCOMPARE(qBlue(image.pixel(39, 10)), 1); // the box's right edge is in
    QCOMPARE(qBlue(image.pixel(20, 10)), 2);
}

// ---- ButtonType 3 ----------------------------------------------------------------

void TestToneButtonRender::type3Up()
{
    // H = 25 makes the gradient step one per row.
    const QImage img = render(3, 0, {}, {75, 25});
    const int W = 75, H = 25;
    // With H = 25 the expected rows fall by one per row: 255 − 3 = 252 at row 3, 243 at row 12 and
    // 234 at row 21, with blue following tone mode's own rule.
    QCOMPARE(img.pixel(30, 3), rgb(252, 252, 252));
    QCOMPARE(img.pixel(30, 12), rgb(243, 243, 240));
    QCOMPARE(img.pixel(30, 21), rgb(234, 234, 228));
    // The outline, corners included, has one colour in the image, even though the window region
    // for look 3 removes those corner pixels.
    for (QPoint p : {QPoint(0, 12), QPoint(30, 0), QPoint(W - 1, 12), QPoint(30, H - 1),
                     QPoint(0, 0), QPoint(W - 1, H - 1)})
        QCOMPARE(img.pixel(p), rgb(0, 60, 115));
    // Each pixel diagonally inside a corner gets a colour of its own, different from the outline.
    for (QPoint p : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)})
        QCOMPARE(img.pixel(p), rgb(16, 77, 123));
}

void TestToneButtonRender::type3InnerEdges_data()
{
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QList<QRgb>>("colors");
    // Sampled at: bottom edge, row above it, right edge, column left of it,
    // top edge, row below it, left edge, column right of it.
    QTest::newRow("plain") << false << false << false
                           << QList<QRgb>{rgb(207, 207, 192), rgb(223, 223, 213),
                                          rgb(219, 219, 208), rgb(231, 231, 224),
                                          rgb(255, 255, 255), rgb(255, 255, 255),
                                          rgb(250, 250, 249), rgb(245, 245, 242)};
    // These lists are shared by several rows, so the table shows that hover beats focus and that a
    // default button uses the focus edges.
    const QList<QRgb> hover{rgb(231, 150, 0),   rgb(255, 178, 49),  rgb(255, 178, 49),
                            rgb(255, 203, 107), rgb(255, 243, 206), rgb(255, 219, 140),
                            rgb(255, 178, 49),  rgb(255, 203, 107)};
    const QList<QRgb> focus{rgb(107, 130, 239), rgb(140, 174, 231), rgb(140, 174, 231),
                            rgb(181, 209, 240), rgb(206, 231, 255), rgb(189, 215, 247),
                            rgb(140, 174, 231), rgb(181, 209, 240)};
    QTest::newRow("hover") << true << false << false << hover;
    QTest::newRow("hover wins over focus") << true << true << false << hover;
    QTest::newRow("focus") << false << true << false << focus;
    QTest::newRow("default") << false << false << true << focus;
}

void TestToneButtonRender::type3InnerEdges()
{
    QFETCH(bool, over);
    QFETCH(bool, focus);
    QFETCH(bool, isDefault);
    QFETCH(QList<QRgb>, colors);
    const int W = 75, H = 25;
    const QImage img = render(3, 0, {over, focus, isDefault}, {W, H});
    // Two samples per side, the edge pixel and its neighbour toward the middle, all taken away
    // from the corners.
    const QPoint at[] = {{30, H - 2}, {30, H - 3}, {W - 2, 12}, {W - 3, 12},
                         {30, 1},     {30, 2},     {1, 12},     {2, 12}};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(QColor(img.pixel(at[i])), QColor(colors[i]));
    // The up look shows focus as its edge only: no dotted frame.
    QCOMPARE(img.pixel(30, 4), render(3, 0, {over, false, isDefault}, {W, H}).pixel(30, 4));
}

void TestToneButtonRender::type3Down()
{
    const int W = 75, H = 25;
    // The image is rendered down, hovered and focused, and the last check compares it with a down
    // render that has neither.
    const QImage img = render(3, 2, {true, true}, {W, H});
    // P = (223, 223, 213); the face darkens upward from it.
    QCOMPARE(img.pixel(30, 12), rgb(210, 210, 199));
    QCOMPARE(img.pixel(30, 21), rgb(219, 219, 209));
    QCOMPARE(img.pixel(30, 0), rgb(0, 60, 115));
    QCOMPARE(img.pixel(1, 1), rgb(16, 77, 123));
    QCOMPARE(img.pixel(30, H - 2), rgb(239, 239, 230));
    QCOMPARE(img.pixel(30, H - 3), rgb(233, 233, 224));
    // Down, the far side turns light: the column left of the right edge is white.
    QCOMPARE(img.pixel(W - 3, 12), rgb(255, 255, 255));
    QCOMPARE(img.pixel(30, 1), rgb(191, 191, 178));
    QCOMPARE(img.pixel(1, 12), rgb(191, 191, 178));
    QCOMPARE(img.pixel(2, 12), rgb(201, 201, 189));
    // Hover and focus do not change the down look.
    QCOMPARE(img, render(3, 2, {}, {W, H}));
}

void TestToneButtonRender::type3Disabled()
{
    const int W = 75, H = 25;
    // The four false values turn enabled off; the caption makes the disabled text colour visible.
    const QImage img = render(3, 0, {false, false, false, false}, {W, H}, "Go");
    QCOMPARE(img.pixel(3, 12), rgb(231, 231, 224));
    QCOMPARE(img.pixel(0, 12), rgb(171, 171, 144));
    QCOMPARE(img.pixel(30, H - 1), rgb(171, 171, 144));
    QCOMPARE(img.pixel(1, 1), rgb(183, 183, 160));
    // The caption is drawn in a single disabled colour, and no black text pixel appears anywhere.
    QVERIFY(!pixelsOf(img, rgb(151, 151, 117)).isEmpty()); // the caption
    QVERIFY(pixelsOf(img, rgb(0, 0, 0)).isEmpty());
    // The state does not matter to a disabled button.
    QCOMPARE(render(3, 2, {true, true, false, false}, {W, H}, "Go"), img);
}

void TestToneButtonRender::type3SmallSizes()
{
    // Shapes that fall outside are clipped; later shapes still cover the
    // earlier ones on the rows that remain.
    const QRgb row0[] = {rgb(0, 60, 115), rgb(207, 207, 192), rgb(223, 223, 213)};
    // Row 0 at x = 5 is the outline for h = 1, the plain bottom inner edge (207, 207, 192) for h =
    // 2, and the row above it (223, 223, 213) for h = 3, the rows that H − 2 and H − 3 name in the
    // inner-edge test.
    for (int h = 1; h <= 3; ++h) {
        const QImage img = render(3, 0, {}, {10, h});
        QCOMPARE(img.height(), h);
        QCOMPARE(QColor(img.pixel(5, 0)), QColor(row0[h - 1]));
        QCOMPARE(img.pixel(0, 0), rgb(0, 60, 115));
    }
    // On a 2-pixel-high hovered button, (1, 1) lies on the bottom outline row yet shows the corner
    // colour, so the corner pixel is drawn over the outline.
    QCOMPARE(render(3, 0, {true}, {10, 2}).pixel(1, 1), rgb(16, 77, 123));
}

void TestToneButtonRender::otherLooks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("expected");

    // mx and my are the middle of the default 60 × 20 render; W and H must match that size for the
    // far-edge points to land on the edge.
    const int W = 60, H = 20, mx = 30, my = 10;
    const QRgb face = rgb(236, 233, 216), shadow = rgb(172, 168, 153), white = rgb(255, 255, 255),
               light = rgb(241, 239, 226), dark = rgb(113, 111, 100), select = rgb(49, 106, 197);
    // Adds one data row, so the long table takes one line per sampled pixel.
    const auto row = [](const char *name, int type, int state, bool over, bool def, bool en,
                        QPoint at, QRgb c) {
        QTest::newRow(name) << type << state << over << def << en << at << c;
    };
    row("1 up inner highlight", 1, 0, false, false, true, {1, my}, white);
    row("1 up inner shadow", 1, 0, false, false, true, {W - 3, my}, shadow);
    row("1 up outline", 1, 0, false, false, true, {0, my}, dark);
    row("1 down inner", 1, 2, false, false, true, {1, my}, shadow);
    row("1 down far side", 1, 2, false, false, true, {W - 2, my}, white);
    row("1 disabled bevel", 1, 0, false, false, false, {1, my}, white);
    row("2 up outer", 2, 0, false, false, true, {0, my}, white);
    row("2 up outer far", 2, 0, false, false, true, {W - 1, my}, dark);
    row("2 up inner", 2, 0, false, false, true, {1, my}, light);
    row("2 default outline", 2, 0, false, true, true, {0, my}, dark);
    row("2 default bevel", 2, 0, false, true, true, {1, my}, white);
    row("2 down", 2, 2, false, false, true, {0, my}, dark);
    row("2 down far", 2, 2, false, false, true, {W - 1, my}, white);
    row("2 default down inner frame", 2, 2, false, true, true, {W - 2, my}, shadow);
    row("4 up fill", 4, 0, false, false, true, {mx, my}, light);
    row("4 up rounded corner", 4, 0, false, false, true, {1, 1}, dark);
    row("4 up inner highlight", 4, 0, false, false, true, {2, my}, white);
    row("4 up inner shadow", 4, 0, false, false, true, {W - 2, my}, shadow);
    // Pressed, look 4 steps down from the shadow (172, 168, 153): the fill is 16 darker (156, 152,
    // 137), the second frame 64 darker and the diagonal 32 darker.
    row("4 down fill", 4, 2, false, false, true, {mx, my}, rgb(156, 152, 137));
    row("4 down second frame", 4, 2, false, false, true, {1, my}, rgb(108, 104, 89));
    row("4 down diagonal", 4, 2, false, false, true, {W - 3, H - 2}, rgb(140, 136, 121));
    // Look 5 fills with the face 12 lighter (236 + 12 = 248), and its outline and corner pixel sit
    // 26 below and 26 above the shadow: 172 − 26 = 146 and 172 + 26 = 198.
    row("5 up fill", 5, 0, false, false, true, {mx, my}, rgb(248, 245, 228));
    row("5 up outline", 5, 0, false, false, true, {0, my}, rgb(146, 142, 127));
    row("5 up far edge", 5, 0, false, false, true, {W - 1, my}, white);
    row("5 up corner pixel", 5, 0, false, false, true, {1, H - 2}, rgb(198, 194, 179));
    row("5 down fill", 5, 2, false, false, true, {mx, my}, rgb(188, 184, 169));
    row("5 disabled", 5, 0, false, false, false, {0, my}, shadow);
    row("6 up", 6, 0, false, false, true, {1, my}, rgb(249, 247, 234));
    row("6 up far", 6, 0, false, false, true, {W - 1, my}, shadow);
    row("6 down", 6, 2, false, false, true, {0, my}, shadow);
    row("7 up outer only", 7, 0, false, false, true, {1, my}, face);
    row("7 up", 7, 0, false, false, true, {0, my}, white);
    row("8 up flat", 8, 0, false, false, true, {0, my}, face);
    row("8 up over", 8, 0, true, false, true, {0, my}, white);
    row("8 disabled flat", 8, 0, false, false, false, {0, my}, face);
    row("9 up flat", 9, 0, false, false, true, {0, my}, face);
    // Hovered look 9 fills with the selection colour faded 176 toward white, the palette's
    // selectLight; pressed, it uses the selection colour faded 128, the (152, 180, 226) that
    // fadeToWhite checks.
    row("9 up over fill", 9, 0, true, false, true, {mx, my}, rgb(191, 208, 237));
    row("9 up over frame", 9, 0, true, false, true, {0, my}, select);
    row("9 down over fill", 9, 2, true, false, true, {mx, my}, rgb(152, 180, 226));
    row("9 down not over", 9, 2, false, false, true, {mx, my}, face);
    row("9 down frame", 9, 2, false, false, true, {0, my}, select);
    // Look 10 draws no frame even under the pointer, and the type 99 row shows that a type outside
    // the known looks leaves the face colour.
    row("10 nothing", 10, 0, true, false, true, {0, 0}, face);
    row("12 up flat", 12, 0, false, false, true, {0, my}, face);
    row("12 up over", 12, 0, true, false, true, {W - 1, my}, dark);
    row("12 down", 12, 2, false, false, true, {0, my}, dark);
    row("13 up outline", 13, 0, false, false, true, {mx, 0}, face);
    row("13 up over outline", 13, 0, true, false, true, {mx, 0}, shadow);
    row("13 down outline", 13, 2, false, false, true, {mx, 1}, dark);
    // Pressed look 13 fills with the face 32 darker on every channel: 236 − 32 = 204.
    row("13 down fill", 13, 2, false, false, true, {mx, my}, rgb(204, 201, 184));
    row("13 disabled no ellipse", 13, 0, false, false, false, {mx, 0}, face);
    // The middle of the up gradient is a neutral grey, and the disabled row expects the same
    // value.
    row("14 up gradient", 14, 0, false, false, true, {mx, my}, rgb(226, 226, 226));
    // The panel outline of look 14 is the shadow 50 darker when up (122) and 48 darker when
    // pressed (124), while its inner line and pressed fill are the face 9 darker: 236 − 9 = 227.
    row("14 up panel outline", 14, 0, false, false, true, {0, my}, rgb(122, 118, 103));
    row("14 up panel inner", 14, 0, false, false, true, {1, my}, rgb(227, 224, 207));
    row("14 up panel light", 14, 0, false, false, true, {3, my}, white);
    row("14 up over", 14, 0, true, false, true, {mx, my}, light);
    row("14 down fill", 14, 2, false, false, true, {mx, my}, rgb(227, 224, 207));
    row("14 down outline", 14, 2, false, false, true, {0, my}, rgb(124, 120, 105));
    row("14 down edge", 14, 2, false, false, true, {W - 2, my}, white);
    row("14 disabled gradient", 14, 0, false, false, false, {mx, my}, rgb(226, 226, 226));
    row("outside the looks", 99, 0, true, false, true, {0, 0}, face);
}

void TestToneButtonRender::otherLooks()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(bool, over);
    QFETCH(bool, isDefault);
    QFETCH(bool, enabled);
    QFETCH(QPoint, at);
    QFETCH(QRgb, expected);
    const QImage img = render(type, state, {over, false, isDefault, enabled});
    QCOMPARE(QColor(img.pixel(at)), QColor(expected));
}

void TestToneButtonRender::scheme2HoverUsesBackOver()
{
    ToneButton b;
    b.setColorScheme(2);
    b.setButtonType(8);
    b.setBackColor(0x00406080);
    b.setBackOver(0x00204060);
    b.resize(40, 16);
    // Hovered under scheme 2, the fill is BackOver, where 0x00204060 reads as red 96, green 64 and
    // blue 32; the highlight checked next follows scheme 2's +47 rule: 96 + 47 = 143.
    QCOMPARE(b.previewImage(0, true, false).pixel(20, 8), rgb(96, 64, 32));
    // ... its highlight derived from BackOver as well ...
    QCOMPARE(b.previewImage(0, true, false).pixel(0, 8), rgb(143, 111, 79));
    // ... and the plain palette is back for the next redraw.
    QCOMPARE(b.previewImage(0, false, false).pixel(20, 8), rgb(128, 96, 64));
}

// ---- region ----------------------------------------------------------------------

void TestToneButtonRender::region_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<QPoint>>("cut");
    QTest::addColumn<QList<QPoint>>("kept");
    // W and H match the BuildWindowRegion call in region(), so the points are checked against a 30
    // × 12 box.
    const int W = 30, H = 12;
    // Look 1 removes just the four corner pixels and keeps their neighbours.
    QTest::newRow("1") << 1 << QList<QPoint>{{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}
                       << QList<QPoint>{{1, 0}, {0, 1}, {W - 2, H - 1}};
    QTest::newRow("14") << 14 << QList<QPoint>{{0, 0}, {W - 1, H - 1}} << QList<QPoint>{{1, 1}};
    // Look 3 removes three pixels at each corner, the corner and its two neighbours along the
    // edges, and keeps the diagonal pixel such as (1, 1).
    QTest::newRow("3") << 3
                       << QList<QPoint>{{0, 0},     {1, 0},         {0, 1},         {W - 2, 0},
                                        {W - 1, 0}, {W - 1, 1},     {0, H - 1},     {1, H - 1},
                                        {0, H - 2}, {W - 2, H - 1}, {W - 1, H - 1}, {W - 1, H - 2}}
                       << QList<QPoint>{{1, 1}, {2, 0}, {0, 2}, {W - 2, H - 2}, {W - 3, H - 1}};
    // Look 5 cuts only the top-right and bottom-left corners and keeps the other two.
    QTest::newRow("5") << 5 << QList<QPoint>{{W - 1, 0}, {0, H - 1}}
                       << QList<QPoint>{{0, 0}, {W - 1, H - 1}};
    QTest::newRow("13") << 13 << QList<QPoint>{{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}
                        << QList<QPoint>{{W / 2, 0}, {0, H / 2}, {W - 1, H / 2}, {W / 2, H - 1}};
    // Look 2 keeps the whole rectangle, so no point is listed to be cut.
    QTest::newRow("2 whole") << 2 << QList<QPoint>{} << QList<QPoint>{{0, 0}, {W - 1, H - 1}};
}

void TestToneButtonRender::region()
{
    QFETCH(int, type);
    QFETCH(QList<QPoint>, cut);
    QFETCH(QList<QPoint>, kept);
    const QRegion r = BuildWindowRegion(type, 30, 12);
    for (const QPoint &p : cut)
        QVERIFY2(!r.contains(p), qPrintable(QString("(%1,%2) kept").arg(p.x()).arg(p.y())));
    for (const QPoint &p : kept)
        QVERIFY2(r.contains(p), qPrintable(QString("(%1,%2) cut").arg(p.x()).arg(p.y())));
    // x = 30 is one past the right edge, and every look must leave it outside.
    QVERIFY(!r.contains(QPoint(30, 5)));
}

void TestToneButtonRender::ellipseRegion_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("75x25") << QSize(75, 25);
    QTest::newRow("40x40") << QSize(40, 40);
    QTest::newRow("odd both ways") << QSize(31, 9);
    QTest::newRow("two wide") << QSize(2, 6);
}

// The region of the ellipse look keeps exactly the pixels the look draws its
// ellipse on, and is symmetric in both axes.
void TestToneButtonRender::ellipseRegion()
{
    QFETCH(QSize, size);
    const int W = size.width(), H = size.height();
    // The region is built at the same size as the renders, so each pixel can be compared with what
    // the down look paints.
    const QRegion region = BuildWindowRegion(13, W, H);
    // Up and not hovered the look is all face; down, both the outline and the
    // fill differ from it.
    const QRgb face = render(13, 0, {}, size).pixel(0, 0);
    const QImage down = render(13, 2, {}, size);
    QStringList wrong;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool kept = region.contains(QPoint(x, y));
            // A kept pixel must differ from the face in the down render, and a cut one must equal
            // it.
            if (kept != (down.pixel(x, y) != face))
                wrong << QString("(%1,%2) %3 but %4")
                             .arg(x)
                             .arg(y)
                             .arg(kept ? "kept" : "cut", kept ? "not drawn" : "drawn");
            // Mirroring x to W − 1 − x and y to H − 1 − y must give the same answer, including for
            // odd sizes such as 31 × 9.
            if (kept != region.contains(QPoint(W - 1 - x, y)) ||
                kept != region.contains(QPoint(x, H - 1 - y)))
                wrong << QString("(%1,%2) has no mirror image").arg(x).arg(y);
        }
    }
    // Only the first eight mismatches are printed, so a wholly wrong region still gives a short
    // message.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 8).join(QStringLiteral("; "))));
    // The widest row and the tallest column reach the box's edges.
    QVERIFY(region.contains(QPoint(0, H / 2)) && region.contains(QPoint(W - 1, H / 2)));
    QVERIFY(region.contains(QPoint(W / 2, 0)) && region.contains(QPoint(W / 2, H - 1)));
}

// ---- caption ---------------------------------------------------------------------

void TestToneButtonRender::captionMarks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("underline");
    // The underline index counts in the shown text: in "Save && &Load" the doubled mark becomes
    // one '&', so the L lands at index 7.
    QTest::newRow("plain") << "Open"
                           << "Open" << -1;
    QTest::newRow("marked") << "&Open"
                            << "Open" << 0;
    QTest::newRow("literal and marked") << "Save && &Load"
                                        << "Save & Load" << 7;
    // A mark with nothing after it is dropped and underlines nothing.
    QTest::newRow("trailing mark") << "Open&"
                                   << "Open" << -1;
    // A single mark before a blank is removed and underlines that blank, at index 5.
    QTest::newRow("blank marked") << "Fish & Chips"
                                  << "Fish  Chips" << 5;
}

void TestToneButtonRender::captionMarks()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(int, underline);
    const ButtonCaption c(caption, QFont());
    QCOMPARE(c.displayText(), shown);
    QCOMPARE(c.underlineIndex(), underline);
}

void TestToneButtonRender::captionLayout()
{
    const QFont font;
    const QString caption = QStringLiteral("Lookup");
    // The right edge, 1000, sets the width allowed before wrapping; measure writes the caption's
    // size back into the rectangle.
    EdgeRect measured{0, 0, 1000, 0};
    ButtonCaption(caption, font).measure(measured);
    const int tw = measured.width();
    const int th = measured.height();
    QVERIFY(tw > 0 && th > 0);
    const int W = 101, H = 31;
    // The fields, as these tests use them, are caption, font, picture position, picture width and
    // height, whether there is a picture, then button width and height; the second argument is the
    // previous layout.
    const CaptionLayout l = LayoutCaption({caption, font, 0, 0, 0, false, W, H}, {});
    // The caption is centred in the area after a one-pixel margin: with W = 101 and a caption 40
    // wide, left = 1 + (100 − 40) / 2 = 31.
    QCOMPARE(l.captionRect.left, 1 + (W - 1 - tw) / 2);
    QCOMPARE(l.captionRect.top, 1 + (H - 1 - th) / 2);
    QCOMPARE(l.captionWidth, tw);
    QCOMPARE(l.captionHeight, th);
    // The down rectangle is the up one moved one pixel right and down, the same shift captionModes
    // checks on pixels.
    QCOMPARE(l.captionDownRect, l.captionRect.moved(1, 1));

    // Room is left for a picture on the right; an unknown position keeps
    // the previous measuring rectangle and does not move the caption.
    const CaptionLayout right = LayoutCaption({caption, font, 1, 20, 16, true, W, H}, {});
    // Position 1 takes the picture width and a 4-pixel gap out of the centring width, then puts
    // the picture 4 pixels right of the caption and centred vertically: (31 − 16) / 2 = 7.
    QCOMPARE(right.captionRect.left, 1 + (W - 1 - tw - 20 - 4) / 2);
    QCOMPARE(right.pictureLeft, right.captionRect.right + 4);
    QCOMPARE(right.pictureTop, (H - 16) / 2);
    // Position 9 is not a known position; with l passed as the previous layout, the caption's left
    // and top equal l's down rectangle.
    const CaptionLayout odd = LayoutCaption({caption, font, 9, 20, 16, true, W, H}, l);
    QCOMPARE(odd.captionRect.left, l.captionDownRect.left);
    QCOMPARE(odd.captionRect.top, l.captionDownRect.top);
}

void TestToneButtonRender::captionWraps()
{
    const QFont font;
    EdgeRect one{0, 0, 1000, 0};
    ButtonCaption(QStringLiteral("alpha"), font).measure(one);
    // Too wide for the button: broken at the blank into two lines.
    EdgeRect two{0, 0, one.width() + 4, 0};
    ButtonCaption(QStringLiteral("alpha alpha"), font).measure(two);
    QCOMPARE(two.height(), 2 * one.height());
    QCOMPARE(two.width(), one.width());
    // A single word wider than the button is not broken; it widens.
    EdgeRect narrow{0, 0, 5, 0};
    ButtonCaption(QStringLiteral("alpha"), font).measure(narrow);
    QCOMPARE(narrow.height(), one.height());
    QCOMPARE(narrow.width(), one.width());
}

void TestToneButtonRender::captionModes()
{
    const QSize size(80, 24);
    const QString text = QStringLiteral("Hi");
    const QRgb black = rgb(0, 0, 0);
    // The down look moves the caption one pixel right and down.
    auto shifted = [](const QSet<QPair<int, int>> &set) {
        QSet<QPair<int, int>> out;
        for (const auto &p : set)
            out.insert({p.first + 1, p.second + 1});
        return out;
    };
    // Look 2 draws its caption in black; this up caption is the reference shape for the later
    // checks.
    const auto up = pixelsOf(render(2, 0, {}, size, text), black);
    QVERIFY(!up.isEmpty());
    QCOMPARE(pixelsOf(render(2, 2, {}, size, text), black), shifted(up));

    // Engraved: a highlight copy one pixel right and down under the shadow one.
    const QImage engraved = render(7, 0, {false, false, false, false}, size, text);
    const auto shadowPx = pixelsOf(engraved, rgb(172, 168, 153));
    const auto lightPx = pixelsOf(engraved, rgb(255, 255, 255));
    QVERIFY(!shadowPx.isEmpty());
    for (const auto &p : shadowPx) {
        // Pixels on the image border are skipped, because the bevel there also uses the shadow
        // colour.
        if (p.first == 0 || p.second == 0 || p.first == size.width() - 1 ||
            p.second == size.height() - 1)
            continue; // the bevel
        const QPair<int, int> below{p.first + 1, p.second + 1};
        QVERIFY(lightPx.contains(below) || shadowPx.contains(below));
    }
    // The engraved caption uses no black, so no pixel shows the enabled text colour.
    QCOMPARE(pixelsOf(engraved, black).size(), 0);
    // Flat disabled caption in the shadow colour only.
    const QImage flat = render(9, 0, {false, false, false, false}, size, text);
    // The disabled caption has the same pixel count as the black up caption: one copy in the
    // shadow colour and no highlight copy.
    QCOMPARE(pixelsOf(flat, rgb(172, 168, 153)).size(), up.size());
    // Look 14 pressed: shadow-dark copy below, highlight caption on top.
    const QImage down14 = render(14, 2, {}, size, text);
    // *up.begin() is any one pixel of the up caption; the pressed look 14 shows white there.
    QCOMPARE(pixelsOf(down14, rgb(255, 255, 255)).contains(*up.begin()), true);
    // (122, 118, 103) is the shadow 50 darker, the same colour as look 14's up panel outline.
    QVERIFY(!pixelsOf(down14, rgb(122, 118, 103)).isEmpty());
    // Look 14 as default draws its caption bold: more ink than plain.
    QVERIFY(pixelsOf(render(14, 0, {false, false, true}, size, text), black).size() > up.size());
}

void TestToneButtonRender::captionEffects_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("darker");
    QTest::addColumn<bool>("lighter");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("raised") << 1 << true << true;
    QTest::newRow("sunken") << 2 << true << true;
    QTest::newRow("shadow") << 3 << true << false;
    QTest::newRow("above 3 as shadow") << 7 << true << false;
}

void TestToneButtonRender::captionEffects()
{
    QFETCH(int, effect);
    QFETCH(bool, darker);
    QFETCH(bool, lighter);
    ToneButton b;
    b.setButtonType(8); // no frame to mix with the copies
    b.setCaption(QStringLiteral("Hi"));
    b.setSpecialEffect(effect);
    b.resize(80, 24);
    const QImage img = b.previewImage(0, false, false);
    // The copies are found by exact colour: the face adjusted by −40 and by +40, without tone
    // mode.
    const QRgb dark = toQRgb(AdjustColor(value(236, 233, 216), -40, false));
    const QRgb bright = toQRgb(AdjustColor(value(236, 233, 216), 40, false));
    const auto darkPx = pixelsOf(img, dark);
    const auto brightPx = pixelsOf(img, bright);
    QCOMPARE(!darkPx.isEmpty(), darker);
    QCOMPARE(!brightPx.isEmpty(), lighter);
    // Only raised and sunken draw both copies, so only they have an order to check.
    if (effect == 1 || effect == 2) {
        // Raised puts the dark copy below-right, sunken above-left.
        auto lowest = [](const QSet<QPair<int, int>> &s) {
            // Returns the largest y in a set, or 0 for an empty one; the checks above have already
            // shown these sets are non-empty.
            int m = 0;
            for (const auto &p : s)
                m = qMax(m, p.second);
            return m;
        };
        // The lowest dark row may lie below the lowest light row only for effect 1; for effect 2
        // it must not.
        QCOMPARE(lowest(darkPx) > lowest(brightPx), effect == 1);
    }
}

// ---- pictures --------------------------------------------------------------------

void TestToneButtonRender::blit_data()
{
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<bool>("useMask");
    QTest::addColumn<qint32>("tint");
    QTest::addColumn<bool>("threshold");
    QTest::addColumn<bool>("greyscale");
    QTest::addColumn<bool>("blend");
    QTest::addColumn<QRgb>("expected");
    // Every picture is a 2 × 2 block of one colour, so a row needs only its input colour and the
    // expected result.
    const QRgb dest = rgb(30, 60, 90);
    const QRgb mask = rgb(192, 192, 192);
    const qint32 tint = value(1, 2, 3);
    QTest::newRow("copied") << rgb(10, 20, 30) << true << -1 << false << false << false
                            << rgb(10, 20, 30);
    // With useMaskColor on, a pixel equal to maskRgb is skipped and the destination shows through;
    // with it off, the grey is drawn like any other colour.
    QTest::newRow("mask skipped") << mask << true << -1 << false << false << false << dest;
    QTest::newRow("mask drawn") << mask << false << -1 << false << false << false << mask;
    // The mask is still honoured when a tint or greyscale is on.
    QTest::newRow("mask skipped in silhouette")
        << mask << true << tint << false << false << false << dest;
    QTest::newRow("mask skipped in grey") << mask << true << -1 << false << true << false << dest;
    // A tint replaces the colour of each drawn pixel, so even near-white becomes (1, 2, 3) when
    // threshold is off.
    QTest::newRow("silhouette") << rgb(250, 250, 250) << true << tint << false << false << false
                                << rgb(1, 2, 3);
    // With threshold on, only pixels whose channel sum is at most 384 take the tint: 128 × 3 = 384
    // does, and 129 + 128 + 128 = 385 is skipped.
    QTest::newRow("384 counts as dark")
        << rgb(128, 128, 128) << true << tint << true << false << false << rgb(1, 2, 3);
    QTest::newRow("385 is light") << rgb(129, 128, 128) << true << tint << true << false << false
                                  << dest;
    // Greyscale gives the same value on all three channels; (200, 100, 50) becomes 124 and (5, 0,
    // 0) becomes 2.
    QTest::newRow("grey halves to even")
        << rgb(200, 100, 50) << true << -1 << false << true << false << rgb(124, 124, 124);
    QTest::newRow("grey red third")
        << rgb(5, 0, 0) << true << -1 << false << true << false << rgb(2, 2, 2);
    // The expected blend matches two thirds picture and one third destination: 90 × 2/3 + 30/3 =
    // 70, 0 + 60/3 = 20, and 255 × 2/3 + 90/3 = 200.
    QTest::newRow("blend") << rgb(90, 0, 255) << true << -1 << false << false << true
                           << rgb(70, 20, 200);
}

void TestToneButtonRender::blit()
{
    QFETCH(QRgb, pixel);
    QFETCH(bool, useMask);
    QFETCH(qint32, tint);
    QFETCH(bool, threshold);
    QFETCH(bool, greyscale);
    QFETCH(bool, blend);
    QFETCH(QRgb, expected);
    QImage dest = blank(4, 4, rgb(30, 60, 90));
    QImage pic = blank(2, 2, pixel);
    ButtonCanvas::BlitOptions o;
    o.maskRgb = value(192, 192, 192);
    o.useMaskColor = useMask;
    o.tint = tint;
    o.threshold = threshold;
    o.greyscale = greyscale;
    o.blend = blend;
    // A 2 × 2 blit at (1, 1) covers (1, 1) to (2, 2), and the corner checks at (0, 0) and (3, 3)
    // show nothing spills outside.
    ButtonCanvas(dest).BlitPicture(1, 1, 2, 2, ButtonPicture::fromBitmap(pic), o);
    QCOMPARE(QColor(dest.pixel(1, 1)), QColor(expected));
    QCOMPARE(QColor(dest.pixel(2, 2)), QColor(expected));
    QCOMPARE(dest.pixel(0, 0), rgb(30, 60, 90));
    QCOMPARE(dest.pixel(3, 3), rgb(30, 60, 90));
}

void TestToneButtonRender::iconMaskColour()
{
    // An icon's transparent parts take the mask colour first, so they drop
    // out with the mask in use and show in that colour without it.
    QImage icon(2, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(1, 0, qRgba(200, 0, 0, 255));
    ButtonCanvas::BlitOptions o;
    o.maskRgb = value(0, 255, 0);
    QImage dest = blank(2, 1, rgb(1, 1, 1));
    // Width and height are −1 here, and both pixels of the 2 × 1 icon are handled in the checks
    // that follow.
    ButtonCanvas(dest).BlitPicture(0, 0, -1, -1, ButtonPicture::fromIcon(icon), o);
    // The transparent pixel took the green mask colour and was then skipped, which leaves the (1,
    // 1, 1) fill.
    QCOMPARE(dest.pixel(0, 0), rgb(1, 1, 1));
    QCOMPARE(dest.pixel(1, 0), rgb(200, 0, 0));
    o.useMaskColor = false;
    ButtonCanvas(dest).BlitPicture(0, 0, -1, -1, ButtonPicture::fromIcon(icon), o);
    // With the mask off, the same transparent pixel shows as pure green.
    QCOMPARE(dest.pixel(0, 0), rgb(0, 255, 0));
}

void TestToneButtonRender::pictureLayout_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("expected"); // -1 marks "relative to the caption"
    // Position 0 puts the picture left of the caption, with x worked out from the caption's left
    // below and y centring 16 in 30: (30 − 16) / 2 = 7.
    QTest::newRow("left") << 0 << "Go" << QPoint(-1, (30 - 16) / 2);
    // Position 4 centres the picture on the button: (90 − 16) / 2 = 37.
    QTest::newRow("centre") << 4 << "Go" << QPoint((90 - 16) / 2, (30 - 16) / 2);
    // A caption made only of blanks counts as empty, so the picture centres even at position 0;
    // the next row shows that a line break does not count as a blank.
    QTest::newRow("blank caption centres") << 0 << "  " << QPoint((90 - 16) / 2, (30 - 16) / 2);
    QTest::newRow("line break is no blank") << 0 << "\n" << QPoint(-1, (30 - 16) / 2);
}

void TestToneButtonRender::pictureLayout()
{
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QPoint, expected);
    const CaptionLayout l = LayoutCaption({caption, QFont(), position, 16, 16, true, 90, 30}, {});
    if (expected.x() < 0)
        expected.setX(l.captionRect.left - 16 - 4);
    QCOMPARE(QPoint(l.pictureLeft, l.pictureTop), expected);
    // Without a picture the picture's place is not touched.
    const CaptionLayout none = LayoutCaption({caption, QFont(), position, 0, 0, false, 90, 30}, {});
    // Without a picture both fields stay zero.
    QCOMPARE(QPoint(none.pictureLeft, none.pictureTop), QPoint(0, 0));
}

void TestToneButtonRender::pictureStates()
{
    // A 4 x 4 picture: dark (sum <= 384) on the left half, light on the right.
    QImage pic = blank(4, 4, rgb(250, 200, 150));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            pic.setPixel(x, y, rgb(100, 50, 20));
    const ButtonPicture picture = ButtonPicture::fromBitmap(pic);
    // Returns a raw pointer that each block owns through unique_ptr, so every button is deleted at
    // the end of its block.
    const auto make = [&picture](int type, bool enabled) {
        auto *b = new ToneButton;
        b->setButtonType(type);
        // Position 4 centres the 4 × 4 picture: (40 − 4) / 2 = 18 and (20 − 4) / 2 = 8.
        b->setPicturePosition(4);
        b->setPictureNormal(picture);
        b->setEnabled(enabled);
        b->resize(40, 20); // the picture lies at (18, 8)
        return b;
    };
    {
        // Look 10 draws no frame, so every sampled pixel is either picture or plain face.
        std::unique_ptr<ToneButton> b(make(10, true));
        const QImage up = b->previewImage(0, false, false);
        QCOMPARE(up.pixel(18, 8), rgb(100, 50, 20));
        QCOMPARE(up.pixel(21, 11), rgb(250, 200, 150));
        // (17, 8) is just left of the picture and stays face.
        QCOMPARE(up.pixel(17, 8), rgb(236, 233, 216));
        // Pressed, it moves one pixel right and down.
        QCOMPARE(b->previewImage(2, false, false).pixel(19, 9), rgb(100, 50, 20));
        QCOMPARE(b->previewImage(2, false, false).pixel(18, 8), rgb(236, 233, 216));
        b->setUseGreyscale(true);
        // Greyscale turns the dark (100, 50, 20) into 62 on every channel.
        QCOMPARE(b->previewImage(0, false, false).pixel(18, 8), rgb(62, 62, 62));
    }
    {
        // Disabled look 3: grey, one pixel right and down.
        std::unique_ptr<ToneButton> b(make(3, false));
        const QImage img = b->previewImage(0, false, false);
        QCOMPARE(img.pixel(19, 9), rgb(62, 62, 62));
        // The light (250, 200, 150) becomes 210 in grey and lands at (22, 12), the shifted
        // bottom-right corner.
        QCOMPARE(img.pixel(22, 12), rgb(210, 210, 210));
    }
    {
        // Other disabled looks: highlight copy below-right, shadow of the
        // dark pixels on top; light pixels leave the face.
        std::unique_ptr<ToneButton> b(make(10, false));
        const QImage img = b->previewImage(0, false, false);
        // (18, 8) and (19, 9) are dark pixels drawn in shadow on top; (20, 9) is under no dark
        // pixel, so the highlight copy of (19, 8) shows white; (21, 9) stays face, because light
        // pixels leave nothing.
        QCOMPARE(img.pixel(18, 8), rgb(172, 168, 153));
        QCOMPARE(img.pixel(19, 9), rgb(172, 168, 153));
        QCOMPARE(img.pixel(20, 9), rgb(255, 255, 255));
        QCOMPARE(img.pixel(21, 9), rgb(236, 233, 216));
    }
    {
        // Look 6 disabled: the dark pixels as one shadow silhouette.
        std::unique_ptr<ToneButton> b(make(6, false));
        const QImage img = b->previewImage(0, false, false);
        QCOMPARE(img.pixel(18, 8), rgb(172, 168, 153));
        // Look 6 has no highlight copy, so (20, 9) stays face where look 10 showed white.
        QCOMPARE(img.pixel(20, 9), rgb(236, 233, 216));
    }
    {
        // A hover picture alone is never drawn; with a normal one it
        // replaces it under the pointer.
        std::unique_ptr<ToneButton> b(make(10, true));
        // With only the hover picture set, a hovered render shows face where the picture would be.
        b->setPictureNormal({});
        b->setPictureOver(ButtonPicture::fromBitmap(blank(4, 4, rgb(9, 9, 9))));
        QCOMPARE(b->previewImage(0, true, false).pixel(19, 9), rgb(236, 233, 216));
        b->setPictureNormal(picture);
        // With both pictures set, the hovered render shows the hover picture and the unhovered one
        // shows the normal picture.
        QCOMPARE(b->previewImage(0, true, false).pixel(18, 8), rgb(9, 9, 9));
        QCOMPARE(b->previewImage(0, false, false).pixel(18, 8), rgb(100, 50, 20));
    }
    {
        // Look 9 under the pointer: a shadow copy below-right, the picture
        // lifted up-left.
        std::unique_ptr<ToneButton> b(make(9, true));
        const QImage img = b->previewImage(0, true, false);
        // Lifted one pixel up and left, the picture's dark top-left pixel lands at (17, 7).
        QCOMPARE(img.pixel(17, 7), rgb(100, 50, 20));
        // (21, 11) lies past the lifted picture's last pixel (20, 10), so only the shadow copy at
        // the picture's usual place reaches it, in the shadow colour even though the picture pixel
        // there is light.
        QCOMPARE(img.pixel(21, 11), rgb(172, 168, 153));
    }
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots in the
// order they are declared.
QTEST_MAIN(TestToneButtonRender)
#include "tst_tonebutton_render.moc"
