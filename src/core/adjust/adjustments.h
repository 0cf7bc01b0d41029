#pragma once

#include <QImage>

// The adjustments that stay in force from page to page. The field names and
// their meanings are those the rest of the reader uses.
struct AdjustmentState {
    int FDarkness = 0;
    bool FDarknessOn = false;
    int FLightness = 0;
    bool FLightnessOn = false;
    int FSaturation = 0;
    bool FSaturationOn = false;
    bool FAntiAlias = false;
    int FContrast = 0;
    bool FContrastOn = false;
    int FRed = 0;
    int FGreen = 0;
    int FBlue = 0;
    bool FRGBOn = false;
    quint32 FColorizeColor = 0;   // red in the lowest byte; starts as black
    bool FColorizeOn = false;

    bool operator==(const AdjustmentState &) const = default;

    // Switches every adjustment off and clears the tone amounts. The red,
    // green and blue amounts and the colorize colour stay: they are where the
    // dialogs start next time.
    void ResetAdjustments();

    // Runs the adjustments that are on over `picture` (Format_RGB32) in their
    // fixed order: darkness, lightness, contrast, saturation, anti-alias,
    // red/green/blue, colorize. With none on the picture is not touched.
    void ApplyAdjustments(QImage &picture) const;
};
