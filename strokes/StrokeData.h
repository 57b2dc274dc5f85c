// The strokes of a character as the stroke files describe them: per stroke
// its outline, an SVG path of M, L, Q, C and Z commands, and its median, the
// line a brush follows from the start of the stroke to its end. Both lie in a
// grid of 1024 units whose y axis points up with the top at 900; here they
// are turned into a box of 1024 units with y pointing down, as painters draw.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <optional>

struct Stroke {
    QPainterPath outline;
    QPolygonF median;
};

// The side of the box the strokes are drawn in.
inline constexpr qreal kStrokeBox = 1024;

// Reads an SVG path of absolute M, L, Q, C and Z commands in the stroke
// files' grid. No result for any other command or a number missing.
std::optional<QPainterPath> ParseStrokeOutline(QStringView svgPath);

// Reads one stroke file: {"strokes": [path, …], "medians": [[[x, y], …], …]}.
// No result, with the reason in *error, for a file not of that form.
std::optional<QList<Stroke>> ReadStrokeFile(const QByteArray &json, QString *error);

// The strokes of `character` from <directory>/<character>.json. No result,
// with the reason, when the character is not a single letter or symbol (so
// that no text names another file) or there is no such file.
std::optional<QList<Stroke>> LoadCharacterStrokes(const QString &directory,
                                                  const QString &character, QString *error);
