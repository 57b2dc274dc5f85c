// The windows name their fonts by the faces of a Chinese Windows desktop; these
// are mapped once at start to faces that exist here, so every Chinese text
// renders with a CJK face.
#pragma once

#include <QFont>

void RegisterFontSubstitutions();

// The face and size in points (10.5 is common in the windows).
QFont DesignFont(const QString &face, qreal points);
