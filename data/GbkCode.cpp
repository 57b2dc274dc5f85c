#include "data/GbkCode.h"

#include <QByteArray>
#include <QStringEncoder>

int GbkCodeOf(QChar c)
{
    // Fresh encoder per call: an encoder keeps state (a pending surrogate half).
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return '?';
    const QByteArray bytes = encoder.encode(QStringView(&c, 1));
    if (encoder.hasError())
        return '?';
    if (bytes.size() == 1)
        return quint8(bytes[0]);
    if (bytes.size() == 2)
        return quint8(bytes[0]) * 256 + quint8(bytes[1]);
    return '?';
}
