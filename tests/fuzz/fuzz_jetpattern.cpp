// The Jet pattern matcher: a direct call answers as the SQL function jet_like
// does with both texts bound, and a pattern without pattern characters
// between two stars is containment after case folding.
#include "data/JetPattern.h"
#include "data/SqliteHandle.h"
#include "tests/fuzz/FuzzSupport.h"

namespace
{

SqliteDb &Memory()
{
    static SqliteDb db = [] {
        SqliteDb opened;
        QString error;
        if (!opened.open(QStringLiteral(":memory:"), &error, SqliteDb::OpenMode::Create))
            FuzzFail("in-memory database", __FILE__, __LINE__);
        return opened;
    }();
    return db;
}

QString Folded(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded)
        c = QChar(FoldCase(c.unicode()));
    return folded;
}

} // namespace

// The first byte says how many units of the rest are the text; the others
// are the pattern.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString units = FuzzUnits(data + 1, size - 1);
    const QString text = units.left(data[0]);
    const QString pattern = units.mid(data[0]);

    const bool direct = JetLike(text, pattern);
    SqliteStatement query;
    FUZZ_CHECK(query.prepare(Memory().get(), QStringLiteral("SELECT jet_like(?, ?)")));
    FUZZ_CHECK(query.bindText(1, text));
    FUZZ_CHECK(query.bindText(2, pattern));
    FUZZ_CHECK(query.step() == SQLITE_ROW);
    if ((query.int64(0) != 0) != direct) {
        std::fprintf(stderr, "text    %s\npattern %s\ndirect %d, SQL %d\n",
                     FuzzHex(text).constData(), FuzzHex(pattern).constData(), int(direct),
                     int(query.int64(0)));
        FUZZ_CHECK((query.int64(0) != 0) == direct);
    }

    FUZZ_CHECK(JetLike(text, QStringLiteral("*")));
    if (!HasJetPatternCharacters(pattern)) {
        FUZZ_CHECK(JetLike(text, u'*' + pattern + u'*') == Folded(text).contains(Folded(pattern)));
        FUZZ_CHECK(JetLike(pattern, pattern));
    }
    return 0;
}
