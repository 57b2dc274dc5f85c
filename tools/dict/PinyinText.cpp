#include "tools/dict/PinyinText.h"

#include "data/ToneSyllable.h"

#include <QStringList>

std::optional<PinyinSyllable> ParsePinyinSyllable(const QString &marked)
{
    const auto parsed = ParseToneMarkedSyllable(marked);
    if (!parsed)
        return std::nullopt;
    // The index writes ü as v only after l and n, and not before e.
    QString letters = parsed->letters;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters.at(i) != u'v')
            continue;
        const bool afterLOrN = i > 0 && (letters.at(i - 1) == u'l' || letters.at(i - 1) == u'n');
        const bool beforeE = i + 1 < letters.size() && letters.at(i + 1) == u'e';
        letters[i] = QChar(afterLOrN && !beforeE ? u'v' : u'u');
    }
    return PinyinSyllable{letters, parsed->tone};
}

std::optional<QString> MarkedFromNumbered(const QString &numbered)
{
    if (numbered.size() < 2)
        return std::nullopt;
    const int tone = numbered.back().unicode() - u'0';
    if (tone < 1 || tone > 5)
        return std::nullopt;
    QString letters = numbered.chopped(1);
    letters.replace(QStringLiteral("u:"), QStringLiteral("ü"));
    letters.replace(QStringLiteral("U:"), QStringLiteral("Ü"));
    const QString lower = letters.toLower();
    for (QChar c : lower)
        if (!(c >= u'a' && c <= u'z') && c != u'ü')
            return std::nullopt;
    // The mark goes on a or e, on the o of ou, else on the last vowel; the
    // syllabic nasals and the r of erhua carry it themselves or not at all.
    qsizetype at = lower.indexOf(u'a');
    if (at < 0)
        at = lower.indexOf(u'e');
    if (at < 0)
        at = lower.indexOf(QStringLiteral("ou"));
    for (qsizetype i = lower.size() - 1; at < 0 && i >= 0; --i)
        if (QStringView(u"iouü").contains(lower.at(i)))
            at = i;
    if (at < 0) {
        static const QStringList nasals{QStringLiteral("m"), QStringLiteral("n"),
                                        QStringLiteral("ng"), QStringLiteral("hm"),
                                        QStringLiteral("hng")};
        if (lower == u"r" && tone == 5)
            return letters;
        if (!nasals.contains(lower))
            return std::nullopt;
        at = lower.indexOf(u'm') >= 0 ? lower.indexOf(u'm') : lower.indexOf(u'n');
    }
    static constexpr char16_t marks[] = {0x0304, 0x0301, 0x030C, 0x0300};
    if (tone < 5)
        letters.insert(at + 1, QChar(marks[tone - 1]));
    const QString marked = letters.normalized(QString::NormalizationForm_C);
    if (!ParsePinyinSyllable(marked))
        return std::nullopt;
    return marked;
}
