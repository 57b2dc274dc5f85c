/*
 * Points the view at the characters table and refreshes it. It then walks the records whose head
 * character field contains the character, using findFirst and findNext, and collects each record's
 * entry text through ScrambleExplanation until the finds run out or the limit is reached.
 */
#include "data/CharacterEntries.h"

#include "data/DataView.h"
#include "data/Schema.h"
#include "data/ScrambleText.h"

std::optional<CharacterEntryTexts> CharacterEntries(DataView &zi, const QString &character,
                                                    int limit, QString *error)
{
    zi.setRecordSource(Schema::kCharacters);
    if (!zi.refresh()) {
        if (error)
            *error = zi.errorText();
        return std::nullopt;
    }
    // A find or read that fails ends the whole answer: the entries gathered
    // up to there would pass for all of them.
    const auto failed = [&]() -> std::optional<CharacterEntryTexts> {
        if (error)
            *error = zi.errorText();
        return std::nullopt;
    };
    CharacterEntryTexts entries;
    for (bool found = zi.findFirst(Schema::kHeadCharacter, character); found;
         found = zi.findNext(Schema::kHeadCharacter, character)) {
        const auto stored = zi.field(Schema::kEntryText);
        if (zi.failed())
            return failed();
        entries.texts << (stored ? ScrambleExplanation(*stored) : QString());
        if (limit > 0 && entries.texts.size() >= limit)
            break;
    }
    // A find that stops for lack of a match leaves failed() false, so only a find that broke off
    // on an error is caught here.
    if (zi.failed())
        return failed();
    return entries;
}
