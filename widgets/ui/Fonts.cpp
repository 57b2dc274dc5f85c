/*
 * Maps the windows' design faces to faces found here, and makes fonts by face and point size.
 */
#include "widgets/ui/Fonts.h"

#include <QFontDatabase>

void RegisterFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"));
    // The design's sans face becomes the system's general face family.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

QFont DesignFont(const QString &face, qreal points)
{
    QFont font(face);
    font.setPointSizeF(points);
    return font;
}
