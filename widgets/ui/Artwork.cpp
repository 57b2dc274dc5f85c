/*
 * Draws each of the program's pictures fresh on every call into a transparent image sized by the
 * caller, then hands it back as a pixmap, cursor, image or icon. The title strip and its minimise
 * and close pictures share one backdrop gradient measured in strip rows. Pictures painted apart
 * therefore line up with the strip when placed at their offset. DrawSeal is the common mark: the
 * title strip, badge, icon and splash each give it a box scaled to their own size, and its radius,
 * border and lettering follow that box.
 */
#include "widgets/ui/Artwork.h"

#include "widgets/ui/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{

// The title strip's blue, top to bottom; the pictures on it repeat it.
const QColor kTitleTop(74, 134, 200);
const QColor kTitleBottom(38, 86, 150);
const QColor kSealRed(200, 52, 38);
const QColor kSealDark(150, 30, 22);
const QColor kGold(232, 196, 112);

// Every picture starts fully transparent, so pixels the painter leaves untouched stay see-through,
// such as the badge's rounded corners or the cursor's outside.
QImage NewImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The title strip's gradient over a picture placed `top` pixels down the strip.
void FillTitleBackdrop(QPainter &painter, QSize size, int top)
{
    constexpr int kStripHeight = 28;
    // The gradient spans strip rows 0 to 28, shifted up by top into the picture's own coordinates.
    // For a picture placed 6 pixels down it runs from y = -6 to 22, so the picture's row 0 gets
    // strip row 6's colour. Rows past the end keep kTitleBottom through the gradient's default pad
    // spread.
    QLinearGradient gradient(0, -top, 0, kStripHeight - top);
    gradient.setColorAt(0, kTitleTop);
    gradient.setColorAt(1, kTitleBottom);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

// A red square seal holding one character in white: the program's mark.
void DrawSeal(QPainter &painter, const QRectF &box, const QString &character)
{
    // Corners round at 18% of the width, so the 100-pixel splash seal gets a radius of 18.
    const qreal radius = box.width() * 0.18;
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, kSealRed);
    fill.setColorAt(1, kSealDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
    const qreal inset = box.width() * 0.08;
    // Only seals at least 24 pixels wide get the inner gold border. Its pen is width/48 but never
    // under 1: about 2.1 for the splash seal, and 1 for a 32-pixel icon.
    if (box.width() >= 24) {
        painter.setPen(QPen(kGold, qMax<qreal>(1.0, box.width() / 48)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius * 0.6,
                                radius * 0.6);
    }
    QFont font = DesignFont(QStringLiteral("宋体"), 10);
    // The character's pixel size is 62% of the box height, and it overrides the 10 points given
    // above. There is a floor of 6: the 16-pixel icon's 14.72-pixel box gives int(9.13) = 9.
    font.setPixelSize(qMax(6, int(box.height() * 0.62)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, character);
}

} // namespace

QPixmap TitleStripPicture(QSize size)
{
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Offset 0, since the strip itself is where the gradient's rows are measured from.
    FillTitleBackdrop(painter, size, 0);
    painter.setPen(QColor(255, 255, 255, 70));
    painter.drawLine(0, 0, size.width(), 0);
    // The seal is the strip height less 8, set 4 down, leaving 4 pixels above and below. On a
    // 28-pixel strip that makes a 20-pixel seal, which is too small for the gold border.
    const int seal = size.height() - 8;
    DrawSeal(painter, QRectF(22, 4, seal, seal), QStringLiteral("字"));
    QFont font = DesignFont(QStringLiteral("黑体"), 10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(22 + seal + 8, 0, size.width() / 2, size.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Teslivo(电子版)"));
    return QPixmap::fromImage(image);
}

QPixmap ToolbarStripPicture(QSize size)
{
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient over the strip's full height, with a one-pixel darker line on the bottom
    // row below it as a separator.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(250, 252, 255));
    gradient.setColorAt(1, QColor(214, 228, 245));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(157, 180, 211));
    painter.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
    return QPixmap::fromImage(image);
}

QPixmap MinimisePicture(QSize size, int top)
{
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillTitleBackdrop(painter, size, top);
    // The 1.5 inset keeps the one-pixel outline and the rounded face inside the picture's edges.
    const QRectF face = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawRoundedRect(face, 4, 4);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The dash sits 30% of the face height above its bottom and spans the middle 44% of its width,
    // with 28% margins on each side.
    const qreal y = face.bottom() - face.height() * 0.3;
    painter.drawLine(QPointF(face.left() + face.width() * 0.28, y),
                     QPointF(face.right() - face.width() * 0.28, y));
    return QPixmap::fromImage(image);
}

QPixmap ClosePicture(QSize size, int top)
{
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillTitleBackdrop(painter, size, top);
    const QRectF face = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(kSealRed);
    painter.drawRoundedRect(face, 4, 4);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Insetting 30% on every side leaves the middle 40% of the face, and the two strokes join its
    // opposite corners.
    const QRectF cross = face.adjusted(face.width() * 0.3, face.height() * 0.3, -face.width() * 0.3,
                                       -face.height() * 0.3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return QPixmap::fromImage(image);
}

QPixmap BadgePicture(QSize size)
{
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres so it stays sharp.
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Unlike the minimise and close pictures, the badge takes the title colours over its own
    // height rather than matching a strip offset.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, kTitleTop);
    gradient.setColorAt(1, kTitleBottom);
    painter.setPen(QPen(kTitleBottom.darker(120), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(box, 4, 4);
    // The seal is the height less 6, at (3, 3), with 3 pixels clear above and below. The text is
    // centred in what lies right of it plus 4.
    const qreal seal = size.height() - 6;
    DrawSeal(painter, QRectF(3, 3, seal, seal), QStringLiteral("字"));
    QFont font = DesignFont(QStringLiteral("黑体"), 8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(seal + 4, 0, 0, 0), Qt::AlignCenter, QStringLiteral("Teslivo"));
    return QPixmap::fromImage(image);
}

QCursor LinkCursor()
{
    // A pointing hand, fingertip at the hot spot.
    QImage image = NewImage(QSize(32, 32));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(6.5, 1.5, 4, 13), 2, 2);       // index finger
    hand.addRoundedRect(QRectF(10.5, 7.5, 4, 8), 2, 2);       // middle finger
    hand.addRoundedRect(QRectF(14.5, 8.5, 4, 8), 2, 2);       // ring finger
    hand.addRoundedRect(QRectF(18.5, 9.5, 3.5, 8), 1.8, 1.8); // little finger
    hand.addRoundedRect(QRectF(6.5, 12.5, 15.5, 9), 3, 3);    // palm
    QPainterPath thumb;
    thumb.moveTo(7, 17);
    thumb.lineTo(3, 13.5);
    thumb.quadTo(1, 12.5, 2, 15);
    thumb.lineTo(7, 21.5);
    thumb.closeSubpath();
    // Merging the overlapping finger, palm and thumb shapes leaves a single outside contour. The
    // black pen then outlines the hand without lines across the places where the pieces overlap.
    hand = hand.united(thumb).simplified();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(hand);
    // Painting must be finished before the image is turned into the cursor's pixmap.
    painter.end();
    // (8, 1) lies on the index finger's top edge, whose box spans x 6.5 to 10.5 from y 1.5.
    return QCursor(QPixmap::fromImage(image), 8, 1);
}

QImage ProgramIconImage(int size)
{
    QImage image = NewImage(QSize(size, size));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A 4% margin on each side: a 256 icon gets 10.24 pixels, and the seal is about 235.5 wide.
    const qreal margin = size * 0.04;
    DrawSeal(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin),
             QStringLiteral("字"));
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Seven sizes are drawn separately rather than scaled from one, so small icons keep their own
    // font floor and skip the gold border. QIcon picks among them by the size requested.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

QPixmap SplashPicture(QSize size)
{
    QImage image = NewImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(29, 63, 115));
    sky.setColorAt(1, QColor(52, 112, 182));
    painter.fillRect(image.rect(), sky);

    // Faint rings behind the seal, like a stamp pressed many times.
    painter.setPen(QPen(QColor(255, 255, 255, 22), 10));
    painter.setBrush(Qt::NoBrush);
    // Radii 60, 106, … 382 give eight rings. Their centre (80, 95) is the middle of the seal box
    // drawn below, at 30 + 50 and 45 + 50.
    for (int r = 60; r < 420; r += 46)
        painter.drawEllipse(QPointF(80, 95), r, r);

    DrawSeal(painter, QRectF(30, 45, 100, 100), QStringLiteral("字"));

    QFont title = DesignFont(QStringLiteral("黑体"), 10);
    title.setPixelSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The title starts at x 150, right of the seal's edge at 130, and the subtitle and gold rule
    // line up 2 pixels further in.
    painter.drawText(QRect(150, 40, size.width() - 160, 52), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Teslivo"));
    QFont subtitle = DesignFont(QStringLiteral("宋体"), 10);
    subtitle.setPixelSize(20);
    painter.setFont(subtitle);
    painter.drawText(QRect(152, 94, size.width() - 160, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("汉语字典  电子版"));
    painter.setPen(QPen(kGold, 2));
    painter.drawLine(QPointF(152, 136), QPointF(size.width() - 20, 136));

    QFont footer = DesignFont(QStringLiteral("宋体"), 10);
    footer.setPixelSize(14);
    painter.setFont(footer);
    painter.setPen(QColor(255, 255, 255, 200));
    // Both footer lines are placed from the bottom, 52 and 30 pixels up, so they follow the splash
    // height.
    painter.drawText(QRect(0, size.height() - 52, size.width(), 24), Qt::AlignCenter,
                     QStringLiteral("单字 · 词语 · 成语 · 附录"));
    painter.setPen(QColor(255, 255, 255, 130));
    painter.drawText(QRect(0, size.height() - 30, size.width(), 20), Qt::AlignCenter,
                     QStringLiteral("拼音查字  部首查字  五笔字型  区位码"));
    return QPixmap::fromImage(image);
}
