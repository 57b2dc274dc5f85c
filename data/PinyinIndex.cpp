/*
 * Maintains and searches the pinyin_search table, which posts each word of ci under the letters of
 * its pinyin and each idiom of cy under the readings of the words with the same text.
 * BuildPinyinIndex rebuilds the whole table. A PinyinIndexUpdate is built before one record is
 * written, reading the word's old state; its apply() runs after the write and replaces that
 * record's postings and those of the idioms it feeds. TypedPinyin reads typed text into letters,
 * syllable ends and tones. PinyinSearch finds candidates by letters through the table, or by
 * reading every record, and keeps the readings TypedPinyin matches.
 */
#include "data/PinyinIndex.h"

#include "data/JetPattern.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace
{

// The engine's message is not collected here; callers read sqlite3_errmsg when they report.
bool Exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString LettersOf(const QList<ToneSyllable> &reading)
{
    QString letters;
    for (const ToneSyllable &syllable : reading)
        letters += syllable.letters;
    return letters;
}

// "zhong1 guo2", as the index keeps a reading.
QString NumberedReading(const QList<ToneSyllable> &reading)
{
    QStringList parts;
    for (const ToneSyllable &syllable : reading)
        parts << syllable.numbered();
    return parts.join(u' ');
}

// Posts one record under each of its readings.
bool PostReadings(sqlite3 *db, const QString &table, sqlite3_int64 rowid,
                  const QList<QList<ToneSyllable>> &readings)
{
    SqliteStatement insert;
    // OR IGNORE lets a posting already present pass, so posting the same reading again does not
    // fail.
    if (!insert.prepare(db, QStringLiteral("INSERT OR IGNORE INTO pinyin_search(tab, letters, "
                                           "rid, reading) VALUES (?, ?, ?, ?)")))
        return false;
    for (const QList<ToneSyllable> &reading : readings) {
        insert.bindText(1, table);
        insert.bindText(2, LettersOf(reading));
        insert.bindInt64(3, rowid);
        insert.bindText(4, NumberedReading(reading));
        if (insert.step() != SQLITE_DONE)
            return false;
        insert.reset();
    }
    return true;
}

// Reverses NumberedReading: the last unit of each part is its tone digit, so "guo2" gives letters
// "guo" and tone 2.
QList<ToneSyllable> ReadingOfNumbered(QStringView numbered)
{
    QList<ToneSyllable> reading;
    for (const QStringView part : numbered.split(u' ', Qt::SkipEmptyParts))
        reading.append({part.chopped(1).toString(), part.back().unicode() - u'0'});
    return reading;
}

// A token made only of punctuation or symbols, such as a comma between syllables, carries no
// syllable.
bool IsPunctuationOnly(QStringView token)
{
    return std::all_of(token.begin(), token.end(),
                       [](QChar c) { return c.isPunct() || c.isSymbol(); });
}

struct Posting {
    QString table;
    QString letters;
    sqlite3_int64 rid;
    QString reading;

    // Compares table, letters, row id and reading in turn, the order of pinyin_search's primary
    // key.
    auto key() const { return std::tie(table, letters, rid, reading); }
};

} // namespace

// Every other token must parse as a tone-marked syllable. One that does not makes the whole field
// unreadable, as does a field with no syllable.
std::optional<QList<ToneSyllable>> ReadingOfPinyinField(QStringView field)
{
    QList<ToneSyllable> reading;
    for (const QStringView token : field.split(u' ', Qt::SkipEmptyParts)) {
        if (IsPunctuationOnly(token))
            continue;
        const auto syllable = ParseToneMarkedSyllable(token);
        if (!syllable)
            return std::nullopt;
        reading.append(*syllable);
    }
    if (reading.isEmpty())
        return std::nullopt;
    return reading;
}

