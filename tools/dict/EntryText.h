// Texts of the dictionary records: character entries, word and idiom
// explanations, made from the source packages' wording.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The most senses an entry numbers: the sense markers run from ⒈ to ⒙.
inline constexpr int kMaxSenses = 18;

// A short English gloss split into senses at its semicolons (at most kMaxSenses).
QStringList SplitGloss(const QString &gloss);

// "⒈first⒉second…" for up to kMaxSenses senses.
QString NumberedSenses(const QStringList &senses);

// The senses of a word explanation written "1.first \n2.second", without
// their numbers; a text without numbers is one sense.
QStringList WordSenses(const QString &explanation);

// True when the explanation only sends the reader elsewhere ("见“俊哲”。").
bool IsCrossReferenceOnly(const QString &explanation);

// A word's explanation as the word page shows it: one sense as it stands,
// several as numbered lines separated by CR LF.
QString WordExplanationText(const QString &explanation);

// A word's explanation as it follows the word inside a character entry: on
// one line, its senses marked ⑴ ⑵ …, at most maxSenses of them, cut near
// maxLength. Marks that would make the entry layout break the line inside
// the word's explanation (【, ①, ⒈) are replaced by look-alikes it leaves alone.
QString InlineWordExplanation(const QString &explanation, int maxSenses, int maxLength);

struct EntryWord {
    QString word;
    QString explanation; // already inline
};

// One record of the character table: "啊 ā ⒈…⒉…【啊呀】…【…】…".
QString CharacterEntryText(const QString &head, const QString &reading, const QStringList &senses,
                           const QList<EntryWord> &words);
