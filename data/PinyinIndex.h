// Finding words (ci) and idioms (cy) by their reading typed in Latin letters,
// with or without tones: "zhongguo", "zhong guo", "zhong1guo2", "xi'an".
//
// A reading is the word's pinyin field (tone-marked syllables between blanks,
// "zhōng guó"); an idiom is read as the word of the same text. The content
// builder keeps an index of the readings,
//     pinyin_search(tab TEXT, letters TEXT, rid INTEGER, reading TEXT,
//                   PRIMARY KEY(tab, letters, rid, reading))
// keyed by the toneless letters run together ("zhongguo"), with the reading
// in numbered syllables ("zhong1 guo2"), so a search is one range of the key
// and a read of each record found. Writes through a data view keep it exact
// (PinyinIndexUpdate). A file without the index is scanned.
#pragma once

#include "data/SqliteHandle.h"
#include "data/ToneSyllable.h"
#include "data/WordSearch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// (Re)creates the index from the current ci and cy, inside the caller's
// transaction if there is one.
bool BuildPinyinIndex(sqlite3 *db, QString *error);

// Keeps the index exact across a write of one record, as SearchIndexUpdate
// does for the containment index: make it before the write, call apply()
// after it, inside the same transaction. A word's write also re-reads the
// idioms of its old and new text, which are read as that word. Tables other
// than ci and cy, and a file without the index, need nothing.
class PinyinIndexUpdate
{
public:
    // rowid: the record to be changed or deleted; 0 for a record yet to be added.
    PinyinIndexUpdate(sqlite3 *db, const QString &table, sqlite3_int64 rowid);

    // rowid: the record as it now stands (the added one's new row id).
    bool apply(sqlite3_int64 rowid, QString *error);

private:
    using Reading = QList<ToneSyllable>;
    struct Word {
        std::optional<QString> text;
        std::optional<Reading> reading; // of a pinyin field that reads
    };
    // nullopt when the file fails; a record that is not there has no parts.
    std::optional<Word> readWord(sqlite3_int64 rowid) const;
    // The distinct readings of the words whose text is `text`.
    std::optional<QList<Reading>> readingsOfWord(const QString &text) const;
    bool postIdiom(sqlite3_int64 rowid, const QList<Reading> &readings) const;
    bool repostIdiom(sqlite3_int64 rowid) const;
    bool repostIdiomsOf(const QString &text) const;

    sqlite3 *m_db = nullptr;
    bool m_words = false; // ci, else cy
    bool m_indexed = false;
    bool m_wordsIndexed = false; // ci_search is there to find words by text
    bool m_readFailed = false;
    Word m_before;
};

// The syllables of a pinyin field; punctuation between them ("ōu · hēng lì",
// "āi lián ， āi mǐn") is not read. No result when a part is no syllable
// (a character written as itself) or there is none at all.
std::optional<QList<ToneSyllable>> ReadingOfPinyinField(QStringView field);

// Typed text taken as pinyin: ASCII letters in either case, ü or v, a tone
// digit 1-5 after a syllable, blanks, apostrophes and hyphens between
// syllables. No result for anything else, hanzi included.
class TypedPinyin
{
public:
    static std::optional<TypedPinyin> read(QStringView typed);

    // The letters run together, lowercase, ü as v: the key of the index.
    const QString &letters() const { return m_letters; }
    // True when the reading spells the letters with a syllable ending at each
    // place the text marks one, in the tone given there.
    bool matches(const QList<ToneSyllable> &reading) const;

private:
    QString m_letters;
    std::vector<qsizetype> m_ends;                  // syllable ends the text marks
    std::vector<std::pair<qsizetype, int>> m_tones; // end of a syllable, its tone
};

class PinyinSearch
{
public:
    explicit PinyinSearch(SearchTable table);

    // Opens data.db (an existing file); uses the index when the file has it.
    bool open(const QString &path);
    QString errorText() const { return m_error; }
    // The engine's result code of a failed open (see SqliteDb::errorCode).
    int errorCode() const { return m_db.errorCode(); }
    bool usesIndex() const { return m_hasIndex && m_useIndex; }
    // Scan even when an index exists (for comparing the two).
    void setUseIndex(bool use) { m_useIndex = use; }

    // The texts of the records read as `typed` spells, in table order, each
    // record once; empty when the text is not pinyin. No result when the
    // database fails.
    std::optional<QStringList> search(const QString &typed);

private:
    std::optional<QStringList> indexed(const TypedPinyin &typed);
    std::optional<QStringList> scan(const TypedPinyin &typed);

    SearchTable m_table;
    SqliteDb m_db;
    QString m_error;
    bool m_hasIndex = false;
    bool m_useIndex = true;
};