bool BuildPinyinIndex(sqlite3 *db, QString *error)
{
    // The engine's message is taken before the rollback, whose statements could replace it.
    // ROLLBACK TO undoes the work but keeps the savepoint open, so RELEASE follows to close it.
    const auto fail = [&] {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        Exec(db, "ROLLBACK TO build_pinyin_index");
        Exec(db, "RELEASE build_pinyin_index");
        return false;
    };
    // A savepoint works both inside and outside a caller's transaction.
    if (!Exec(db, "SAVEPOINT build_pinyin_index"))
        return fail();
    // The table is dropped and created anew, so a build keeps no postings from an earlier one.
    if (!Exec(db, "DROP TABLE IF EXISTS pinyin_search") ||
        !Exec(db, "CREATE TABLE pinyin_search(tab TEXT NOT NULL, letters TEXT NOT NULL, rid "
                  "INTEGER NOT NULL, reading TEXT NOT NULL, PRIMARY KEY(tab, letters, rid, "
                  "reading)) WITHOUT ROWID"))
        return fail();

    std::vector<Posting> postings;
    // An idiom is read as the word of the same text, in each of its readings.
    QHash<QString, QList<QList<ToneSyllable>>> readingsOfText;
    SqliteStatement words;
    if (!words.prepare(db, QStringLiteral("SELECT rowid, ciyu, pinyin FROM ci WHERE ciyu IS NOT "
                                          "NULL AND pinyin IS NOT NULL ORDER BY rowid")))
        return fail();
    int rc;
    // A word whose pinyin does not read is left out of the index and lends no reading to idioms.
    while ((rc = words.step()) == SQLITE_ROW) {
        const QString word = words.text(1);
        const auto reading = ReadingOfPinyinField(words.text(2));
        if (!reading)
            continue;
        postings.push_back(
            {QStringLiteral("ci"), LettersOf(*reading), words.int64(0), NumberedReading(*reading)});
        // Readings are kept per text in order of first row id, each once, so words that share a
        // text and a reading give an idiom that reading once.
        QList<QList<ToneSyllable>> &known = readingsOfText[word];
        if (!known.contains(*reading))
            known.append(*reading);
    }
    if (rc != SQLITE_DONE)
        return fail();
    words.reset();

    SqliteStatement idioms;
    if (!idioms.prepare(db, QStringLiteral("SELECT rowid, name FROM cy WHERE name IS NOT NULL "
                                           "ORDER BY rowid")))
        return fail();
    // An idiom with no word of its text gets no posting.
    while ((rc = idioms.step()) == SQLITE_ROW) {
        const QString idiom = idioms.text(1);
        for (const QList<ToneSyllable> &reading : readingsOfText.value(idiom))
            postings.push_back({QStringLiteral("cy"), LettersOf(reading), idioms.int64(0),
                                NumberedReading(reading)});
    }
    if (rc != SQLITE_DONE)
        return fail();
    idioms.reset();

    // Inserting in key order keeps the b-tree build sequential.
    std::sort(postings.begin(), postings.end(),
              [](const Posting &a, const Posting &b) { return a.key() < b.key(); });
    // Repeated keys are removed because the insert below is a plain INSERT, which fails on a key
    // already present.
    postings.erase(
        std::unique(postings.begin(), postings.end(),
                    [](const Posting &a, const Posting &b) { return a.key() == b.key(); }),
        postings.end());
    SqliteStatement insert;
    if (!insert.prepare(db, QStringLiteral("INSERT INTO pinyin_search(tab, letters, rid, reading) "
                                           "VALUES (?, ?, ?, ?)")))
        return fail();
    for (const Posting &posting : postings) {
        insert.bindText(1, posting.table);
        insert.bindText(2, posting.letters);
        insert.bindInt64(3, posting.rid);
        insert.bindText(4, posting.reading);
        if (insert.step() != SQLITE_DONE)
            return fail();
        sqlite3_reset(insert.get());
    }
    insert.reset();
    if (!Exec(db, "RELEASE build_pinyin_index"))
        return fail();
    return true;
}

// Must be built before the record is written, so m_before holds the word as it was; a row id of 0
// reads no earlier state. When an index table cannot be checked, m_readFailed makes apply() fail.
PinyinIndexUpdate::PinyinIndexUpdate(sqlite3 *db, const QString &table, sqlite3_int64 rowid)
    : m_db(db)
{
    const auto searched = SearchTableNamed(table);
    if (!searched)
        return;
    m_words = searched == SearchTable::Words;
    const auto index = HasTable(db, QStringLiteral("pinyin_search"));
    const auto wordsIndex = HasTable(db, Schema::kWords + QStringLiteral("_search"));
    if (!index || !wordsIndex) {
        m_readFailed = true;
        return;
    }
    m_indexed = *index;
    m_wordsIndexed = *wordsIndex;
    if (m_indexed && m_words && rowid != 0) {
        const auto before = readWord(rowid);
        m_readFailed = !before;
        if (before)
            m_before = *before;
    }
}

