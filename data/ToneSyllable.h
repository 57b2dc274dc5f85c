// One pinyin syllable as the program files it: its letters and its tone.
// Readings are stored with tone marks ("zhōng", "lǜ"); the toneless search
// index and the recordings of the syllables (zhong1.mp3, lv4.mp3) want
// letters and a tone number.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

struct ToneSyllable {
    // Lowercase ASCII, ü written "v" (lv, lve, nv, nve) as the recordings
    // and the input methods write it.
    QString letters;
    int tone = 5; // 1 to 4, 5 for the neutral tone

    // "zhong1", "lv4", "de5".
    QString numbered() const { return letters + QChar(char16_t(u'0' + tone)); }

    bool operator==(const ToneSyllable &) const = default;
};

// Reads one syllable written with tone marks, in either case and either
// Unicode composition ("zhōng", "Běi", "lüè", "ǹg", "ê̄"). No result for
// anything else: more than one tone mark, a character that is not a letter
// of pinyin, or more than six letters.
std::optional<ToneSyllable> ParseToneMarkedSyllable(QStringView marked);
