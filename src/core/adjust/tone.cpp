/*
 * Works out each adjustment once per possible channel value and hands the finished table to
 * ApplyPixelSteps, so no pixel needs a multiplication or division.
 */
#include "core/adjust/tone.h"

#include <memory>

namespace {

// The routines compute in 32-bit integers that wrap on overflow, which only
// matters for amounts far outside the dialog's range.
int Mul32(int a, int b)
{
    // The 64-bit product of two ints cannot overflow, and narrowing keeps its low 32 bits; a plain
    // int product that overflowed would be undefined.
    return int(qint64(a) * qint64(b));
}

} // namespace

ChannelTable DarknessTable(int amount)
{
    ChannelTable t;
    for (int v = 0; v < 256; ++v)
        t[v] = uchar(ClampByte(v - Mul32(v, amount) / 255));
    return t;
}

ChannelTable LightnessTable(int amount)
{
    ChannelTable t;
    for (int v = 0; v < 256; ++v)
        t[v] = uchar(ClampByte(v + Mul32(255 - v, amount) / 255));
    return t;
}

ChannelTable ContrastTable(int amount)
{
    ChannelTable t;
    for (int v = 0; v < 256; ++v) {
        // With amount 51, v = 200 gives 73 * 51 / 255 = 14 and becomes 214, while v = 100 gives 5
        // and becomes 95; 127 has distance 0 and stays put.
        const int f = Mul32(v > 127 ? v - 127 : 127 - v, amount) / 255;
        t[v] = uchar(ClampByte(v > 127 ? v + f : v - f));
    }
    return t;
}

SaturationTable MakeSaturationTable(int amount)
{
    SaturationTable t;
    for (int g = 0; g < 256; ++g)
        for (int v = 0; v < 256; ++v)
            t[g * 256 + v] = uchar(ClampByte(g + Mul32(v - g, amount) / 255));
    return t;
}

void ApplyDarkness(QImage &picture, int amount)
{
    const ChannelTable t = DarknessTable(amount);
    ApplyPixelSteps(picture, {.tone = &t});
}

void ApplyLightness(QImage &picture, int amount)
{
    const ChannelTable t = LightnessTable(amount);
    ApplyPixelSteps(picture, {.tone = &t});
}

void ApplyContrast(QImage &picture, int amount)
{
    const ChannelTable t = ContrastTable(amount);
    ApplyPixelSteps(picture, {.tone = &t});
}

void ApplySaturation(QImage &picture, int amount)
{
    // PixelSteps holds only a raw pointer, so this owner must outlive the pass.
    const auto table = std::make_unique<SaturationTable>(MakeSaturationTable(amount));
    ApplyPixelSteps(picture, {.saturation = table.get()});
}
