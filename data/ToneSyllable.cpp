#include "data/ToneSyllable.h"

std::optional<ToneSyllable> ParseToneMarkedSyllable(QStringView marked)
{
    // The canonical decomposition parts every tone mark, the dots of ü and
    // the hat of ê from their letter, however the source composed them.
    const QString text = marked.trimmed().toString().normalized(QString::NormalizationForm_D);
    ToneSyllable syllable;
    int toneMarks = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.toLower().unicode();
        if (c >= u'a' && c <= u'z') {
            syllable.letters += QChar(c);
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
            if (!syllable.letters.endsWith(u'u'))
                return std::nullopt;
            syllable.letters.back() = QChar(u'v');
            break;
        case 0x0302: // ê is filed as e
            if (!syllable.letters.endsWith(u'e'))
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
    }
    if (toneMarks > 1 || syllable.letters.isEmpty() || syllable.letters.size() > 6)
        return std::nullopt;
    return syllable;
}
