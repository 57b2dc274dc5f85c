#include "lookup/EntryLayout.h"

namespace
{

const QString kBreak = QStringLiteral("\r\n");
const QString kBlankLine = QStringLiteral("\r\n\r\n");

// Puts a blank line in front of each marker, markers taken in order.
void BreakBeforeEach(QString &text, const QString &markers)
{
    for (const QChar marker : markers)
        text.replace(marker, kBlankLine + marker);
}

} // namespace

QString EntrySeparator()
{
    return QString(34, QChar(0x2500)) + QChar(0x2014);
}

QString LayoutEntryText(QString text)
{
    // ⒈ to ⒙; the entries never number a sense beyond 18 this way.
    QString fullStopNumbers;
    for (char16_t unit = 0x2488; unit <= 0x2499; ++unit)
        fullStopNumbers.append(QChar(unit));
    // ① to ⑩, then ⑾ to ⒆, as the entries write 11 and above.
    QString circledNumbers;
    for (char16_t unit = 0x2460; unit <= 0x2469; ++unit)
        circledNumbers.append(QChar(unit));
    for (char16_t unit = 0x247E; unit <= 0x2486; ++unit)
        circledNumbers.append(QChar(unit));

    if (text.contains(fullStopNumbers.front()))
        BreakBeforeEach(text, fullStopNumbers);
    if (text.contains(circledNumbers.front()))
        BreakBeforeEach(text, circledNumbers);

    const QChar bracket(0x3010);
    if (text.contains(bracket)) {
        text.replace(bracket, kBlankLine + bracket);
        // A cross-reference "见【…】" reads as one phrase, so it keeps its line.
        text.replace(QStringLiteral("见") + kBlankLine + bracket, QStringLiteral("见") + bracket);
    }
    return text;
}
