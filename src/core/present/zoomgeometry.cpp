#include "core/present/zoomgeometry.h"

#include <algorithm>

namespace {

struct Axis {
    int start = 0;  // source start on the screen
    int length = 0; // source length
    int cross = 0;  // cross position in the view
};

// One axis: pointer p on a screen [lo, lo + extent), a view of `view` pixels.
Axis fit(int p, int lo, int extent, int view, int zoomLevel)
{
    const int half = std::max(1, (view / 2) * zoomLevel / 100);
    Axis a;
    a.length = std::min(2 * half, std::max(1, extent));
    a.start = p - half;
    // Inward at the edges: first the far edge, then the near one, so a
    // screen smaller than the rectangle still starts at its own edge.
    a.start = std::min(a.start, lo + extent - a.length);
    a.start = std::max(a.start, lo);
    // The pointer's offset from the rectangle's centre, in view pixels.
    const int offset = p - (a.start + a.length / 2);
    a.cross = view / 2 + offset * view / a.length;
    a.cross = std::clamp(a.cross, 0, std::max(0, view - 1));
    return a;
}

} // namespace

MagnifierFrame MagnifierGeometry(QPoint pointer, const QRect &screen, QSize view, int zoomLevel)
{
    const Axis x = fit(pointer.x(), screen.left(), screen.width(), view.width(), zoomLevel);
    const Axis y = fit(pointer.y(), screen.top(), screen.height(), view.height(), zoomLevel);
    return {QRect(x.start, y.start, x.length, y.length), QPoint(x.cross, y.cross)};
}

QPoint PlaceTitleBarOnScreen(QPoint wanted, QSize frame, const QList<QRect> &screens,
                             const QRect &home, int titleBar)
{
    const QRect title(wanted, QSize(std::max(1, frame.width()), std::max(1, titleBar)));
    for (const QRect &screen : screens)
        if (screen.contains(title))
            return wanted;
    if (home.isEmpty())
        return wanted;
    // The far edge first, then the near one: a window larger than the
    // monitor keeps its top-left corner (and so its title) on it.
    const int x = std::max(home.left(), std::min(wanted.x(), home.right() + 1 - frame.width()));
    const int y = std::max(home.top(), std::min(wanted.y(), home.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}
