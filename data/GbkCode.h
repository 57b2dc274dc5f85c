// A character's code in code page 936 (GBK).
#pragma once

#include <QChar>

// The byte value of a single-byte character, lead byte * 256 + trail byte of
// a double-byte one, and 63 ("?") for a unit the code page cannot represent
// (characters outside it, lone surrogate halves).
int GbkCodeOf(QChar c);
