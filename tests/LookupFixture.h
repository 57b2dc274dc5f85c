// A small dictionary for the character page: entries in a known table order,
// radical data for two characters and tiny code tables in the stored layout.
#pragma once

#include "data/CodeTables.h"
#include "lookup/CharacterLookup.h"
#include "lookup/EntryLayout.h"
#include "tests/DataFixture.h"

#include <QStringList>
#include <array>

namespace LookupFixture
{

// Entry texts (plain); the fixture stores them scrambled.
inline const QString kAh1 = QStringLiteral("啊 ā 叹词。⒈表示惊异。⒉表示赞叹。见【呵】");
inline const QString kAh2 = QStringLiteral("啊 á 叹词。①表示追问。②表示惊疑。【啊哈】");
inline const QString kA = QStringLiteral("阿 ā 前缀。【阿姨】母亲的姐妹。");
inline const QString kGong = QStringLiteral("工 gōng 工人。");
inline const QString kJia = QStringLiteral("甲 jiǎ 天干的第一位。");
inline const QString kKong = QStringLiteral("空 kōng 天空。");
inline const QString kBing = QStringLiteral("丙 bǐng 天干的第三位。");

inline QString Duo(int n)
{
    return QStringLiteral("多 duō 第%1条").arg(n);
}

inline QString Yi(int n)
{
    return QStringLiteral("乙 yǐ 第%1条").arg(n);
}

// Rows of zi in table order. "丁" holds its head character alone, as an entry
// added by the editor; the first "空" has no stored text.
inline void Fill(DataFixture &fixture)
{
    fixture.addEntry(QStringLiteral("◆啊"), kAh1);
    fixture.addEntry(QStringLiteral("◆啊"), kAh2);
    fixture.addEntry(QStringLiteral("◆阿"), kA);
    fixture.addEntry(QStringLiteral("◆工"), kGong);
    for (int n = 1; n <= 9; ++n)
        fixture.addEntry(QStringLiteral("◆多"), Duo(n));
    fixture.addEntry(QStringLiteral("丁"), QStringLiteral("丁 dīng 天干的第四位。"));
    fixture.addEntry(QStringLiteral("◆甲"), kJia);
    for (int n = 1; n <= 3; ++n)
        fixture.addEntry(QStringLiteral("◆乙"), Yi(n));
    fixture.insert(QStringLiteral("zi"), {QStringLiteral("◆空"), QVariant()});
    fixture.addEntry(QStringLiteral("◆空"), kKong);
    fixture.addEntry(QStringLiteral("◆丙"), kBing);

    const auto radical = [&](const QString &name, const QString &root, const QString &outside) {
        fixture.insert(QStringLiteral("bs"), {name, Utf16LeBytes(ScrambleRadical(root)),
                                              Utf16LeBytes(ScrambleRadical(outside))});
    };
    radical(QStringLiteral("啊"), QStringLiteral("口"), QStringLiteral("7"));
    radical(QStringLiteral("工"), QStringLiteral("工"), QStringLiteral("0"));
}

// Code tables in the layout of the embedded ones; 多 has neither a stroke
// count nor a Wubi code, 龙 a stroke count but no entry, and a digit is found
// inside "啊10".
inline const QString kStrokes = QStringLiteral("啊10 阿7 工3 甲5 龙5 ");
inline const QString kWubi1 = QStringLiteral("工aaaa 阿bs 甲lhnh ");
inline const QString kWubi2 = QStringLiteral("啊kbsk 乙nnll ");

inline CodeTableLookups Tables()
{
    return {[](const QString &key) { return StrokeCountIn(kStrokes, key); },
            [](const QString &key) { return WubiCodeIn(kWubi1, kWubi2, key); }};
}

// The page as plain strings; each starts with a mark, so "unchanged" shows.
struct PageFields : CharacterPage {
    QString input;
    QString head = QStringLiteral("old head");
    QString entries = QStringLiteral("old entries");
    QString word = QStringLiteral("old word");
    QString idiom = QStringLiteral("old idiom");
    std::array<QString, kCodeFieldCount> codes{QStringLiteral("old0"), QStringLiteral("old1"),
                                               QStringLiteral("old2"), QStringLiteral("old3"),
                                               QStringLiteral("old4")};
    int focusCount = 0;

    void setInputText(const QString &text) override { input = text; }
    void focusInput() override { ++focusCount; }
    void setHeadCharacter(const QString &text) override { head = text; }
    void setEntryText(const QString &text) override { entries = text; }
    void setWordInput(const QString &text) override { word = text; }
    void setIdiomInput(const QString &text) override { idiom = text; }
    void setCode(CodeField field, const QString &text) override { codes[field] = text; }
};

// The text of the entries as the page shows them, separators included.
inline QString Joined(const QStringList &entries)
{
    return LayoutEntryText(entries.join(QStringLiteral("\r\n") + EntrySeparator()));
}

} // namespace LookupFixture
