#include "lookup/CharacterLookup.h"

#include "data/CharacterEntries.h"
#include "data/CodeTables.h"
#include "data/DataView.h"
#include "data/GbkCode.h"
#include "data/Messages.h"
#include "data/Schema.h"
#include "data/ScrambleText.h"
#include "lookup/CharacterCode.h"
#include "lookup/EntryLayout.h"

namespace
{

const QString kSearchTitle = QStringLiteral("查询");
const QString kBrowseTitle = QStringLiteral("查看");

} // namespace

CodeTableLookups CodeTableLookups::embedded()
{
    return {[](const QString &key) { return StrokeCountOf(key); },
            [](const QString &key) { return WubiCodeOf(key); }};
}

CharacterLookup::CharacterLookup(CharacterPage &page, DataView &data1, DataView &data5,
                                 MessageInterface &messages, CodeTableLookups tables)
    : page_(page), data1_(data1), data5_(data5), messages_(messages), tables_(std::move(tables))
{
}

void CharacterLookup::LookupCharacter(const QString &typed)
{
    if (typed.isEmpty()) {
        messages_.show(QStringLiteral("请输入要查询的字！"), kSearchTitle, MessageIcon::Error);
        page_.focusInput();
        return;
    }
    // A character beyond the Basic Multilingual Plane is two UTF-16 units;
    // the box keeps it whole rather than half of it.
    const bool pair = typed.size() >= 2 && typed[0].isHighSurrogate() && typed[1].isLowSurrogate();
    const QString character = typed.left(pair ? 2 : 1);
    page_.setInputText(character);
    if (IsRejectedCharacterCode(GbkCodeOf(character.front())))
        return;
    Search(character);
}

bool CharacterLookup::LookupPickedCharacter(const QString &picked)
{
    page_.setInputText(picked);
    return Search(picked);
}

void CharacterLookup::ShowDatabaseFault(const DataView &view, const QString &title)
{
    messages_.show(DatabaseFaultMessage(view.fault()), title, MessageIcon::Error,
                   MessageButtons::Ok, view.errorText());
}

bool CharacterLookup::Search(const QString &character)
{
    // A file that cannot serve the lookup says so: neither "not found" nor the
    // entries gathered before the failure would be true.
    const auto entries = CharacterEntries(data1_, character, kMaxEntries);
    if (!entries) {
        ShowDatabaseFault(data1_, kSearchTitle);
        return false;
    }
    if (entries->texts.isEmpty()) {
        messages_.show(QStringLiteral("没有找你所要查找的字！"), kSearchTitle,
                       MessageIcon::Warning);
        return false;
    }

    page_.setHeadCharacter(character);
    page_.setIdiomInput(character);
    page_.setWordInput(character);
    // An entry without a stored text is left out together with its separator.
    QString shown = entries->texts.front();
    for (const QString &text : entries->texts.mid(1)) {
        if (!text.isNull())
            shown += QStringLiteral("\r\n") + EntrySeparator() + text;
    }
    page_.setEntryText(LayoutEntryText(shown));

    // The panel describes the character now shown and nothing else: each step
    // runs on it and writes its field, empty where a table has no entry.
    TotalStrokeStep(character);
    AreaPositionStep(character);
    RadicalStep(character);
    WubiStep(character);
    return true;
}

void CharacterLookup::TotalStrokeStep(const QString &character)
{
    const auto count = tables_.strokeCountOf ? tables_.strokeCountOf(character) : std::nullopt;
    page_.setCode(TotalStrokesField, count.value_or(QString()));
}

void CharacterLookup::AreaPositionStep(const QString &character)
{
    if (character.isEmpty())
        return;
    page_.setCode(AreaPositionField, AreaPositionText(GbkCodeOf(character.front())));
}

