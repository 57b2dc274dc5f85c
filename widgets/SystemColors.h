// The system colours the button draws in under its system colour scheme.
// By default they come from the application palette; tests (and a host that
// wants the classic look) replace single entries.
#pragma once

#include <QtGlobal>

class SystemColors
{
public:
    // Indices of the colours the button asks for.
    enum Index {
        Highlight = 13,
        HighlightText = 14,
        ButtonFace = 15,
        ButtonShadow = 16,
        GrayText = 17,
        ButtonText = 18,
        ButtonHighlight = 20,
        DarkShadow3D = 21,
        Light3D = 22,
    };

    static bool isValidIndex(int index);
    // The colour as 0x00BBGGRR; 0 for an index with no colour.
    static quint32 color(int index);
    static void setColor(int index, quint32 rgb);
    static void clearOverrides();
    // The classic face 236,233,216 with the colours that go with it.
    static void useClassicColors();
};
