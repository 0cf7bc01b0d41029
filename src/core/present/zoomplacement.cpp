/*
 * Keeps the zoom window's bounds, visibility and screen resolution in its own settings section,
 * but reads back just the position. The resolution saved beside the position decides whether a
 * later read may use it. Save and StoredPosition share no state in memory; each opens the store
 * and closes it again.
 */
#include "core/present/zoomplacement.h"

#include "core/base/settingsstore.h"

#include <climits>

namespace {
const QString kSection = QStringLiteral("VumoReader_Zoom");
}

void ZoomPlacement::Save(const QRect &bounds, bool visible, int pixelsPerInch)
{
    SettingsStore store(SettingsStore::zoomPlacementPath());
    store.WriteInteger(kSection, QStringLiteral("Left"), bounds.left());
    store.WriteInteger(kSection, QStringLiteral("Top"), bounds.top());
    store.WriteInteger(kSection, QStringLiteral("Width"), bounds.width());
    store.WriteInteger(kSection, QStringLiteral("Height"), bounds.height());
    store.WriteBool(kSection, QStringLiteral("Visible"), visible);
    store.WriteInteger(kSection, QStringLiteral("PixelsPerInch"), pixelsPerInch);
    store.close();
}

std::optional<QPoint> ZoomPlacement::StoredPosition(int pixelsPerInch)
{
    SettingsStore store(SettingsStore::zoomPlacementPath());
    // INT_MIN marks a missing key, because 0 and negative coordinates are real positions with
    // several monitors.
    const int left = store.ReadInteger(kSection, QStringLiteral("Left"), INT_MIN);
    const int top = store.ReadInteger(kSection, QStringLiteral("Top"), INT_MIN);
    // A missing resolution defaults to the caller's, so it counts as a match.
    const int ppi = store.ReadInteger(kSection, QStringLiteral("PixelsPerInch"), pixelsPerInch);
    store.close();
    if (left == INT_MIN || top == INT_MIN || ppi != pixelsPerInch)
        return std::nullopt;
    return QPoint(left, top);
}
