// The tables of data.db and their fields, in one place for the program, the
// content builder and the tests. Fields read by ordinal stand where the
// ordinals below say.
#pragma once

#include <QString>

namespace Schema
{

// Character entries: the head character and the scrambled entry text.
inline const QString kCharacters = QStringLiteral("zi");
inline const QString kHeadCharacter = QStringLiteral("hanzi");
inline const QString kEntryText = QStringLiteral("jieshi");

// Words: the word, its pinyin and its scrambled explanation.
inline const QString kWords = QStringLiteral("ci");
inline const QString kWord = QStringLiteral("ciyu");
inline const QString kWordPinyin = QStringLiteral("pinyin");
inline const QString kWordExplanation = QStringLiteral("jieshi");

// Idioms: the idiom and its plain explanation.
inline const QString kIdioms = QStringLiteral("cy");
inline const QString kIdiom = QStringLiteral("name");
inline const QString kIdiomExplanation = QStringLiteral("jieshi");

// Radical data of a character: the radical and the strokes outside it, both
// scrambled with the radical key pair, at ordinals 1 and 2.
inline const QString kRadicals = QStringLiteral("bs");
inline const QString kRadicalCharacter = QStringLiteral("name");
inline constexpr int kRadicalOrdinal = 1;
inline constexpr int kOutsideStrokesOrdinal = 2;

// Creates the four tables in an empty database. Scrambled fields are BLOBs
// holding UTF-16LE units.
inline constexpr char kCreateTables[] = "CREATE TABLE zi(hanzi TEXT, jieshi BLOB);"
                                        "CREATE TABLE ci(ciyu TEXT, pinyin TEXT, jieshi BLOB);"
                                        "CREATE TABLE cy(name TEXT, jieshi TEXT);"
                                        "CREATE TABLE bs(name TEXT, radical BLOB, strokes BLOB);";

} // namespace Schema
