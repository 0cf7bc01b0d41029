/*
 * Blends a picture with a colour through one lookup table per channel; colorize splits its packed
 * colour and then takes the red/green/blue path.
 */
#include "core/adjust/colour.h"

#include "core/adjust/waitcursor.h"

ColorCounts SplitColor(quint32 colour)
{
    ColorCounts c;
    // For example 197121 gives blue 3, leaving 513, which gives green 2 and red 1.
    c.blue = colour / 65536;
    colour %= 65536;
    c.green = colour / 256;
    c.red = colour % 256;
    return c;
}

ChannelTable BlendTable(quint8 amount)
{
    ChannelTable t;
    // Amount 255 turns every value into 255. Amount 0 is not quite neutral: 100 becomes 255 -
    // 39525 / 256 = 101.
    for (int v = 0; v < 256; ++v)
        t[v] = uchar(255 - ((255 - v) * (255 - int(amount))) / 256);
    return t;
}

void ApplyRedGreenBlue(QImage &picture, quint8 red, quint8 green, quint8 blue)
{
    const WaitCursor busy;
    const ChannelTable r = BlendTable(red), g = BlendTable(green), b = BlendTable(blue);
    ApplyPixelSteps(picture, {.blue = &b, .green = &g, .red = &r});
}

void ApplyColorize(QImage &picture, quint32 colour)
{
    if (!IsRgbColorValue(colour))
        return;
    const ColorCounts c = SplitColor(colour);
    ApplyRedGreenBlue(picture, quint8(c.red), quint8(c.green), quint8(c.blue));
}