void CharacterLookup::RadicalStep(const QString &character)
{
    // The character is bound, never spliced into the query text.
    data5_.setRecordSource(Schema::kRadicals,
                           QStringLiteral("instr(%1, ?) > 0").arg(Schema::kRadicalCharacter),
                           {character});
    const bool positioned = data5_.refresh() && data5_.moveFirst();
    const auto radical = positioned ? data5_.field(Schema::kRadicalOrdinal) : std::nullopt;
    const bool radicalRead = !data5_.failed();
    const auto outside = positioned ? data5_.field(Schema::kOutsideStrokesOrdinal) : std::nullopt;
    page_.setCode(RadicalField, radical ? ScrambleRadical(*radical) : QString());
    page_.setCode(OutsideStrokesField, outside ? ScrambleRadical(*outside) : QString());
    // Empty boxes would say the character has no radical data.
    if (!radicalRead || data5_.failed())
        ShowDatabaseFault(data5_, kSearchTitle);
}

void CharacterLookup::WubiStep(const QString &character)
{
    const auto code = tables_.wubiCodeOf ? tables_.wubiCodeOf(character) : std::nullopt;
    page_.setCode(WubiField, code.value_or(QString()));
}

void CharacterLookup::StepBack()
{
    Step(false);
}

void CharacterLookup::StepForward()
{
    Step(true);
}

QString CharacterLookup::RecordCharacter() const
{
    // Built entries hold a marker before the head character; entries added in
    // the editor hold the character alone.
    const auto hanzi = data1_.field(Schema::kHeadCharacter);
    if (!hanzi)
        return QString();
    return hanzi->size() >= 2 ? hanzi->mid(1, 1) : *hanzi;
}

void CharacterLookup::Step(bool forward)
{
    // A view without a record set (the file could not be read at start, or at
    // the last lookup) takes the table again before the walk: "end of the
    // dictionary" would otherwise stand for a file that failed.
    if (!data1_.hasRecordSet()) {
        data1_.setRecordSource(Schema::kCharacters);
        if (!data1_.refresh()) {
            ShowDatabaseFault(data1_, kBrowseTitle);
            return;
        }
    }
    // A failed move is skipped; the edge test decides. Past an edge the view stays
    // there, so the opposite step lands on the first or last record.
    const auto move = [&] { forward ? data1_.moveNext() : data1_.movePrevious(); };
    const auto atEdge = [&] { return forward ? data1_.eof() : data1_.bof(); };

    // The other entries of the character in view that stand right beside it are
    // passed over, so each press shows another character in either direction.
    const QString leaving = RecordCharacter();
    if (data1_.failed()) {
        ShowDatabaseFault(data1_, kBrowseTitle);
        return;
    }
    move();
    QString reachedCharacter;
    while (!atEdge()) {
        reachedCharacter = RecordCharacter();
        if (data1_.failed()) {
            ShowDatabaseFault(data1_, kBrowseTitle);
            return;
        }
        if (leaving.isEmpty() || reachedCharacter != leaving)
            break;
        move();
    }
    if (atEdge()) {
        if (forward)
            messages_.show(QStringLiteral("已到字典的结尾处！"), kBrowseTitle, MessageIcon::Error);
        else
            messages_.show(QStringLiteral("已到字典的起点处！"), kBrowseTitle, MessageIcon::Error);
        return;
    }
    const int reached = data1_.position();
    LookupCharacter(reachedCharacter);
    // The lookup leaves the view on the last entry it gathered, which for a
    // character with several readings may stand far ahead in the table; the
    // walk goes on from the record this step reached instead.
    data1_.moveTo(reached);
}

void CharacterLookup::LookupClickedCharacter(const QString &text, int selectionStart)
{
    if (selectionStart < 0 || selectionStart >= text.size())
        return;
    const QChar character = text.at(selectionStart);
    if (character == QLatin1Char(' ') || IsRejectedCharacterCode(GbkCodeOf(character)))
        return;
    LookupCharacter(QString(character));
}
