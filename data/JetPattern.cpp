/*
 * Implements the Jet pattern rules. Parse turns a pattern into tokens and MatchTokens matches a
 * text against them; JetLike and the SQL function jet_like both go through these two. The SQL
 * function keeps the parsed tokens with the statement, so a pattern bound once is parsed once for
 * all rows. Comparison is per UTF-16 unit, with case folded on both sides.
 */
#include "data/JetPattern.h"

#include "data/SqliteHandle.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{

// Literal units are stored already folded, so a match only folds the text's unit.
struct Token {
    enum Kind { Star, Any, Digit, Literal, Class } kind = Literal;
    char16_t unit = 0;                                 // Literal, folded
    bool negate = false;                               // Class
    std::vector<std::pair<char16_t, char16_t>> ranges; // Class
};

char16_t UpperCase(char16_t unit)
{
    return QChar(unit).toUpper().unicode();
}

// A unit is in the class when it, its folded form or its upper-case form lies in any range, so
// "[A-Z]" also takes "a". Negation flips the result, so "[!]", having no ranges, takes any one
// unit.
bool InClass(const Token &token, char16_t unit)
{
    const char16_t variants[] = {unit, FoldCase(unit), UpperCase(unit)};
    bool found = false;
    for (const auto &[low, high] : token.ranges) {
        for (char16_t v : variants) {
            if (low <= v && v <= high) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    return found != token.negate;
}

bool Matches(const Token &token, char16_t unit)
{
    switch (token.kind) {
    case Token::Any:
        return true;
    case Token::Digit:
        return unit >= u'0' && unit <= u'9';
    case Token::Literal:
        return FoldCase(unit) == token.unit;
    case Token::Class:
        return InClass(token, unit);
    // MatchTokens handles stars before it calls this, so they never reach here.
    case Token::Star:
        break;
    }
    return false;
}

std::vector<Token> Parse(QStringView pattern)
{
    std::vector<Token> tokens;
    const qsizetype size = pattern.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = pattern[i].unicode();
        Token token;
        if (c == u'*') {
            // Runs of stars mean the same as one.
            if (!tokens.empty() && tokens.back().kind == Token::Star)
                continue;
            token.kind = Token::Star;
        } else if (c == u'?') {
            token.kind = Token::Any;
        } else if (c == u'#') {
            token.kind = Token::Digit;
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) >= 0) {
            // This branch runs only when a "]" follows; a lone "[" falls to the literal branch.
            const qsizetype close = pattern.indexOf(u']', i + 1);
            qsizetype j = i + 1;
            token.kind = Token::Class;
            if (j < close && pattern[j] == u'!') {
                token.negate = true;
                ++j;
            }
            if (!token.negate && j == close) {
                // "[]" stands for the empty text: it consumes nothing.
                i = close;
                continue;
            }
            while (j < close) {
                const char16_t low = pattern[j].unicode();
                // A range needs a unit after the "-" before the "]", so in "[a-]" both "a" and "-"
                // are single units.
                if (j + 2 < close && pattern[j + 1] == u'-') {
                    token.ranges.emplace_back(low, pattern[j + 2].unicode());
                    j += 3;
                } else {
                    token.ranges.emplace_back(low, low);
                    ++j;
                }
            }
            i = close;
        } else {
            token.kind = Token::Literal;
            token.unit = FoldCase(c);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Greedy matching that falls back to the last star: on a mismatch that star takes one unit more
// and matching resumes after it. For "abc" against "a*c": "a" matches, the star is marked at text
// 1, "c" fails on "b", so the star takes "b" and "c" matches at 2, using up all tokens.
bool MatchTokens(QStringView text, const std::vector<Token> &tokens)
{
    const qsizetype n = qsizetype(tokens.size());
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < n && tokens[p].kind == Token::Star) {
            starP = p++;
            starT = t;
        } else if (p < n && Matches(tokens[p], text[t].unicode())) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Stars left once the text ends match nothing, so "ab*" matches "ab".
    while (p < n && tokens[p].kind == Token::Star)
        ++p;
    return p == n;
}

// Decoded as every bound text is encoded, so the function sees the units it was given.
QString ValueText(sqlite3_value *value)
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return FromStoredUtf8(data, sqlite3_value_bytes(value));
}

void JetLikeFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    // A NULL on either side gives NULL, as SQL LIKE does.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The pattern is bound once per statement, so it is parsed once and kept
    // with the statement for the following rows.
    if (const auto *kept =
            static_cast<const std::vector<Token> *>(sqlite3_get_auxdata(context, 1))) {
        sqlite3_result_int(context, MatchTokens(ValueText(argv[0]), *kept));
        return;
    }
    // Aux data slot 1 follows argument 1, the pattern: SQLite keeps it only while that argument
    // stays the same and calls the deleter when it drops it.
    auto tokens = std::make_unique<std::vector<Token>>(Parse(ValueText(argv[1])));
    sqlite3_result_int(context, MatchTokens(ValueText(argv[0]), *tokens));
    sqlite3_set_auxdata(context, 1, tokens.release(),
                        [](void *p) { delete static_cast<std::vector<Token> *>(p); });
}

} // namespace

bool JetLike(QStringView text, QStringView pattern)
{
    return MatchTokens(text, Parse(pattern));
}

bool HasJetPatternCharacters(QStringView text)
{
    for (QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            return true;
    }
    return false;
}

// Returns false when SQLite refuses the registration. Arguments reach the function as UTF-8, which
// ValueText decodes.
bool RegisterJetLike(sqlite3 *db)
{
    return sqlite3_create_function_v2(
               db, "jet_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
               JetLikeFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}
