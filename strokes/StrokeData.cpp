/*
 * Parses the stroke files. Each is a JSON object whose outlines are space-separated SVG path
 * tokens and whose medians are lists of [x, y] pairs, with every point flipped from the y-up grid
 * into the y-down box. LoadCharacterStrokes checks the character, reads <character>.json and
 * passes the bytes to ReadStrokeFile. That function parses each outline with ParseStrokeOutline
 * and stops at the first bad stroke, with the reason in *error.
 */
#include "strokes/StrokeData.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// The stroke files' grid has y up with the top of the character at 900.
constexpr qreal kTop = 900;

QPointF Flipped(qreal x, qreal y)
{
    // A point at y 900 maps to 0 and one at y -124 maps to 1024, so the grid fills the box.
    return {x, kTop - y};
}

} // namespace

std::optional<QPainterPath> ParseStrokeOutline(QStringView svgPath)
{
    // Tokens must be separated by spaces; a command joined to its number, as in "M100", matches no
    // command and fails the parse.
    const QList<QStringView> tokens = svgPath.split(u' ', Qt::SkipEmptyParts);
    qsizetype at = 0;
    const auto points = [&](int count, QPointF *out) {
        for (int i = 0; i < count; ++i) {
            // When too few numbers are left, the lambda returns false and the final else rejects
            // the whole path.
            if (at + 2 > tokens.size())
                return false;
            bool okX = false;
            bool okY = false;
            const qreal x = tokens[at].toDouble(&okX);
            const qreal y = tokens[at + 1].toDouble(&okY);
            if (!okX || !okY)
                return false;
            out[i] = Flipped(x, y);
            at += 2;
        }
        return true;
    };
    QPainterPath path;
    QPointF p[3];
    while (at < tokens.size()) {
        const QStringView command = tokens[at++];
        // Z takes no numbers; any other token in command position, a stray number included, ends
        // the parse with no result.
        if (command == u"M" && points(1, p))
            path.moveTo(p[0]);
        else if (command == u"L" && points(1, p))
            path.lineTo(p[0]);
        else if (command == u"Q" && points(2, p))
            path.quadTo(p[0], p[1]);
        else if (command == u"C" && points(3, p))
            path.cubicTo(p[0], p[1], p[2]);
        else if (command == u"Z")
            path.closeSubpath();
        else
            return std::nullopt;
    }
    // An empty or blank string yields no elements and so no result.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QList<Stroke>> ReadStrokeFile(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // *error is written on every failure, so callers must pass a non-null pointer.
    if (document.isNull()) {
        *error = parseError.errorString();
        return std::nullopt;
    }
    const QJsonArray outlines = document.object().value(QLatin1String("strokes")).toArray();
    const QJsonArray medians = document.object().value(QLatin1String("medians")).toArray();
    // A missing key becomes an empty array, so a file lacking "strokes" is refused here as well.
    if (outlines.isEmpty() || outlines.size() != medians.size()) {
        *error =
            QStringLiteral("%1 outlines and %2 medians").arg(outlines.size()).arg(medians.size());
        return std::nullopt;
    }
    QList<Stroke> strokes;
    for (qsizetype i = 0; i < outlines.size(); ++i) {
        Stroke stroke;
        const auto outline = ParseStrokeOutline(outlines[i].toString());
        if (!outline) {
            *error = QStringLiteral("stroke %1: not an outline").arg(i + 1);
            return std::nullopt;
        }
        stroke.outline = *outline;
        for (const QJsonValue point : medians[i].toArray()) {
            const QJsonArray xy = point.toArray();
            // isDouble holds for any JSON number, whole numbers included.
            if (xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble()) {
                *error = QStringLiteral("stroke %1: not a median").arg(i + 1);
                return std::nullopt;
            }
            stroke.median << Flipped(xy[0].toDouble(), xy[1].toDouble());
        }
        if (stroke.median.isEmpty()) {
            *error = QStringLiteral("stroke %1: no median").arg(i + 1);
            return std::nullopt;
        }
        strokes << stroke;
    }
    return strokes;
}

std::optional<QList<Stroke>> LoadCharacterStrokes(const QString &directory,
                                                  const QString &character, QString *error)
{
    const QList<uint> codePoints = character.toUcs4();
    // Letters, and the radicals and strokes that are drawn as well (symbols):
    // never a dot, a slash or a blank, so the name stays inside the folder.
    if (codePoints.size() != 1 ||
        !(QChar::isLetter(char32_t(codePoints[0])) ||
          QChar::category(char32_t(codePoints[0])) == QChar::Symbol_Other)) {
        *error = QStringLiteral("not a character: %1").arg(character);
        return std::nullopt;
    }
    QFile file(QDir(directory).filePath(character + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return ReadStrokeFile(file.readAll(), error);
}
