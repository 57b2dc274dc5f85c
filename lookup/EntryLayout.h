// How the entries of one character are joined and laid out for reading.
#pragma once

#include <QString>

// The line between two entries of one character: 34 box-drawing strokes and an em dash.
QString EntrySeparator();

// Puts a blank line before every numbered sense and every bracketed term. Each
// group of markers is laid out only when the text holds its first marker, so a
// stray "⒉" in running text without a "⒈" stays where it is.
QString LayoutEntryText(QString text);
