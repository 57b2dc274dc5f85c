#include "data/CharacterReadings.h"

#include "data/ToneSyllable.h"

QStringList CharacterReadings(const QString &character, const QStringList &entryTexts)
{
    QStringList readings;
    for (const QString &text : entryTexts) {
        QStringView rest = QStringView(text).trimmed();
        if (character.isEmpty() || !rest.startsWith(character))
            continue;
        rest = rest.mid(character.size()).trimmed();
        // The reading runs to the first character that is neither a Latin
        // letter nor a tone mark: a blank, or a sense written right after it.
        qsizetype end = 0;
        while (end < rest.size() &&
               (rest[end].isMark() ||
                (rest[end].isLetter() && rest[end].script() == QChar::Script_Latin)))
            ++end;
        const QString reading = rest.left(end).toString();
        const bool numbered = end < rest.size() && rest[end].isDigit(); // "gong1": not ours
        if (!numbered && ParseToneMarkedSyllable(reading) && !readings.contains(reading))
            readings << reading;
    }
    return readings;
}
