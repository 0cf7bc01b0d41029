#pragma once

#include <QSize>

// Scales that fit a page into the viewing area.
enum class FitMode { None, Page, Width };

// The largest scale at which `page` (as the view sizes itself, each side
// rounded half to even) fits into `area`: whole (Page) or across (Width).
// Fitting the width gives up `barExtent` pixels for the vertical scroll bar
// when the page at that scale is taller than the area. 0 for an empty page
// or area, and for FitMode::None.
float FitScale(QSize page, QSize area, FitMode mode, int barExtent);
