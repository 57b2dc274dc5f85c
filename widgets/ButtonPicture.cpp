/*
 * Builds button pictures from images, converting a bitmap to RGB32 and an icon to ARGB32, and
 * records the size in HiMetric units worked out from the pixel size at 96 pixels per inch. A null
 * image gives an empty picture of kind None with no size.
 */
#include "widgets/ButtonPicture.h"

#include <cmath>

namespace
{
constexpr double kHimetricPerInch = 2540.0;
constexpr double kPixelsPerInch = 96.0;
} // namespace

ButtonPicture::ButtonPicture(Kind kind, const QImage &image)
    : m_kind(image.isNull() ? Kind::None : kind),
      m_image(kind == Kind::Bitmap ? image.convertToFormat(QImage::Format_RGB32)
                                   : image.convertToFormat(QImage::Format_ARGB32)),
      m_himetricWidth(pixelsToHimetric(image.width())),
      m_himetricHeight(pixelsToHimetric(image.height()))
{
    // A null image has its converted copy and its computed sizes dropped here.
    if (m_kind == Kind::None) {
        m_image = QImage();
        m_himetricWidth = m_himetricHeight = 0;
    }
}

ButtonPicture ButtonPicture::fromBitmap(const QImage &image)
{
    return ButtonPicture(Kind::Bitmap, image);
}

ButtonPicture ButtonPicture::fromIcon(const QImage &image)
{
    return ButtonPicture(Kind::Icon, image);
}

bool ButtonPicture::operator==(const ButtonPicture &other) const
{
    return m_kind == other.m_kind && m_image == other.m_image;
}

int ButtonPicture::pixelsToHimetric(int pixels)
{
    // For example, 32 pixels give 32 * 2540 / 96 = 846.67, rounded to 847, and himetricToPixels
    // turns 847 back into 32.01, rounded to 32.
    return static_cast<int>(std::lround(pixels * kHimetricPerInch / kPixelsPerInch));
}

int ButtonPicture::himetricToPixels(int himetric)
{
    return static_cast<int>(std::lround(himetric * kPixelsPerInch / kHimetricPerInch));
}
