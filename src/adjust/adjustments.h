#pragma once

#include <QImage>

// The adjustments that stay in force from page to page.
struct AdjustmentState {
    int FDarkness = 0;
    bool FDarknessOn = false;
    int FLightness = 0;
    bool FLightnessOn = false;
    int FContrast = 0;
    bool FContrastOn = false;
    int FSaturation = 0;
    bool FSaturationOn = false;
    bool FAntiAlias = false;
    int FRed = 0;
    int FGreen = 0;
    int FBlue = 0;
    bool FRGBOn = false;
    quint32 FColorizeColor = 0;
    bool FColorizeOn = false;

    // Every adjustment off, the tone amounts 0.
    void ResetAdjustments();
    // Runs the adjustments that are on over `picture` (Format_RGB32), in order.
    void ApplyAdjustments(QImage &picture) const;
};
