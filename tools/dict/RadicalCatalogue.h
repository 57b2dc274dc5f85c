// The radicals of the radical finder's catalogue, in its order, and the
// filing of a character's radical under one of them.
#pragma once

#include <QString>
#include <QStringList>

// The radicals that head sections of the radical index, in catalogue order
// (by stroke count; alternative forms that only refer to another radical
// are left out).
const QStringList &CatalogueRadicals();

// The catalogue radical under which a character with the given radical, as
// a reader writes it (氵, 阝, 車 …), is filed; empty if the catalogue has
// none. kangxiRadical is the character's radical number in the radical-stroke
// index: it tells the left 阝 (170, mound) from the right one (163, city) and
// files characters whose radical the catalogue lacks.
QString CatalogueRadicalFor(const QString &radical, int kangxiRadical,
                            const QString &kangxiRadicalCharacter);