// nullopt only on an engine failure. A missing row or a NULL field gives a Word without text or
// reading; a pinyin that does not read leaves the text without a reading.
std::optional<PinyinIndexUpdate::Word> PinyinIndexUpdate::readWord(sqlite3_int64 rowid) const
{
    SqliteStatement read;
    if (!read.prepare(m_db, QStringLiteral("SELECT ciyu, pinyin FROM ci WHERE rowid = ?")))
        return std::nullopt;
    read.bindInt64(1, rowid);
    const int rc = read.step();
    Word word;
    if (rc == SQLITE_DONE)
        return word;
    if (rc != SQLITE_ROW)
        return std::nullopt;
    // Only a word with both its text and a pinyin that reads is posted.
    if (read.isNull(0) || read.isNull(1))
        return word;
    word.text = read.text(0);
    word.reading = ReadingOfPinyinField(read.text(1));
    return word;
}

std::optional<QList<PinyinIndexUpdate::Reading>>
PinyinIndexUpdate::readingsOfWord(const QString &text) const
{
    // The containment index finds the words of a text among the postings of
    // its first unit; without it every word is read.
    SqliteStatement query;
    // The index lookup needs the first unit, so an empty text reads every word. ch is matched
    // against the folded first unit as a number: for "Ab", 'a', 97.
    const bool byIndex = m_wordsIndexed && !text.isEmpty();
    if (!query.prepare(m_db, byIndex ? QStringLiteral("SELECT c.pinyin FROM ci_search s JOIN ci c "
                                                      "ON c.rowid = s.rid WHERE s.ch = ? AND "
                                                      "s.word = ? AND c.ciyu = ?3")
                                     : QStringLiteral("SELECT pinyin FROM ci WHERE ciyu = ?3")))
        return std::nullopt;
    if (byIndex) {
        query.bindInt64(1, FoldCase(text.front().unicode()));
        query.bindText(2, text);
    }
    query.bindText(3, text);
    QList<Reading> readings;
    int rc;
    // Only readings that parse count, each once; a NULL pinyin is skipped.
    while ((rc = query.step()) == SQLITE_ROW) {
        if (query.isNull(0))
            continue;
        const auto reading = ReadingOfPinyinField(query.text(0));
        if (reading && !readings.contains(*reading))
            readings.append(*reading);
    }
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return readings;
}

// All of the idiom's postings are deleted first, so a lost reading disappears; an empty list
// leaves the idiom unposted.
bool PinyinIndexUpdate::postIdiom(sqlite3_int64 rowid, const QList<Reading> &readings) const
{
    SqliteStatement erase;
    if (!erase.prepare(m_db,
                       QStringLiteral("DELETE FROM pinyin_search WHERE tab = 'cy' AND rid = ?")))
        return false;
    erase.bindInt64(1, rowid);
    return erase.step() == SQLITE_DONE && PostReadings(m_db, QStringLiteral("cy"), rowid, readings);
}

bool PinyinIndexUpdate::repostIdiom(sqlite3_int64 rowid) const
{
    SqliteStatement read;
    if (!read.prepare(m_db, QStringLiteral("SELECT name FROM cy WHERE rowid = ?")))
        return false;
    read.bindInt64(1, rowid);
    const int rc = read.step();
    // SQLITE_DONE means the idiom is gone; it still goes through postIdiom, so its postings are
    // removed.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return false;
    // A deleted idiom, or one without a name, is read as nothing.
    QList<Reading> readings;
    if (rc == SQLITE_ROW && !read.isNull(0)) {
        const auto found = readingsOfWord(read.text(0));
        if (!found)
            return false;
        readings = *found;
    }
    return postIdiom(rowid, readings);
}

