#include "tools/dict/EntryText.h"

#include <QRegularExpression>

QStringList SplitGloss(const QString &gloss)
{
    // "(same as U+4E18 丘)": the character says it all to a reader.
    static const QRegularExpression codePoint(QStringLiteral("U\\+[0-9A-F]{4,5}\\s*"));
    QString text = gloss;
    text.remove(codePoint);
    QStringList senses, cantonese;
    for (const QString &part : text.split(u';')) {
        const QString sense = part.trimmed();
        if (sense.isEmpty())
            continue;
        // Senses marked as Cantonese usage only where nothing else is known.
        (sense.startsWith(QStringLiteral("(Cant.)")) ? cantonese : senses) << sense;
    }
    if (senses.isEmpty())
        senses = cantonese;
    return senses.mid(0, kMaxSenses);
}

QString NumberedSenses(const QStringList &senses)
{
    QString text;
    for (qsizetype i = 0; i < senses.size() && i < kMaxSenses; ++i)
        text += QChar(char16_t(0x2488 + i)) + senses.at(i);
    return text;
}

QStringList WordSenses(const QString &explanation)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,2}\\s*[.．]\\s*"));
    QStringList senses;
    for (const QString &line : explanation.split(u'\n')) {
        QString sense = line.trimmed();
        sense.remove(number);
        sense = sense.trimmed();
        if (!sense.isEmpty())
            senses << sense;
    }
    return senses;
}

bool IsCrossReferenceOnly(const QString &explanation)
{
    static const QRegularExpression reference(
        QStringLiteral("^见\\s*[\"“「『《〈].{1,16}[\"”」』》〉][。.]?$"));
    const QStringList senses = WordSenses(explanation);
    return senses.size() == 1 && reference.match(senses.first()).hasMatch();
}

QString WordExplanationText(const QString &explanation)
{
    const QStringList senses = WordSenses(explanation);
    if (senses.size() == 1)
        return senses.first();
    QStringList lines;
    for (qsizetype i = 0; i < senses.size(); ++i)
        lines << QString::number(i + 1) + u'.' + senses.at(i);
    return lines.join(QStringLiteral("\r\n"));
}

namespace
{

QString KeepOnOneLine(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'【')
            text[i] = QChar(u'〔');
        else if (c == u'】')
            text[i] = QChar(u'〕');
        else if (c >= 0x2460 && c <= 0x2469) // ① … ⑩ → ⑴ … ⑽
            text[i] = QChar(char16_t(c - 0x2460 + 0x2474));
        else if (c >= 0x2488 && c <= 0x249B) // ⒈ … ⒛ → ⑴ … ⒇
            text[i] = QChar(char16_t(c - 0x2488 + 0x2474));
        else if (c == u'\r' || c == u'\n' || c == u'\t')
            text[i] = QChar(u' ');
    }
    return text;
}

} // namespace

QString InlineWordExplanation(const QString &explanation, int maxSenses, int maxLength)
{
    const QStringList senses = WordSenses(explanation);
    QString text;
    const qsizetype count = std::min<qsizetype>(senses.size(), maxSenses);
    for (qsizetype i = 0; i < count; ++i) {
        const QString sense = KeepOnOneLine(senses.at(i));
        if (i > 0 && text.size() + sense.size() > maxLength)
            break;
        if (count > 1)
            text += QChar(char16_t(0x2474 + i)); // ⑴ ⑵ …
        text += sense;
    }
    if (text.size() > maxLength) {
        // Cut after the last full stop that keeps some substance, else hard.
        const qsizetype stop = text.lastIndexOf(u'。', maxLength - 1);
        text = stop >= maxLength / 3 ? text.left(stop + 1) : text.left(maxLength) + u'…';
    }
    return text;
}

QString CharacterEntryText(const QString &head, const QString &reading, const QStringList &senses,
                           const QList<EntryWord> &words)
{
    QString text = head + u' ' + reading + u' ' + NumberedSenses(senses);
    for (const EntryWord &word : words)
        text += u'【' + word.word + u'】' + word.explanation;
    return text;
}
