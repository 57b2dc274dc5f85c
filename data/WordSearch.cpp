#include "data/WordSearch.h"

#include "data/JetPattern.h"

#include <limits>
#include <string_view>
#include <vector>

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
    const QString table = TableName(m_table);
    const QString folded = Folded(typed);

    // Every candidate must hold each folded unit of the text: walk the
    // postings of the rarest one.
    const auto rarestOrError = rarestUnit(folded);
    if (!rarestOrError)
        return std::nullopt;
    const auto [rarest, fewest] = *rarestOrError;
    if (fewest == 0)
        return SearchResult{};
    // A one-unit text is contained in exactly the records posted under it.
    if (!wantList && folded.size() == 1)
        return SearchResult{fewest, {}};

    SqliteStatement postings;
    const QString sql = QStringLiteral("SELECT word FROM %1_search WHERE ch = ? ORDER BY rid");
    if (!postings.prepare(m_db.get(), sql.arg(table))) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    postings.bindInt64(1, rarest);
    SearchResult result;
    int rc;
    if (IsCaseless(typed)) {
        // No letter of the text has another case, so the pattern's match is
        // plain containment, which the stored UTF-8 answers without a
        // conversion per word.
        const QByteArray needle = StoredUtf8(typed);
        const std::string_view wanted(needle.constData(), size_t(needle.size()));
        while ((rc = postings.step()) == SQLITE_ROW) {
            const auto *data =
                reinterpret_cast<const char *>(sqlite3_column_text(postings.get(), 0));
            const std::string_view word(data, size_t(sqlite3_column_bytes(postings.get(), 0)));
            if (word.find(wanted) == std::string_view::npos)
                continue;
            ++result.count;
            if (wantList)
                result.list << FromStoredUtf8(word.data(), qsizetype(word.size()));
        }
        if (rc != SQLITE_DONE) {
            m_error = m_db.errorText();
            return std::nullopt;
        }
        return result;
    }
    QString foldedWord;
    while ((rc = postings.step()) == SQLITE_ROW) {
        const QString word = postings.text(0);
        foldedWord.resize(word.size());
        for (qsizetype i = 0; i < word.size(); ++i)
            foldedWord[i] = QChar(FoldCase(word[i].unicode()));
        if (!foldedWord.contains(folded))
            continue;
        ++result.count;
        if (wantList && word.contains(typed))
            result.list << word;
    }
    if (rc != SQLITE_DONE) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    return result;
}

std::optional<WordSearch::Rarest> WordSearch::rarestUnit(const QString &folded)
{
    SqliteStatement counts;
    if (!counts.prepare(m_db.get(),
                        QStringLiteral("SELECT n FROM search_counts WHERE tab = ? AND ch = ?"))) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    Rarest rarest{0, std::numeric_limits<std::int64_t>::max()};
    for (QChar c : folded) {
        counts.bindText(1, TableName(m_table));
        counts.bindInt64(2, c.unicode());
        const std::int64_t n = counts.step() == SQLITE_ROW ? counts.int64(0) : 0;
        counts.reset();
        if (n < rarest.postings)
            rarest = {c.unicode(), n};
        if (n == 0)
            break;
    }
    return rarest;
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
    // Every record that holds the text is posted under each of its folded
    // units, so the rarest one's postings hold them all, in table order.
    const auto rarest = rarestUnit(Folded(text));
    if (!rarest)
        return std::nullopt;
    if (rarest->postings == 0)
        return Record{};
    SqliteStatement postings;
    if (!postings.prepare(
            m_db.get(), QStringLiteral("SELECT rid, word FROM %1_search WHERE ch = ? ORDER BY rid")
                            .arg(TableName(m_table)))) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    postings.bindInt64(1, rarest->unit);
    Record firstContaining;
    int rc;
    while ((rc = postings.step()) == SQLITE_ROW) {
        const auto *data = static_cast<const QChar *>(sqlite3_column_text16(postings.get(), 1));
        const QStringView word(data, sqlite3_column_bytes16(postings.get(), 1) / 2);
        if (word == text)
            return Record{postings.int64(0)};
        if (!firstContaining.rowid && word.contains(text))
            firstContaining.rowid = postings.int64(0);
    }
    if (rc != SQLITE_DONE) {
        m_error = m_db.errorText();
        return std::nullopt;
    }
    return firstContaining;
}