bool PinyinIndexUpdate::repostIdiomsOf(const QString &text) const
{
    SqliteStatement idioms;
    if (!idioms.prepare(m_db, QStringLiteral("SELECT rowid FROM cy WHERE name = ?")))
        return false;
    idioms.bindText(1, text);
    std::vector<sqlite3_int64> rowids;
    int rc;
    while ((rc = idioms.step()) == SQLITE_ROW)
        rowids.push_back(idioms.int64(0));
    if (rc != SQLITE_DONE)
        return false;
    if (rowids.empty())
        return true;
    // Idioms of one text share their readings, so the words are read once for all of them; all_of
    // stops at the first idiom that fails.
    const auto readings = readingsOfWord(text);
    if (!readings)
        return false;
    return std::all_of(rowids.begin(), rowids.end(),
                       [&](sqlite3_int64 rowid) { return postIdiom(rowid, *readings); });
}

bool PinyinIndexUpdate::apply(sqlite3_int64 rowid, QString *error)
{
    const auto failed = [&] {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    };
    // When the earlier state or the index tables could not be read, nothing is written.
    if (m_readFailed)
        return failed();
    if (!m_indexed)
        return true;
    // An idiom's postings are rebuilt from the words of its current name, whatever changed.
    if (!m_words)
        return repostIdiom(rowid) || failed();

    const auto after = readWord(rowid);
    if (!after)
        return failed();
    SqliteStatement erase;
    if (!erase.prepare(m_db, QStringLiteral("DELETE FROM pinyin_search WHERE tab = 'ci' AND "
                                            "letters = ? AND rid = ?")))
        return failed();
    // The old posting is found by the letters of the old reading; a word without one had no
    // posting.
    if (m_before.reading) {
        erase.bindText(1, LettersOf(*m_before.reading));
        erase.bindInt64(2, rowid);
        if (erase.step() != SQLITE_DONE)
            return failed();
    }
    // A posting is written only when both the text and a readable pinyin are present, as readWord
    // and BuildPinyinIndex require.
    if (after->text && after->reading &&
        !PostReadings(m_db, QStringLiteral("ci"), rowid, {*after->reading}))
        return failed();
    // The idioms of the old text and of the new one are read as this word.
    if (m_before.text && !repostIdiomsOf(*m_before.text))
        return failed();
    // The idioms of the new text are reposted only when it differs from the old one, whose idioms
    // were reposted above. Renaming a word from A to B moves its reading from the idioms named A
    // to those named B.
    if (after->text && after->text != m_before.text && !repostIdiomsOf(*after->text))
        return failed();
    return true;
}

// Letters are lowercased and ü becomes v. A digit 1-5 gives the tone of the syllable ending there
// and ends it; a space, apostrophe or hyphen only ends one. "zhong1guo2" gives letters "zhongguo",
// tones (5,1) and (8,2), ends 5 and 8. Any other character, a leading digit or two digits in a row
// make it no pinyin.
std::optional<TypedPinyin> TypedPinyin::read(QStringView typed)
{
    TypedPinyin pinyin;
    bool toneGiven = false; // a digit right before: a second one is no pinyin
    for (const QChar ch : typed) {
        const char16_t c = ch.unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            pinyin.m_letters += ch.toLower();
            toneGiven = false;
        } else if (c == u'ü' || c == u'Ü') {
            pinyin.m_letters += QChar(u'v');
            toneGiven = false;
        } else if (c >= u'1' && c <= u'5') {
            if (pinyin.m_letters.isEmpty() || toneGiven)
                return std::nullopt;
            pinyin.m_tones.emplace_back(pinyin.m_letters.size(), c - u'0');
            pinyin.m_ends.push_back(pinyin.m_letters.size());
            toneGiven = true;
        } else if (c == u' ' || c == u'\'' || c == u'’' || c == u'-') {
            pinyin.m_ends.push_back(pinyin.m_letters.size());
        } else {
            return std::nullopt;
        }
    }
    if (pinyin.m_letters.isEmpty())
        return std::nullopt;
    return pinyin;
}

