// Tests and figures on a character's code in code page 936 (see GbkCodeOf).
#pragma once

#include <QString>

// The lookup passes by CR, LF, printable ASCII up to "z" and the GB2312 symbol
// rows up to "ü": none of them heads an entry, and a double-click on pinyin,
// punctuation or a sense marker should not start a search.
bool IsRejectedCharacterCode(int code);

// The GB2312 area-position code: the area in decimal, then the position with two
// digits. Empty for a code outside the GB2312 grid (single-byte characters and
// the GBK extensions), which has no area-position code.
QString AreaPositionText(int code);
