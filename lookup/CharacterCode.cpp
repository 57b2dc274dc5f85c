/*
 * Splits a code into its lead and trail bytes, and takes 0xA0 from each to give the area and the
 * position.
 */
#include "lookup/CharacterCode.h"

bool IsRejectedCharacterCode(int code)
{
    return code == 10 || code == 13 || (code >= 32 && code <= 122) ||
           (code >= 0xA1A1 && code <= 0xA8B9);
}

QString AreaPositionText(int code)
{
    const int lead = code >> 8;
    const int trail = code & 0xFF;
    if (lead < 0xA1 || lead > 0xFE || trail < 0xA1 || trail > 0xFE)
        return {};
    const int area = lead - 0xA0;
    const int position = trail - 0xA0;
    // For example, 0xB0A1 gives area 16 and position 1, written "1601".
    return QString::number(area) + (position < 10 ? QStringLiteral("0") : QString()) +
           QString::number(position);
}
