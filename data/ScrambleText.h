// The reversible scrambling of stored explanation and radical texts.
#pragma once

#include <QString>
#include <cstdint>

// Key pairs: whatever data.db the program is given must have been scrambled
// with exactly these bytes, so they never change once content has shipped.
inline constexpr std::uint8_t kExplanationKeyLow = 0x5a;
inline constexpr std::uint8_t kExplanationKeyHigh = 0x3c;
inline constexpr std::uint8_t kRadicalKeyLow = 0x27;
inline constexpr std::uint8_t kRadicalKeyHigh = 0x71;

// XORs the low and the high byte of every UTF-16 unit with the two keys.
// Its own inverse; works on any length and keeps zeros and surrogates as units.
QString ScrambleText(const QString &text, std::uint8_t keyLow, std::uint8_t keyHigh);

inline QString ScrambleExplanation(const QString &text)
{
    return ScrambleText(text, kExplanationKeyLow, kExplanationKeyHigh);
}

inline QString ScrambleRadical(const QString &text)
{
    return ScrambleText(text, kRadicalKeyLow, kRadicalKeyHigh);
}
