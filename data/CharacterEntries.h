// The entries of a character: the records of table zi whose head character
// field holds it, in table order, unscrambled. The character lookup, the
// query tool and the benchmark all read a character's entries through this.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DataView;

struct CharacterEntryTexts {
    // The plain text of each record found, in table order; a null QString for
    // a record without a stored text.
    QStringList texts;
};

// Sets `zi` on table zi, refreshes it and gathers the entries of `character`,
// at most `limit` records (0: all). The view is left on the last record
// gathered. nullopt when the table cannot be read, also when a find or a read
// fails after some entries were found; *error and the view's fault() say why.
std::optional<CharacterEntryTexts> CharacterEntries(DataView &zi, const QString &character,
                                                    int limit = 0, QString *error = nullptr);
