// The code-table lookups, on the tables carried in the program and on fuzzed
// tables: what a lookup answers is the text the table holds where the rules
// say, and the answers on the real tables have the shape of their column.
#include "data/CodeTables.h"
#include "tests/fuzz/FuzzSupport.h"

#include <array>

namespace
{

const std::array<QString, 6> &RealTables()
{
    static const std::array<QString, 6> tables = [] {
        std::array<QString, 6> loaded;
        for (int n = 101; n <= 106; ++n) {
            loaded[n - 101] = LoadCodeTable(n);
            FUZZ_CHECK(!loaded[n - 101].isEmpty());
        }
        return loaded;
    }();
    return tables;
}

bool All(const QString &text, bool (*test)(QChar))
{
    for (QChar c : text) {
        if (!test(c))
            return false;
    }
    return true;
}

bool IsHan(QChar c)
{
    return c.unicode() >= 0x3400 && !c.isSurrogate();
}

// The stroke rule: the text after the key's first place, skipping one unit,
// up to the next blank; none when no blank follows or the key starts with one.
void CheckStrokeRule(const QString &table, const QString &key, const std::optional<QString> &found)
{
    const qsizetype p = table.indexOf(key);
    if (!found) {
        FUZZ_CHECK(p < 0 || table.indexOf(u' ', p) < 0 || table.indexOf(u' ', p) == p);
        return;
    }
    FUZZ_CHECK(p >= 0);
    FUZZ_CHECK(!found->contains(u' '));
    FUZZ_CHECK(table.mid(p + 1).startsWith(*found + u' '));
}

void Real(const QString &key)
{
    const auto &t = RealTables();
    const auto strokes = StrokeCountIn(t[0], key);
    CheckStrokeRule(t[0], key, strokes);
    const auto wubi = WubiCodeIn(t[4], t[5], key);
    const auto syllable = SyllableCharactersIn(t[1], t[3], key);
    const auto radical = RadicalCharactersIn(t[2], key);
    if (radical)
        FUZZ_CHECK(!radical->contains(u'○') && !radical->contains(u'●'));
    // One character of the tables: digits for strokes, letters for Wubi.
    if (key.size() == 1 && IsHan(key[0])) {
        if (strokes)
            FUZZ_CHECK(!strokes->isEmpty() && All(*strokes, [](QChar c) { return c.isDigit(); }));
        if (wubi)
            FUZZ_CHECK(!wubi->isEmpty() && All(*wubi, [](QChar c) {
                return c.unicode() >= u'a' && c.unicode() <= u'y';
            }));
    }
    // A syllable's run is characters only.
    if (syllable && All(key, [](QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; }))
        FUZZ_CHECK(!syllable->isEmpty() && All(*syllable, IsHan));
}

void Fuzzed(const QStringList &parts)
{
    const QString &key = parts.value(0);
    const QString &first = parts.value(1);
    const QString &second = parts.value(2);

    CheckStrokeRule(first, key, StrokeCountIn(first, key));

    // Wubi: the stroke rule on the first table, on the second only when the
    // key is nowhere in the first; the code ends before a zero.
    auto expected = first.contains(key) ? StrokeCountIn(first, key) : StrokeCountIn(second, key);
    if (expected && expected->contains(QChar(0)))
        expected->truncate(expected->indexOf(QChar(0)));
    FUZZ_CHECK(WubiCodeIn(first, second, key) == expected);

    // A syllable's run follows the syllable standing alone between blanks (or
    // at the start of the table) and ends before the next blank.
    if (const auto run = SyllableCharactersIn(first, second, key)) {
        FUZZ_CHECK(!key.isEmpty() && !run->contains(u' '));
        const QString &table = (u' ' + first).contains(u' ' + key + u' ' + *run) ? first : second;
        FUZZ_CHECK((u' ' + table).contains(u' ' + key + u' ' + *run));
    }

    if (const auto run = RadicalCharactersIn(first, key)) {
        FUZZ_CHECK(!run->contains(u'●'));
        FUZZ_CHECK(first.contains(key + u'部'));
        FUZZ_CHECK(first.contains(u'○' + *run + u'●'));
    }
}

} // namespace

// The first byte chooses: even, a key (the rest) on the real tables; odd, a key
// and two tables (the rest, split at U+000A).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString units = FuzzUnits(data + 1, size - 1);
    if (data[0] % 2 == 0)
        Real(units);
    else
        Fuzzed(units.split(u'\n'));
    return 0;
}
