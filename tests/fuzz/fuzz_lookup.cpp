// The character lookup through a page of plain strings, on a small
// dictionary: whatever is typed, picked or double-clicked, the page shows the
// entries that plain containment finds in table order (at most seven, laid
// out), or the right message with the fields left as they were; browsing
// only ever shows a record's character or the edge messages.
#include "data/DataView.h"
#include "data/GbkCode.h"
#include "data/ScrambleText.h"
#include "lookup/CharacterCode.h"
#include "lookup/CharacterLookup.h"
#include "lookup/EntryLayout.h"
#include "tests/LookupFixture.h"
#include "tests/MessageRecorder.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>
#include <optional>
#include <vector>

namespace
{

using LookupFixture::PageFields;

const QString kOldInput = QStringLiteral("old input");
const QString kOldHead = QStringLiteral("old head");
const QString kOldEntries = QStringLiteral("old entries");
const QString kNotFound = QStringLiteral("没有找你所要查找的字！");
const QString kEmpty = QStringLiteral("请输入要查询的字！");

struct Entry {
    QString hanzi;
    std::optional<QString> text;
};

// The fixture's rows of zi, read back once: the oracle works on these.
struct Dictionary {
    DataFixture fixture;
    DataView data1;
    DataView data5;
    std::vector<Entry> entries;

    Dictionary()
    {
        LookupFixture::Fill(fixture);
        // Entries whose head holds a character beyond the BMP and a lone half.
        fixture.addEntry(QStringLiteral("◆𠀀"), QStringLiteral("𠀀 ⒈古字【𠀀子】"));
        fixture.addEntry(QString(QChar(0xd840)), QStringLiteral("半 ①一"));
        SqliteStatement read;
        FUZZ_CHECK(read.prepare(fixture.db(), QStringLiteral("SELECT hanzi, jieshi FROM zi ORDER "
                                                             "BY rowid")));
        while (read.step() == SQLITE_ROW) {
            Entry entry{read.text(0), std::nullopt};
            if (!read.isNull(1)) {
                const QByteArray bytes = read.value(1).toByteArray();
                entry.text =
                    ScrambleExplanation(FromUtf16LeBytes(bytes.constData(), int(bytes.size())));
            }
            entries.push_back(entry);
        }
        FUZZ_CHECK(data1.setDatabaseName(fixture.path()));
        FUZZ_CHECK(data5.setDatabaseName(fixture.path()));
        data1.setRecordSource(QStringLiteral("zi"));
        FUZZ_CHECK(data1.refresh());
    }

    // What the page shows for c, or nullopt when nothing holds it.
    std::optional<QString> Shown(const QString &c) const
    {
        QStringList found;
        QList<bool> stored;
        for (const Entry &entry : entries) {
            if (entry.hanzi.contains(c) && found.size() < CharacterLookup::kMaxEntries) {
                found << entry.text.value_or(QString());
                stored << entry.text.has_value();
            }
        }
        if (found.isEmpty())
            return std::nullopt;
        QString shown = found.front();
        for (int i = 1; i < found.size(); ++i) {
            if (stored[i])
                shown += QStringLiteral("\r\n") + EntrySeparator() + found[i];
        }
        return LayoutEntryText(shown);
    }
};

Dictionary &Dict()
{
    static const auto dictionary = std::make_unique<Dictionary>();
    return *dictionary;
}

void CheckSearch(const PageFields &page, const MessageRecorder &messages, const QString &c)
{
    const auto shown = Dict().Shown(c);
    if (!shown) {
        FUZZ_CHECK(messages.texts() == QStringList{kNotFound});
        FUZZ_CHECK(page.head == kOldHead && page.entries == kOldEntries);
        return;
    }
    FUZZ_CHECK(messages.messages.isEmpty());
    FUZZ_CHECK(page.head == c && page.word == c && page.idiom == c);
    if (page.entries != *shown) {
        std::fprintf(stderr, "looked up %s\n", FuzzHex(c).constData());
        FUZZ_CHECK(page.entries == *shown);
    }
}

void CheckTyped(const PageFields &page, const MessageRecorder &messages, const QString &typed)
{
    if (typed.isEmpty()) {
        FUZZ_CHECK(messages.texts() == QStringList{kEmpty});
        FUZZ_CHECK(page.input == kOldInput && page.head == kOldHead);
        return;
    }
    const QString c = typed.left(1);
    FUZZ_CHECK(page.input == c);
    if (IsRejectedCharacterCode(GbkCodeOf(c.front()))) {
        FUZZ_CHECK(messages.messages.isEmpty() && page.head == kOldHead &&
                   page.entries == kOldEntries);
        return;
    }
    CheckSearch(page, messages, c);
}

} // namespace

// The first byte chooses the way in; the rest is the text (and, for a
// double-click, the second byte the place clicked).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    Dictionary &d = Dict();
    PageFields page;
    page.input = kOldInput;
    MessageRecorder messages;
    CharacterLookup lookup(page, d.data1, d.data5, messages, LookupFixture::Tables());
    const QString text = FuzzUnits(data + 2, size - 2);

    switch (data[0] % 4) {
    case 0:
        lookup.LookupCharacter(text);
        CheckTyped(page, messages, text);
        break;
    case 1: {
        const bool found = lookup.LookupPickedCharacter(text);
        FUZZ_CHECK(page.input == text);
        FUZZ_CHECK(found == d.Shown(text).has_value());
        CheckSearch(page, messages, text);
        break;
    }
    case 2: {
        const int place = data[1] % (text.size() + 1);
        lookup.LookupClickedCharacter(text, place);
        const bool looks = place < text.size() && text[place] != u' ' &&
                           !IsRejectedCharacterCode(GbkCodeOf(text[place]));
        if (looks)
            CheckTyped(page, messages, text.mid(place, 1));
        else
            FUZZ_CHECK(messages.messages.isEmpty() && page.input == kOldInput);
        break;
    }
    default:
        // Steps: each bit of the text's units, forward or back.
        for (QChar c : text.first(qMin<qsizetype>(text.size(), 8))) {
            messages.messages.clear();
            page.input = kOldInput;
            page.head = kOldHead;
            c.unicode() % 2 ? lookup.StepForward() : lookup.StepBack();
            const QStringList shown = messages.texts();
            FUZZ_CHECK(shown.isEmpty() ||
                       shown == QStringList{QStringLiteral("已到字典的结尾处！")} ||
                       shown == QStringList{QStringLiteral("已到字典的起点处！")});
            if (!shown.isEmpty())
                continue;
            // A record reached shows its character, unless the lookup rejects it.
            if (page.head == kOldHead)
                FUZZ_CHECK(page.input.size() == 1 &&
                           IsRejectedCharacterCode(GbkCodeOf(page.input.front())));
            else
                FUZZ_CHECK(d.Shown(page.head).has_value());
        }
        break;
    }
    return 0;
}
