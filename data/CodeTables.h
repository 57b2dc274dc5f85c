// The four code tables carried in the program (strings 101 to 106) and the
// lookups over them. Each lookup is a forward search over the whole string,
// comparing UTF-16 units exactly; "no result" is nullopt, never the empty text.
#pragma once

#include <QString>

#include <optional>

// The table string of that number (101 to 106), read from the compiled-in
// resource :/tables/<number>.txt (UTF-16LE, no BOM). Any other number, or a
// program built without the tables, gives the empty text.
QString LoadCodeTable(int number);

// Over given strings, so that the rules can be checked on small texts.
// Stroke count (101): the text after the key's first occurrence, skipping one
// unit, up to the next space.
std::optional<QString> StrokeCountIn(const QString &table101, const QString &key);
// Wubi code: the stroke rule on 105, on 106 only when the key is not in 105 at
// all; the code ends before a U+0000.
std::optional<QString> WubiCodeIn(const QString &table105, const QString &table106,
                                  const QString &key);
// Pinyin index: the run of the record whose syllable is exactly `syllable`
// (at the start or after a space, followed by a space), in 102, then in 104.
std::optional<QString> SyllableCharactersIn(const QString &table102, const QString &table104,
                                            const QString &syllable);
// Radical index: the text between the first "○" after radical + "部" and the
// next "●".
std::optional<QString> RadicalCharactersIn(const QString &table103, const QString &radical);

// The same over the compiled-in tables.
std::optional<QString> StrokeCountOf(const QString &key);
std::optional<QString> WubiCodeOf(const QString &key);
std::optional<QString> SyllableCharacters(const QString &syllable);
std::optional<QString> RadicalCharacters(const QString &radical);
