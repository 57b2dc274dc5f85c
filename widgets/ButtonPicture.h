// A picture a button can carry: a bitmap, drawn pixel for pixel, or an icon,
// drawn over the mask colour so that its transparent parts take that colour.
// Sizes are kept in HiMetric units (0.01 mm) like the pictures of a window
// design, and turned into pixels when the button measures them.
#pragma once

#include <QImage>
#include <QMetaType>

class ButtonPicture
{
public:
    enum class Kind { None, Bitmap, Icon };

    ButtonPicture() = default;
    static ButtonPicture fromBitmap(const QImage &image);
    static ButtonPicture fromIcon(const QImage &image);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::None; }
    const QImage &image() const { return m_image; }
    // Size in HiMetric units at 96 pixels per inch.
    int himetricWidth() const { return m_himetricWidth; }
    int himetricHeight() const { return m_himetricHeight; }

    bool operator==(const ButtonPicture &other) const;

    static int pixelsToHimetric(int pixels);
    static int himetricToPixels(int himetric);

private:
    ButtonPicture(Kind kind, const QImage &image);

    Kind m_kind = Kind::None;
    QImage m_image;
    int m_himetricWidth = 0;
    int m_himetricHeight = 0;
};

Q_DECLARE_METATYPE(ButtonPicture)
