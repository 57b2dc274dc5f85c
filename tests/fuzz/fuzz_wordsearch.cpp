// The word search: on a small dictionary, the search through the index and
// the plain scan count and list the same records, and both answer what the
// pattern rules and literal containment say record by record. The input may
// also add a word through a data view, so the index is kept up to date by the
// write path and read back before the word is deleted again.
#include "data/DataView.h"
#include "data/JetPattern.h"
#include "data/Schema.h"
#include "data/SearchIndex.h"
#include "data/WordSearch.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>

namespace
{

// Cases and foldings, characters beyond the BMP, a lone surrogate, a leading
// U+FEFF, pattern characters in stored words, digits.
QStringList Words()
{
    return {QStringLiteral("中国"),
            QStringLiteral("中国人"),
            QStringLiteral("美国"),
            QStringLiteral("一心一意"),
            QStringLiteral("Straße"),
            QStringLiteral("STRASSE"),
            QStringLiteral("ǅungla"),
            QStringLiteral("ᾳἀ"),
            QStringLiteral("ΣΊΣΥΦΟΣ"),
            QStringLiteral("İstanbul"),
            QStringLiteral("a*b"),
            QStringLiteral("[x]"),
            QStringLiteral("10#"),
            QStringLiteral("k?"),
            QStringLiteral("𠀀子"),
            QStringLiteral("子𠀁"),
            QString(QChar(0xd840)) + QStringLiteral("x"),
            QString(QChar(0xfeff)) + QStringLiteral("前"),
            QStringLiteral("前"),
            QString()};
}

struct Dictionary {
    QTemporaryDir dir{FuzzScratchTemplate()};
    QString path = dir.filePath(QStringLiteral("data.db"));
    DataView ci;
    WordSearch indexed{SearchTable::Words};
    WordSearch scanned{SearchTable::Words};

    Dictionary()
    {
        SqliteDb db = FuzzNewDictionary(path);
        SqliteStatement insert;
        FUZZ_CHECK(
            insert.prepare(db.get(), QStringLiteral("INSERT INTO ci VALUES (?, 'p', NULL)")));
        for (const QString &word : Words()) {
            FUZZ_CHECK(word.isNull() ? insert.bind(1, QVariant()) : insert.bindText(1, word));
            FUZZ_CHECK(insert.step() == SQLITE_DONE);
            insert.reset();
        }
        QString error;
        FUZZ_CHECK(BuildSearchIndexes(db.get(), &error));
        db.close();
        FUZZ_CHECK(ci.setDatabaseName(path));
        FUZZ_CHECK(indexed.open(path) && indexed.usesIndex());
        FUZZ_CHECK(scanned.open(path));
        scanned.setUseIndex(false);
    }
};

Dictionary &Dict()
{
    static const auto dictionary = std::make_unique<Dictionary>();
    return *dictionary;
}

void Check(const QString &typed, const QStringList &words)
{
    Dictionary &d = Dict();
    SearchResult expected;
    for (const QString &word : words) {
        if (word.isNull() || !JetLike(word, u'*' + typed + u'*'))
            continue;
        ++expected.count;
        if (word.contains(typed))
            expected.list << word;
    }
    const auto byIndex = d.indexed.search(typed);
    const auto byScan = d.scanned.search(typed);
    FUZZ_CHECK(byIndex && byScan);
    if (byIndex->count != expected.count || byIndex->list != expected.list ||
        byScan->count != expected.count || byScan->list != expected.list) {
        std::fprintf(stderr, "typed %s: expected %lld, index %lld, scan %lld\n",
                     FuzzHex(typed).constData(), static_cast<long long>(expected.count),
                     static_cast<long long>(byIndex->count), static_cast<long long>(byScan->count));
        FUZZ_CHECK(false);
    }
    FUZZ_CHECK(d.indexed.count(typed) == expected.count);
    FUZZ_CHECK(d.scanned.count(typed) == expected.count);
}

} // namespace

// The text typed; or, after a leading U+0001, a word to add, U+0002, the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString units = FuzzUnits(data, size);
    if (!units.startsWith(QChar(1))) {
        Check(units, Words());
        return 0;
    }
    const qsizetype split = units.indexOf(QChar(2));
    const QString added = units.mid(1, split < 0 ? -1 : split - 1);
    const QString typed = split < 0 ? added : units.mid(split + 1);
    // An empty text would be stored as NULL: nothing to add.
    if (added.isEmpty()) {
        Check(typed, Words());
        return 0;
    }

    DataView &ci = Dict().ci;
    ci.setRecordSource(Schema::kWords);
    FUZZ_CHECK(ci.refresh());
    FUZZ_CHECK(ci.addNew());
    FUZZ_CHECK(ci.setField(Schema::kWord, added));
    FUZZ_CHECK(ci.update());
    FUZZ_CHECK(ci.moveLast());
    FUZZ_CHECK(ci.field(Schema::kWord) == added);
    Check(typed, Words() << added);
    FUZZ_CHECK(ci.remove());
    Check(typed, Words());
    return 0;
}
