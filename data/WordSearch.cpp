#include "data/WordSearch.h"

#include "data/JetPattern.h"

#include <algorithm>
#include <limits>

namespace
{

QString TableName(SearchTable table)
{
    return table == SearchTable::Words ? QStringLiteral("ci") : QStringLiteral("cy");
}

QString FieldName(SearchTable table)
{
    return table == SearchTable::Words ? QStringLiteral("ciyu") : QStringLiteral("name");
}

QString Folded(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = QChar(FoldCase(text[i].unicode()));
    return folded;
}

// True for a unit that some other unit folds to. A few have no case mapping
// of their own (ß, which ẞ folds to; Greek letters with ypogegrammeni), so
// only this tells that a stored text may match them through folding.
bool IsFoldTarget(char16_t unit)
{
    static const std::vector<bool> targets = [] {
        std::vector<bool> folded(0x10000);
        for (char32_t u = 0; u < 0x10000; ++u) {
            const char16_t target = FoldCase(char16_t(u));
            if (target != u)
                folded[target] = true;
        }
        return folded;
    }();
    return targets[unit];
}

// True when no unit of the text has a case counterpart (Han characters,
// digits, most punctuation), so folding changes nothing on either side.
bool IsCaseless(QStringView text)
{
    for (QChar c : text) {
        if (c.isSurrogate() || c.toCaseFolded() != c || c.toUpper() != c || c.toLower() != c ||
            IsFoldTarget(c.unicode()))
            return false;
    }
    return true;
}

} // namespace

WordSearch::WordSearch(SearchTable table) : m_table(table) {}

bool WordSearch::open(const QString &path)
{
    m_hasIndex = false;
    m_postings = {};
    m_postingsVersion.reset();
    m_dataVersion = SqliteStatement();
    if (!m_db.open(path, &m_error))
        return false;
    SqliteStatement probe;
    if (!probe.prepare(m_db.get(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                                  "'table' AND name IN (?, 'search_counts')"))) {
        m_error = m_db.errorText();
        return false;
    }
    probe.bindText(1, TableName(m_table) + QStringLiteral("_search"));
    m_hasIndex = probe.step() == SQLITE_ROW && probe.int64(0) == 2;
    return true;
}

QString WordSearch::errorText() const
{
    return m_error;
}

std::optional<std::int64_t> WordSearch::count(const QString &typed)
{
    const auto result = run(typed, false);
    if (!result)
        return std::nullopt;
    return result->count;
}

std::optional<SearchResult> WordSearch::search(const QString &typed)
{
    return run(typed, true);
}

std::optional<SearchResult> WordSearch::run(const QString &typed, bool wantList)
{
    if (!m_db) {
        m_error = QStringLiteral("The database is not open.");
        return std::nullopt;
    }
    // Pattern characters do not reduce to containment; the empty text matches
    // every record. Both are left to the scan.
    if (m_hasIndex && m_useIndex && !typed.isEmpty() && !HasJetPatternCharacters(typed))
        return indexed(typed, wantList);
    return scan(typed, wantList);
}

std::optional<SearchResult> WordSearch::scan(const QString &typed, bool wantList)
{
    SqliteStatement query;
    const QString sql =
        wantList ? QStringLiteral("SELECT %1 FROM %2 WHERE jet_like(%1, ?) ORDER BY rowid")
                 : QStringLiteral("SELECT count(*) FROM %2 WHERE jet_like(%1, ?)");
    if (!query.prepare(m_db.get(), sql.arg(FieldName(m_table), TableName(m_table)))) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    query.bindText(1, u'*' + typed + u'*');
    SearchResult result;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        if (!wantList) {
            result.count = query.int64(0);
            continue;
        }
        ++result.count;
        const QString word = query.text(0);
        if (word.contains(typed))
            result.list << word;
    }
    if (rc != SQLITE_DONE) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    return result;
}

std::optional<SearchResult> WordSearch::indexed(const QString &typed, bool wantList)
{
    if (!loadPostings())
        return std::nullopt;
    if (!m_inMemory)
        return scan(typed, wantList);
    const QString folded = Folded(typed);
    // Every record that holds the text holds each of its folded units: the
    // rarest unit's postings are the candidates.
    const std::vector<std::uint32_t> &candidates = rarestSlots(folded);
    // A one-unit text is contained in exactly the records posted under it.
    if (!wantList && folded.size() == 1)
        return SearchResult{std::int64_t(candidates.size()), {}};

    SearchResult result;
    if (IsCaseless(typed)) {
        // No letter of the text has another case, so the pattern's match is
        // plain containment.
        for (std::uint32_t slot : candidates) {
            const QStringView word = m_postings.text(slot);
            if (!word.contains(typed))
                continue;
            ++result.count;
            if (wantList)
                result.list << word.toString();
        }
        return result;
    }
    QString foldedWord;
    for (std::uint32_t slot : candidates) {
        const QStringView word = m_postings.text(slot);
        foldedWord.resize(word.size());
        for (qsizetype i = 0; i < word.size(); ++i)
            foldedWord[i] = QChar(FoldCase(word[i].unicode()));
        if (!foldedWord.contains(folded))
            continue;
        ++result.count;
        if (wantList && word.contains(typed))
            result.list << word.toString();
    }
    return result;
}

