/*
 * Loads the numbered UTF-16LE table strings from the program's resources and searches them with
 * plain substring scans. A key's entry is the text after its match up to the next space, a
 * syllable's entry is the run after an exact syllable word, and a radical's entry lies between two
 * markers. The ...In functions take the tables as arguments, while the wrappers load the resource
 * tables again on every call.
 */
#include "data/CodeTables.h"

#include <QFile>

namespace
{

// The text from p + 1 up to the next space at or after p. For table "工3 " and p = 0 the space is
// at 2, giving "3"; with no space after p the result is nullopt.
std::optional<QString> TextUpToSpace(const QString &table, qsizetype p)
{
    const qsizetype q = table.indexOf(u' ', p);
    if (q < 0 || q == p)
        return std::nullopt;
    return table.mid(p + 1, q - p - 1);
}

} // namespace

QString LoadCodeTable(int number)
{
    if (number < 101 || number > 106)
        return QString();
    QFile file(QStringLiteral(":/tables/%1.txt").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    // Two bytes make one unit, low byte first; an odd last byte is left out.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8));
    return text;
}

std::optional<QString> StrokeCountIn(const QString &table101, const QString &key)
{
    const qsizetype p = table101.indexOf(key);
    if (p < 0)
        return std::nullopt;
    // One unit is skipped after the key's start whatever the key's length: for
    // a one-character key that is the character itself.
    return TextUpToSpace(table101, p);
}

std::optional<QString> WubiCodeIn(const QString &table105, const QString &table106,
                                  const QString &key)
{
    qsizetype p = table105.indexOf(key);
    std::optional<QString> code;
    if (p >= 0)
        code = TextUpToSpace(table105, p);
    else if ((p = table106.indexOf(key)) >= 0)
        code = TextUpToSpace(table106, p);
    if (code) {
        const qsizetype zero = code->indexOf(QChar(0));
        if (zero >= 0)
            code->truncate(zero);
    }
    return code;
}

namespace
{

std::optional<QString> RunOfSyllable(const QString &table, const QString &syllable)
{
    // A match inside a longer word is passed over. In "ba 八巴 bai 白", "ba" matches at 0 with a
    // space at 2, so the run is "八巴". "bai" matches at 6 with a space at 9 and no later space, so
    // its run "白" goes to the end of the table.
    for (qsizetype p = table.indexOf(syllable); p >= 0; p = table.indexOf(syllable, p + 1)) {
        const qsizetype end = p + syllable.size();
        if ((p == 0 || table.at(p - 1) == u' ') && end < table.size() && table.at(end) == u' ') {
            const qsizetype next = table.indexOf(u' ', end + 1);
            return table.mid(end + 1, next < 0 ? -1 : next - end - 1);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> SyllableCharactersIn(const QString &table102, const QString &table104,
                                            const QString &syllable)
{
    if (syllable.isEmpty())
        return std::nullopt;
    if (auto run = RunOfSyllable(table102, syllable))
        return run;
    return RunOfSyllable(table104, syllable);
}

std::optional<QString> RadicalCharactersIn(const QString &table103, const QString &radical)
{
    const qsizetype p = table103.indexOf(radical + u'部');
    if (p < 0)
        return std::nullopt;
    const qsizetype open = table103.indexOf(u'○', p);
    if (open < 0)
        return std::nullopt;
    const qsizetype close = table103.indexOf(u'●', open + 1);
    if (close < 0)
        return std::nullopt;
    return table103.mid(open + 1, close - open - 1);
}

std::optional<QString> StrokeCountOf(const QString &key)
{
    return StrokeCountIn(LoadCodeTable(101), key);
}

std::optional<QString> WubiCodeOf(const QString &key)
{
    return WubiCodeIn(LoadCodeTable(105), LoadCodeTable(106), key);
}

std::optional<QString> SyllableCharacters(const QString &syllable)
{
    return SyllableCharactersIn(LoadCodeTable(102), LoadCodeTable(104), syllable);
}

std::optional<QString> RadicalCharacters(const QString &radical)
{
    return RadicalCharactersIn(LoadCodeTable(103), radical);
}
