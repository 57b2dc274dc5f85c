#include "data/WordSearch.h"

#include "data/JetPattern.h"

namespace
{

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
    m_dataVersion = SqliteStatement();
    m_readPostings = SqliteStatement();
    m_readVersion.reset();
    m_counts.clear();
    m_postings.clear();
    if (!m_db.open(path, &m_error))
        return false;
    const auto postings = HasTable(m_db.get(), TableOf(m_table) + QStringLiteral("_search"));
    const auto counts = HasTable(m_db.get(), QStringLiteral("search_counts"));
    if (!postings || !counts) {
        m_error = m_db.errorText();
        return false;
    }
    m_hasIndex = *postings && *counts;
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
    if (!query.prepare(m_db.get(), sql.arg(TextFieldOf(m_table), TableOf(m_table)))) {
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
    const QString folded = Folded(typed);
    // Every record that holds the text holds each of its folded units: the
    // rarest unit's postings are the candidates.
    const auto rarest = rarestUnit(folded);
    if (!rarest)
        return std::nullopt;
    // A one-unit text is contained in exactly the records posted under it.
    if (!wantList && folded.size() == 1)
        return SearchResult{rarest->postings, {}};
    const std::vector<Posting> *candidates = postingsOf(*rarest);
    if (!candidates)
        return std::nullopt;

    SearchResult result;
    if (IsCaseless(typed)) {
        // No letter of the text has another case, so the pattern's match is
        // plain containment.
        for (const Posting &posting : *candidates) {
            if (!posting.text.contains(typed))
                continue;
            ++result.count;
            if (wantList)
                result.list << posting.text;
        }
        return result;
    }
    QString foldedWord;
    for (const Posting &posting : *candidates) {
        const QString &word = posting.text;
        foldedWord.resize(word.size());
        for (qsizetype i = 0; i < word.size(); ++i)
            foldedWord[i] = QChar(FoldCase(word[i].unicode()));
        if (!foldedWord.contains(folded))
            continue;
        ++result.count;
        if (wantList && word.contains(typed))
            result.list << word;
    }
    return result;
}

bool WordSearch::syncWithFile()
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
    if (m_readVersion == current)
        return true;

    m_readVersion.reset();
    m_counts.clear();
    m_postings.clear();
    SqliteStatement counts;
    if (!counts.prepare(m_db.get(),
                        QStringLiteral("SELECT ch, n FROM search_counts WHERE tab = ?"))) {
        m_error = m_db.errorText();
        return false;
    }
    counts.bindText(1, TableOf(m_table));
    int rc;
    while ((rc = counts.step()) == SQLITE_ROW)
        m_counts[char16_t(counts.int64(0))] = counts.int64(1);
    if (rc != SQLITE_DONE) {
        m_counts.clear();
        m_error = m_db.errorText();
        return false;
    }
    m_readVersion = current;
    return true;
}

std::optional<WordSearch::Rarest> WordSearch::rarestUnit(QStringView folded)
{
    if (!syncWithFile())
        return std::nullopt;
    std::optional<Rarest> rarest;
    for (QChar c : folded) {
        const auto counted = m_counts.find(c.unicode());
        if (counted == m_counts.end() || counted->second <= 0)
            return Rarest{};
        if (!rarest || counted->second < rarest->postings)
            rarest = Rarest{c.unicode(), counted->second};
    }
    return rarest.value_or(Rarest{});
}

const std::vector<WordSearch::Posting> *WordSearch::postingsOf(const Rarest &rarest)
{
    static const std::vector<Posting> none;
    if (rarest.postings == 0)
        return &none;
    if (const auto read = m_postings.find(rarest.unit); read != m_postings.end())
        return &read->second;

    if (!m_readPostings &&
        !m_readPostings.prepare(m_db.get(),
                                QStringLiteral("SELECT rid, word FROM %1_search WHERE ch = ? "
                                               "ORDER BY rid")
                                    .arg(TableOf(m_table)))) {
        m_error = m_db.errorText();
        return nullptr;
    }
    m_readPostings.bindInt64(1, rarest.unit);
    std::vector<Posting> postings;
    postings.reserve(std::size_t(rarest.postings));
    int rc;
    while ((rc = m_readPostings.step()) == SQLITE_ROW)
        postings.push_back({m_readPostings.int64(0), m_readPostings.text(1)});
    m_readPostings.reset();
    if (rc != SQLITE_DONE) {
        m_error = m_db.errorText();
        return nullptr;
    }
    return &(m_postings[rarest.unit] = std::move(postings));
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
    const QString field = TextFieldOf(m_table);
    const QString table = TableOf(m_table);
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
    // Every record that holds the text is posted under each of its folded
    // units, so the rarest one's postings hold them all, in table order.
    const auto rarest = rarestUnit(Folded(text));
    const std::vector<Posting> *candidates = rarest ? postingsOf(*rarest) : nullptr;
    if (!candidates)
        return std::nullopt;
    Record firstContaining;
    for (const Posting &posting : *candidates) {
        if (posting.text == text)
            return Record{posting.rowid};
        if (!firstContaining.rowid && posting.text.contains(text))
            firstContaining.rowid = posting.rowid;
    }
    return firstContaining;
}
