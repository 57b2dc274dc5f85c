/*
 * Resolves stored colour values to RGB and derives the palette each look draws with.
 * ComputePalette picks the face and text colours for the colour scheme. For schemes 2 and 4 it
 * derives the bevel shades from the face with AdjustColor. It then sets the mask colour and the
 * tone base, which every scheme gets.
 */
#include "widgets/ButtonColors.h"

#include "widgets/SystemColors.h"

qint32 AdjustColor(qint32 color, int amount, bool tone, bool softBevel)
{
    // The halving truncates toward zero, so -64 becomes -32 and 47 becomes 23.
    if (softBevel)
        amount /= 2;
    // Integer division and remainder truncate toward zero, as the stored
    // colour values are signed.
    int r = color & 255;
    int g = (color / 256) % 256;
    int b = (color / 65536) % 256;
    // In tone mode blue grows by its own share. Face 0xC0C0C0 with 48 gives 192 + 192 * 48 / 192 =
    // 240, the same as the plain shift on the other two channels.
    b = tone ? b + (b * amount) / 192 : b + amount;
    g += amount;
    r += amount;
    // Each channel is clamped only on the side the shift moves toward.
    if (amount > 0) {
        r = qMin(r, 255);
        g = qMin(g, 255);
        b = qMin(b, 255);
    } else if (amount < 0) {
        r = qMax(r, 0);
        g = qMax(g, 0);
        b = qMax(b, 0);
    }
    return r + g * 256 + b * 65536;
}

qint32 FadeToWhite(qint32 color, int amount)
{
    // Example with amount 176: a channel of 0 becomes 176, and a blue of 128 becomes 176 + 79 *
    // 128 / 255 = 215.
    const auto fade = [amount](int c) { return qMin(amount + ((255 - amount) * c) / 255, 255); };
    const int r = fade(color & 255);
    const int g = fade((color / 256) % 256);
    const int b = fade((color / 65536) % 256);
    return r + g * 256 + b * 65536;
}

qint32 ResolveColor(quint32 color)
{
    // The high byte chooses the kind of value; any kind not listed here resolves to black.
    switch (color >> 24) {
    case 0x00: // plain RGB
    case 0x02: // palette-relative RGB; with no palette the RGB itself
        return static_cast<qint32>(color & 0xFFFFFF);
    case 0x80: {
        const int index = static_cast<int>(color & 0xFFFFFF);
        return SystemColors::isValidIndex(index) ? static_cast<qint32>(SystemColors::color(index))
                                                 : 0;
    }
    default:
        return 0;
    }
}

ButtonPalette ComputePalette(const PaletteInputs &in)
{
    const bool soft = in.softBevel;
    const auto sys = [](int index) { return static_cast<qint32>(SystemColors::color(index)); };
    ButtonPalette p;
    // From face 0xC0C0C0 this gives shadow 0x808080, light 0xDFDFDF, highlight 0xEFEFEF and dark
    // shadow 0.
    const auto derive = [&p, soft] {
        p.shadow = AdjustColor(p.face, -64, false, soft);
        p.light = AdjustColor(p.face, 31, false, soft);
        p.highlight = AdjustColor(p.face, 47, false, soft);
        p.darkShadow = AdjustColor(p.face, -192, false, soft);
    };
    switch (in.colorScheme) {
    case 2:
        p.face = ResolveColor(in.backColor);
        p.text = ResolveColor(in.foreColor);
        p.textOver = ResolveColor(in.foreOver);
        derive();
        p.select = AdjustColor(p.face, -128, false, soft);
        p.selectLight = p.face;
        break;
    case 3:
        p.face = 0xC0C0C0;
        p.text = 0;
        p.textOver = 0;
        p.shadow = 0x808080;
        p.light = 0xDFDFDF;
        p.highlight = 0xFFFFFF;
        p.darkShadow = 0;
        p.select = 0x800000;
        p.selectLight = 0xD1ADAD;
        break;
    case 4:
        p.face = in.parentBack;
        p.text = in.parentText;
        p.textOver = p.text;
        derive();
        p.select = sys(SystemColors::Highlight);
        p.selectLight = FadeToWhite(p.select, 176);
        break;
    // Scheme 1, and any value not listed, takes the system colours.
    default:
        p.face = sys(SystemColors::ButtonFace);
        p.text = sys(SystemColors::ButtonText);
        p.textOver = p.text;
        p.shadow = sys(SystemColors::ButtonShadow);
        p.light = sys(SystemColors::Light3D);
        p.highlight = sys(SystemColors::ButtonHighlight);
        p.darkShadow = sys(SystemColors::DarkShadow3D);
        p.select = sys(SystemColors::Highlight);
        p.selectLight = FadeToWhite(p.select, 176);
        break;
    }
    p.maskRgb = ResolveColor(in.maskColor);
    // Tone mode is used only for type 3. With blue at 192 both modes agree; otherwise tone mode
    // adds b / 4 to blue instead of 48.
    p.toneBase = AdjustColor(p.face, 48, in.buttonType == 3, soft);
    return p;
}
