#pragma once

#include "core/adjust/workingpicture.h"

#include <QImage>
#include <QtGlobal>

// The tone adjustments: darkness, lightness, contrast and saturation. Amounts
// are any 32-bit value (the effect dialog gives 0..254); products wrap as
// 32-bit integers and divisions truncate toward zero.

inline int ClampByte(int value)
{
    return value > 255 ? 255 : (value < 0 ? 0 : value);
}

// What each routine does to one channel value, as a table.
ChannelTable DarknessTable(int amount);    // v - (v * a) div 255
ChannelTable LightnessTable(int amount);   // v + ((255 - v) * a) div 255
ChannelTable ContrastTable(int amount);    // away from 127 by (|127 - v| * a) div 255
// g + ((v - g) * a) div 255 for every grey value g and channel value v.
SaturationTable MakeSaturationTable(int amount);

void ApplyDarkness(QImage &picture, int amount);
void ApplyLightness(QImage &picture, int amount);
void ApplyContrast(QImage &picture, int amount);
// g = (blue + green + red) div 3; each channel becomes g + ((v - g) * a) div 255.
void ApplySaturation(QImage &picture, int amount);
