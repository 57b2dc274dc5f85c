// A character's code and the layout of an entry text: the area-position code
// names the code it came from, codes stay in the GBK ranges, and the layout
// only puts blank lines before markers (taking none away but inside a
// cross-reference), so the text without line breaks is unchanged.
#include "data/GbkCode.h"
#include "lookup/CharacterCode.h"
#include "lookup/EntryLayout.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstring>

namespace
{

const QString kBlankLine = QStringLiteral("\r\n\r\n");

QString WithoutBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

bool InGroup(char16_t unit, char16_t first, char16_t last)
{
    return unit >= first && unit <= last;
}

// Every marker of the group in `laidOut` stands after a blank line.
void CheckGroup(const QString &laidOut, bool (*isMarker)(char16_t))
{
    for (qsizetype i = 0; i < laidOut.size(); ++i) {
        if (isMarker(laidOut[i].unicode()))
            FUZZ_CHECK(laidOut.first(i).endsWith(kBlankLine));
    }
}

void CheckCode(int code)
{
    const QString text = AreaPositionText(code);
    if (text.isEmpty())
        return;
    // Area 1 to 94, then the position in two digits.
    FUZZ_CHECK(text.size() == 3 || text.size() == 4);
    bool ok = false;
    const int area = text.chopped(2).toInt(&ok);
    FUZZ_CHECK(ok);
    const int position = text.right(2).toInt(&ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(area >= 1 && area <= 94 && position >= 1 && position <= 94);
    FUZZ_CHECK(code == ((area + 0xa0) << 8 | (position + 0xa0)));
}

} // namespace

// The first four bytes are a code; all bytes are also an entry text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= 4) {
        int code;
        std::memcpy(&code, data, sizeof code);
        CheckCode(code);
        CheckCode(code & 0xffff);
        IsRejectedCharacterCode(code);
    }
    const QString text = FuzzUnits(data, size);

    for (QChar c : text.first(qMin<qsizetype>(text.size(), 4))) {
        const int code = GbkCodeOf(c);
        FUZZ_CHECK(code >= 0 && code <= 0xffff);
        if (code < 0x80 && code != '?')
            FUZZ_CHECK(c.unicode() == code);
        if (code >= 0x100)
            FUZZ_CHECK(code >> 8 >= 0x81 && code >> 8 <= 0xfe && (code & 0xff) >= 0x40 &&
                       (code & 0xff) != 0x7f && (code & 0xff) <= 0xfe);
        CheckCode(code);
    }

    const QString laidOut = LayoutEntryText(text);
    FUZZ_CHECK(WithoutBreaks(laidOut) == WithoutBreaks(text));
    const bool fullStop = text.contains(QChar(0x2488));
    const bool circled = text.contains(QChar(0x2460));
    const bool bracket = text.contains(QChar(0x3010));
    if (!fullStop && !circled && !bracket)
        FUZZ_CHECK(laidOut == text);
    if (fullStop)
        CheckGroup(laidOut, [](char16_t u) { return InGroup(u, 0x2488, 0x2499); });
    if (circled)
        CheckGroup(laidOut, [](char16_t u) {
            return InGroup(u, 0x2460, 0x2469) || InGroup(u, 0x247e, 0x2486);
        });
    if (bracket) {
        FUZZ_CHECK(!laidOut.contains(QStringLiteral("见") + kBlankLine + QChar(0x3010)));
        for (qsizetype i = 0; i < laidOut.size(); ++i) {
            if (laidOut[i] == QChar(0x3010))
                FUZZ_CHECK(laidOut.first(i).endsWith(kBlankLine) ||
                           laidOut.first(i).endsWith(QStringLiteral("见")));
        }
    }
    return 0;
}
