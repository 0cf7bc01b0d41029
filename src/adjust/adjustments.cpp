#include "adjust/adjustments.h"

#include "adjust/colour.h"
#include "adjust/pixelops.h"
#include "adjust/tone.h"
#include "adjust/waitcursor.h"

#include <optional>

void AdjustmentState::ResetAdjustments()
{
    FDarkness = FLightness = FContrast = FSaturation = 0;
    FDarknessOn = FLightnessOn = FContrastOn = FSaturationOn = false;
    FAntiAlias = FRGBOn = FColorizeOn = false;
}

void AdjustmentState::ApplyAdjustments(QImage &picture) const
{
    // Darkness, lightness and contrast each map a channel value to another,
    // so they fold into one table; red/green/blue and colorize fold into one
    // table per channel. Saturation works per pixel after the tone table, and
    // only anti-alias needs its neighbours: without it the whole pipeline is
    // one pass, with it two passes around it. The bytes are those of running
    // the seven steps one after the other.
    std::optional<ChannelTable> tone;
    auto addTone = [&tone](const ChannelTable &t) { tone = tone ? ComposeTables(*tone, t) : t; };
    if (FDarknessOn)
        addTone(DarknessTable(FDarkness));
    if (FLightnessOn)
        addTone(LightnessTable(FLightness));
    if (FContrastOn)
        addTone(ContrastTable(FContrast));

    std::optional<std::array<int, 511>> saturation;
    if (FSaturationOn)
        saturation = SaturationOffsets(FSaturation);

    const bool rgb = FRGBOn;
    const bool colorize = FColorizeOn && IsRgbColorValue(FColorizeColor);
    ChannelTable blue = IdentityTable(), green = blue, red = blue;
    if (rgb) {
        red = BlendTable(quint8(FRed));
        green = BlendTable(quint8(FGreen));
        blue = BlendTable(quint8(FBlue));
    }
    if (colorize) {
        const ColorCounts c = SplitColor(FColorizeColor);
        red = ComposeTables(red, BlendTable(quint8(c.red)));
        green = ComposeTables(green, BlendTable(quint8(c.green)));
        blue = ComposeTables(blue, BlendTable(quint8(c.blue)));
    }

    PixelSteps before;
    before.tone = tone ? &*tone : nullptr;
    before.saturation = saturation ? &*saturation : nullptr;
    PixelSteps after;
    if (rgb || colorize) {
        after.blue = &blue;
        after.green = &green;
        after.red = &red;
    }
    std::optional<WaitCursor> busy;
    if (rgb || colorize)
        busy.emplace();

    if (!FAntiAlias) {
        before.blue = after.blue;
        before.green = after.green;
        before.red = after.red;
        ApplyPixelSteps(picture, before);
        return;
    }
    ApplyPixelSteps(picture, before);
    ApplyAntiAlias(picture);
    ApplyPixelSteps(picture, after);
}
