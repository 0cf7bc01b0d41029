#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

// The zoom window's own placement store (the second settings location):
// section "VumoReader_Zoom" of SettingsStore::zoomPlacementPath(), keys Left,
// Top, Width, Height (the normal bounds), Visible and PixelsPerInch.
namespace ZoomPlacement {

void Save(const QRect &bounds, bool visible, int pixelsPerInch);
// The stored position, unless none is stored or it was stored at another
// screen resolution (then it would land in the wrong place).
std::optional<QPoint> StoredPosition(int pixelsPerInch);

} // namespace ZoomPlacement
