#pragma once

#include "core/adjust/workingpicture.h"

#include <QImage>
#include <QtGlobal>

// The colour adjustments: red/green/blue and colorize, both a blend of the
// page with a colour. Colour values hold red in the lowest byte, green in the
// next and blue in the third.

// The colour panel's "Automatic" choice: not a red/green/blue colour.
constexpr quint32 kDefaultColorValue = 536870912;   // bit 29

struct ColorCounts {
    quint32 red = 0;
    quint32 green = 0;
    quint32 blue = 0;
};

// blue = colour div 65536, green = the rest div 256, red = what remains.
ColorCounts SplitColor(quint32 colour);

// A colour with its top byte 0, one that colorize can blend with.
inline bool IsRgbColorValue(quint32 colour)
{
    return colour <= 0xFFFFFF;
}

// 255 - ((255 - v) * (255 - c)) div 256 for every channel value v: a screen
// blend with a divisor of 256.
ChannelTable BlendTable(quint8 amount);

void ApplyRedGreenBlue(QImage &picture, quint8 red, quint8 green, quint8 blue);
// Blends with SplitColor(colour). A colour that is not a red/green/blue value
// ("Automatic") leaves the picture as it is: its counts lie outside the bytes
// the blend is made for.
void ApplyColorize(QImage &picture, quint32 colour);