bool WordSearch::loadPostings()
{
    // data_version changes when another connection commits; this one only reads.
    if (!m_dataVersion &&
        !m_dataVersion.prepare(m_db.get(), QStringLiteral("PRAGMA data_version"))) {
        m_error = m_db.errorText();
        return false;
    }
    const bool stepped = m_dataVersion.step() == SQLITE_ROW;
    const std::int64_t current = m_dataVersion.int64(0);
    m_dataVersion.reset();
    if (!stepped) {
        m_error = m_db.errorText();
        return false;
    }
    if (m_postingsVersion == current)
        return true;

    // Row ids run from 1 with few gaps (the editor appends), so a vector
    // indexed by row id finds a record's slot. Its size is bounded by that of
    // the postings; a file with row ids sparser than that is scanned instead.
    const QString table = TableName(m_table);
    SqliteStatement size;
    if (!size.prepare(m_db.get(), QStringLiteral("SELECT (SELECT max(rowid) FROM %1), (SELECT "
                                                 "total(n) FROM search_counts WHERE tab = '%1')")
                                      .arg(table)) ||
        size.step() != SQLITE_ROW) {
        m_error = m_db.errorText();
        return false;
    }
    const std::int64_t lastRowid = size.int64(0);
    const std::int64_t bound = 4 * size.int64(1) + 65536;
    size.reset();
    m_postings = {};
    m_postingsVersion = current;
    m_inMemory = lastRowid < bound;
    if (!m_inMemory)
        return true;

    SqliteStatement read;
    if (!read.prepare(
            m_db.get(),
            QStringLiteral("SELECT ch, rid, word FROM %1_search ORDER BY ch, rid").arg(table))) {
        m_postingsVersion.reset();
        m_error = m_db.errorText();
        return false;
    }
    constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> slotOf(std::size_t(std::max<std::int64_t>(lastRowid, 0) + 1),
                                      kNoSlot);
    Postings postings;
    std::vector<std::uint32_t> *unitSlots = nullptr;
    std::int64_t unit = -1;
    int rc;
    while ((rc = read.step()) == SQLITE_ROW) {
        if (read.int64(0) != unit) {
            unit = read.int64(0);
            unitSlots = &postings.byUnit[char16_t(unit)];
        }
        const std::int64_t rowid = read.int64(1);
        if (rowid < 0 || rowid > lastRowid) {
            // An index that names records the table lacks: leave it to the scan.
            m_inMemory = false;
            return true;
        }
        std::uint32_t &slot = slotOf[std::size_t(rowid)];
        if (slot == kNoSlot) {
            slot = std::uint32_t(postings.rowids.size());
            postings.rowids.push_back(rowid);
            postings.texts += read.text(2);
            postings.ends.push_back(std::uint32_t(postings.texts.size()));
        }
        unitSlots->push_back(slot);
    }
    if (rc != SQLITE_DONE) {
        m_postingsVersion.reset();
        m_error = m_db.errorText();
        return false;
    }
    m_postings = std::move(postings);
    return true;
}

const std::vector<std::uint32_t> &WordSearch::rarestSlots(QStringView folded) const
{
    static const std::vector<std::uint32_t> none;
    const std::vector<std::uint32_t> *rarest = nullptr;
    for (QChar c : folded) {
        const auto held = m_postings.byUnit.find(c.unicode());
        if (held == m_postings.byUnit.end())
            return none;
        if (!rarest || held->second.size() < rarest->size())
            rarest = &held->second;
    }
    return rarest ? *rarest : none;
}

std::optional<WordSearch::Record> WordSearch::recordOf(const QString &text)
{
    if (!m_db) {
        m_error = QStringLiteral("The database is not open.");
        return std::nullopt;
    }
    if (text.isEmpty())
        return Record{};
    if (m_hasIndex && m_useIndex)
        return indexedRecord(text);
    return scannedRecord(text);
}

std::optional<WordSearch::Record> WordSearch::scannedRecord(const QString &text)
{
    const QString field = FieldName(m_table);
    const QString table = TableName(m_table);
    // Equal texts first: a shorter word must not show the record of a longer
    // one that holds it and comes earlier.
    for (const QString &condition :
         {QStringLiteral("%1 = ?"), QStringLiteral("instr(%1, ?) > 0")}) {
        SqliteStatement query;
        if (!query.prepare(m_db.get(), QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY "
                                                      "rowid LIMIT 1")
                                           .arg(table, condition.arg(field)))) {
            m_error = m_db.errorText();
            return std::nullopt;
        }
        query.bindText(1, text);
        const int rc = query.step();
        if (rc == SQLITE_ROW)
            return Record{query.int64(0)};
        if (rc != SQLITE_DONE) {
            m_error = m_db.errorText();
            return std::nullopt;
        }
    }
    return Record{};
}

std::optional<WordSearch::Record> WordSearch::indexedRecord(const QString &text)
{
    if (!loadPostings())
        return std::nullopt;
    if (!m_inMemory)
        return scannedRecord(text);
    // Every record that holds the text is posted under each of its folded
    // units, so the rarest one's postings hold them all, in table order.
    Record firstContaining;
    for (std::uint32_t slot : rarestSlots(Folded(text))) {
        const QStringView word = m_postings.text(slot);
        if (word == text)
            return Record{m_postings.rowids[slot]};
        if (!firstContaining.rowid && word.contains(text))
            firstContaining.rowid = m_postings.rowids[slot];
    }
    return firstContaining;
}