// The syllables must spell the typed letters exactly. Every typed end inside the letters must fall
// on a syllable end, and every typed tone must sit on a syllable that ends there with that tone.
// "zhongguo" matches zhong1 guo2 whatever the tones; "zhon1gguo" fails because no syllable ends at
// 4.
bool TypedPinyin::matches(const QList<ToneSyllable> &reading) const
{
    std::vector<std::pair<qsizetype, int>> ends; // end of each syllable, its tone
    qsizetype at = 0;
    for (const ToneSyllable &syllable : reading) {
        if (QStringView(m_letters).mid(at, syllable.letters.size()) != syllable.letters)
            return false;
        at += syllable.letters.size();
        ends.emplace_back(at, syllable.tone);
    }
    if (at != m_letters.size())
        return false;
    const auto syllableEndingAt = [&](qsizetype end) {
        return std::find_if(ends.cbegin(), ends.cend(),
                            [end](const auto &e) { return e.first == end; });
    };
    for (const qsizetype end : m_ends) {
        // An end at 0 or at the last letter, such as from a leading or trailing space, needs no
        // check.
        if (end > 0 && end < at && syllableEndingAt(end) == ends.cend())
            return false;
    }
    for (const auto &[end, tone] : m_tones) {
        const auto syllable = syllableEndingAt(end);
        if (syllable == ends.cend() || syllable->second != tone)
            return false;
    }
    return true;
}

PinyinSearch::PinyinSearch(SearchTable table) : m_table(table) {}

bool PinyinSearch::open(const QString &path)
{
    // Cleared first, so a failed open leaves m_hasIndex false.
    m_hasIndex = false;
    if (!m_db.open(path, &m_error))
        return false;
    const auto index = HasTable(m_db.get(), QStringLiteral("pinyin_search"));
    if (!index) {
        m_error = m_db.errorText();
        return false;
    }
    m_hasIndex = *index;
    return true;
}

std::optional<QStringList> PinyinSearch::search(const QString &typed)
{
    if (!m_db) {
        m_error = QStringLiteral("The database is not open.");
        return std::nullopt;
    }
    // Text that is no pinyin finds nothing rather than failing: an empty list, with nullopt kept
    // for engine failures.
    const auto pinyin = TypedPinyin::read(typed);
    if (!pinyin)
        return QStringList();
    return usesIndex() ? indexed(*pinyin) : scan(*pinyin);
}

std::optional<QStringList> PinyinSearch::indexed(const TypedPinyin &typed)
{
    SqliteStatement query;
    // The record's text is read by its row id, in the order of the key.
    const QString sql = QStringLiteral("SELECT p.rid, p.reading, t.%1 FROM pinyin_search p JOIN %2 "
                                       "t ON t.rowid = p.rid WHERE p.tab = ? AND p.letters = ? "
                                       "ORDER BY p.rid")
                            .arg(TextFieldOf(m_table), TableOf(m_table));
    if (!query.prepare(m_db.get(), sql)) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    // Only the program's own table and field names are put in by arg(); the typed letters are
    // bound.
    query.bindText(1, TableOf(m_table));
    query.bindText(2, typed.letters());
    QStringList texts;
    sqlite3_int64 listed = -1;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        const sqlite3_int64 rid = query.int64(0);
        // The query already matched the letters; matches() checks tones and syllable ends. A
        // record's postings are adjacent in row-id order, so a record with a second matching
        // reading is listed once.
        if (rid == listed || !typed.matches(ReadingOfNumbered(query.text(1))))
            continue;
        texts << query.text(2);
        listed = rid;
    }
    if (rc != SQLITE_DONE) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    return texts;
}

std::optional<QStringList> PinyinSearch::scan(const TypedPinyin &typed)
{
    // Every record's pinyin is read afresh; an idiom takes the readings of
    // the words of its text.
    SqliteStatement query;
    // The idiom query gives one row per idiom and word of its text, ordered by idiom and then
    // word, so an idiom with no such word never appears.
    const QString sql =
        m_table == SearchTable::Words
            ? QStringLiteral("SELECT rowid, ciyu, pinyin FROM ci ORDER BY rowid")
            : QStringLiteral("SELECT cy.rowid, cy.name, ci.pinyin FROM cy JOIN ci ON ci.ciyu = "
                             "cy.name ORDER BY cy.rowid, ci.rowid");
    if (!query.prepare(m_db.get(), sql)) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    QStringList texts;
    sqlite3_int64 listed = -1;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        const sqlite3_int64 rid = query.int64(0);
        // Later rows of a record already listed are skipped; a record whose earlier reading failed
        // still tries the next one.
        if (rid == listed)
            continue;
        const auto reading = ReadingOfPinyinField(query.text(2));
        if (!reading || !typed.matches(*reading))
            continue;
        texts << query.text(1);
        listed = rid;
    }
    if (rc != SQLITE_DONE) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    return texts;
}
