// The readings of a character as its entries give them: an entry text starts
// with the character and its reading ("工 gōng …"), one entry per reading.
#pragma once

#include <QString>
#include <QStringList>

// The tone-marked readings that the entry texts of `character` begin with,
// each once, in the order of the texts. A text that does not begin with the
// character and a pinyin syllable (an entry written by hand) gives none.
QStringList CharacterReadings(const QString &character, const QStringList &entryTexts);
