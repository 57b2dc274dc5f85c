// The scrambler and the conversions of stored text: scrambling twice gives the
// text back; UTF-16LE bytes and our UTF-8 give back every unit, also through
// SQLite, and our UTF-8 is the standard one for well-formed text.
#include "data/ScrambleText.h"
#include "data/SqliteHandle.h"
#include "tests/fuzz/FuzzSupport.h"

namespace
{

sqlite3 *Memory()
{
    static sqlite3 *db = [] {
        sqlite3 *opened = nullptr;
        sqlite3_open(":memory:", &opened);
        return opened;
    }();
    return db;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t keyLow = data[0];
    const std::uint8_t keyHigh = data[1];
    const QString text = FuzzUnits(data + 2, size - 2);

    const QString scrambled = ScrambleText(text, keyLow, keyHigh);
    FUZZ_CHECK(scrambled.size() == text.size());
    FUZZ_CHECK(ScrambleText(scrambled, keyLow, keyHigh) == text);
    for (qsizetype i = 0; i < text.size(); ++i)
        FUZZ_CHECK((scrambled[i].unicode() ^ text[i].unicode()) == (keyHigh << 8 | keyLow));

    // UTF-16LE bytes, as the scrambled fields are stored.
    const QByteArray units = Utf16LeBytes(scrambled);
    FUZZ_CHECK(units.size() == 2 * scrambled.size());
    FUZZ_CHECK(FromUtf16LeBytes(units.constData(), int(units.size())) == scrambled);
    FUZZ_CHECK(Utf16LeBytes(FromUtf16LeBytes(data + 2, int(size - 2))) ==
               QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype((size - 2) & ~1u)));

    // Text as it is bound: every unit comes back.
    const QByteArray utf8 = StoredUtf8(text);
    FUZZ_CHECK(FromStoredUtf8(utf8.constData(), utf8.size()) == text);
    if (!HasLoneSurrogate(text))
        FUZZ_CHECK(utf8 == text.toUtf8());
    // Any bytes decode; bytes of well-formed UTF-8 decode as Qt decodes them.
    const auto *raw = reinterpret_cast<const char *>(data);
    const QString decoded = FromStoredUtf8(raw, qsizetype(size));
    const QString qtDecoded = QString::fromUtf8(raw, qsizetype(size));
    if (qtDecoded.toUtf8() == QByteArray(raw, qsizetype(size)) &&
        !qtDecoded.contains(QChar(0xfffd)))
        FUZZ_CHECK(decoded == qtDecoded);

    // Through the engine, as a bound parameter read back as a value.
    SqliteStatement echo;
    FUZZ_CHECK(echo.prepare(Memory(), QStringLiteral("SELECT ?1, length(CAST(?1 AS BLOB))")));
    FUZZ_CHECK(echo.bindText(1, text));
    FUZZ_CHECK(echo.step() == SQLITE_ROW);
    if (echo.text(0) != text) {
        std::fprintf(stderr, "bound %s\nread  %s\n", FuzzHex(text).constData(),
                     FuzzHex(echo.text(0)).constData());
        FUZZ_CHECK(echo.text(0) == text);
    }
    FUZZ_CHECK(echo.int64(1) == utf8.size());
    return 0;
}
