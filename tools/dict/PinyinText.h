// Pinyin syllables as the dictionary files and orders them.
#pragma once

#include <QString>
#include <optional>

// A syllable split into its letters and its tone. The letters follow the
// spelling of the pinyin index: lowercase ASCII, ü written "v" after l and n
// ("lv", "nv") but "u" before e ("lue", "nue") and after j, q, x, y.
struct PinyinSyllable {
    QString letters;
    int tone = 5; // 1 to 4, 5 for the neutral tone

    bool operator==(const PinyinSyllable &) const = default;
};

// Parses one syllable written with tone marks ("zhōng", "lüè", "ńg", "ê̄").
// No result for anything that is not a syllable of one to six letters.
std::optional<PinyinSyllable> ParsePinyinSyllable(const QString &marked);

// One syllable of numbered pinyin as CC-CEDICT writes it ("zhong1", "lu:4",
// "Bei3", "r5") with its tone mark instead ("zhōng", "lǜ", "Běi", "r"); the
// case of the letters is kept. No result for anything else ("xx5", "A").
std::optional<QString> MarkedFromNumbered(const QString &numbered);
