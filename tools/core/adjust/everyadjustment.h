#pragma once

#include "core/adjust/adjustments.h"

// The adjustment state both timing tools measure: all seven adjustments on.
inline AdjustmentState EveryAdjustmentOn()
{
    AdjustmentState s;
    s.FDarkness = 40;
    s.FDarknessOn = true;
    s.FLightness = 90;
    s.FLightnessOn = true;
    s.FContrast = 150;
    s.FContrastOn = true;
    s.FSaturation = 200;
    s.FSaturationOn = true;
    s.FAntiAlias = true;
    s.FRed = 44;
    s.FGreen = 10;
    s.FBlue = 0;
    s.FRGBOn = true;
    s.FColorizeColor = 0x203040;
    s.FColorizeOn = true;
    return s;
}
