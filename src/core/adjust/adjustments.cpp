#include "core/adjust/adjustments.h"

#include "core/adjust/colour.h"
#include "core/adjust/pixelops.h"
#include "core/adjust/tone.h"
#include "core/adjust/waitcursor.h"

#include <memory>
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
    // table per channel. Saturation works per pixel after the tone table.
    // Only anti-alias needs neighbours: it reads the row above after its own
    // smoothing and the row below before it, so one sweep down the picture
    // readies row y + 1, smooths row y and finishes row y - 1. The bytes are
    // those of running the seven steps one after the other, in one pass over
    // the picture instead of seven.
    std::optional<ChannelTable> tone;
    auto addTone = [&tone](const ChannelTable &t) { tone = tone ? ComposeTables(*tone, t) : t; };
    if (FDarknessOn)
        addTone(DarknessTable(FDarkness));
    if (FLightnessOn)
        addTone(LightnessTable(FLightness));
    if (FContrastOn)
        addTone(ContrastTable(FContrast));

    std::unique_ptr<SaturationTable> saturation;
    if (FSaturationOn)
        saturation = std::make_unique<SaturationTable>(MakeSaturationTable(FSaturation));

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
    before.saturation = saturation.get();
    PixelSteps after;
    if (rgb || colorize) {
        after.blue = &blue;
        after.green = &green;
        after.red = &red;
    }
    if (!before.tone && !before.saturation && !after.blue && !FAntiAlias)
        return;
    if (!PrepareWorkingPicture(picture))
        return;
    std::optional<WaitCursor> busy;
    if (rgb || colorize)
        busy.emplace();

    const int w = picture.width();
    const int h = picture.height();
    if (!FAntiAlias || w < 3 || h < 3) {
        // Anti-alias leaves such a picture alone.
        PixelSteps all = before;
        all.blue = after.blue;
        all.green = after.green;
        all.red = after.red;
        ApplyPixelStepsToRows(picture, all, 0, h - 1);
        return;
    }
    ApplyPixelStepsToRows(picture, before, 0, 1);
    for (int y = 1; y <= h - 2; ++y) {
        ApplyPixelStepsToRows(picture, before, y + 1, y + 1);
        AntiAliasRow(picture, y, 1, w - 2);
        ApplyPixelStepsToRows(picture, after, y - 1, y - 1);
    }
    ApplyPixelStepsToRows(picture, after, h - 2, h - 1);
}
