// The Jet LIKE pattern rules, used by the word and idiom counts:
//   *        any run of characters (also none)
//   ?        any one character
//   #        any one digit 0-9
//   [abc]    one character of the list; [a-z] ranges; [!...] negates
//   [*] [?] [#] [[]   the character itself
// Letters compare without regard to case. A "[" without its "]" stands for
// itself, so that no typed text makes a pattern invalid. Characters are UTF-16
// units.
#pragma once

#include <QChar>
#include <QStringView>

#include <sqlite3.h>

// The case folding the pattern rules and the search index share.
inline char16_t FoldCase(char16_t unit)
{
    return QChar(unit).toCaseFolded().unicode();
}

bool JetLike(QStringView text, QStringView pattern);

// True when `text` holds a character with a meaning in a pattern (* ? # [).
// A "]" without its "[" stands for itself.
bool HasJetPatternCharacters(QStringView text);

// Registers jet_like(text, pattern) on the connection: 1 on a match, 0 if
// not, NULL when either argument is NULL.
bool RegisterJetLike(sqlite3 *db);
