#include "tools/dict/PinyinText.h"

std::optional<PinyinSyllable> ParsePinyinSyllable(const QString &marked)
{
    // Canonical decomposition separates every tone mark (and the dots of ü,
    // the hat of ê) from its letter, whichever way the source composed them.
    const QString text = marked.trimmed().normalized(QString::NormalizationForm_D).toLower();
    PinyinSyllable syllable;
    QString letters;
    int toneMarks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'a' && c <= u'z') {
            letters += QChar(c);
            continue;
        }
        switch (c) {
        case 0x0304:
            syllable.tone = 1;
            ++toneMarks;
            break;
        case 0x0301:
            syllable.tone = 2;
            ++toneMarks;
            break;
        case 0x030C:
            syllable.tone = 3;
            ++toneMarks;
            break;
        case 0x0300:
            syllable.tone = 4;
            ++toneMarks;
            break;
        case 0x0308: // the dots of ü
            if (letters.isEmpty() || letters.back() != u'u')
                return std::nullopt;
            letters.back() = QChar(u'ü');
            break;
        case 0x0302: // ê counts as e
            if (letters.isEmpty() || letters.back() != u'e')
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
    }
    if (toneMarks > 1)
        return std::nullopt;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters.at(i) != u'ü')
            continue;
        const bool afterLOrN = i > 0 && (letters.at(i - 1) == u'l' || letters.at(i - 1) == u'n');
        const bool beforeE = i + 1 < letters.size() && letters.at(i + 1) == u'e';
        letters[i] = QChar(afterLOrN && !beforeE ? u'v' : u'u');
    }
    if (letters.isEmpty() || letters.size() > 6)
        return std::nullopt;
    syllable.letters = letters;
    return syllable;
}
