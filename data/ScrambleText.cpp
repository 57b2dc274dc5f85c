/*
 * XORs each UTF-16 unit with the key made of keyHigh above keyLow, so a second pass with the same
 * pair restores the text.
 */
#include "data/ScrambleText.h"

QString ScrambleText(const QString &text, std::uint8_t keyLow, std::uint8_t keyHigh)
{
    const char16_t key = char16_t((keyHigh << 8) | keyLow);
    QString result(text.size(), Qt::Uninitialized);
    const QChar *in = text.constData();
    QChar *out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(char16_t(in[i].unicode() ^ key));
    return result;
}
