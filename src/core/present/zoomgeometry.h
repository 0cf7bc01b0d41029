#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// What the magnifier shows for one look at the pointer: the screen rectangle
// to copy (stretched over the whole view) and where the cross goes in the view.
struct MagnifierFrame {
    QRect source;  // in screen coordinates, always on the screen
    QPoint cross;  // in view coordinates: the pointer's place in the enlarged picture
    bool operator==(const MagnifierFrame &) const = default;
};

// The rectangle is centred on the pointer with half-sizes of
// (view size / 2) * zoomLevel / 100 in whole pixels; where it would cross an
// edge of `screen` it is moved inward, and the cross, normally at the view's
// centre, moves with it (in view pixels) so that it still marks the pointer.
MagnifierFrame MagnifierGeometry(QPoint pointer, const QRect &screen, QSize view,
                                 int zoomLevel = 33);

// Where a window whose frame is `frame` big and whose frame's top-left corner
// the user or the settings want at `wanted` may appear: there, as long as its
// title bar (the top `titleBar` pixels of the frame, across its whole width)
// lies on one of `screens`; otherwise moved the shortest way onto `home` (the
// main window's monitor), so it can always be seen and dragged.
QPoint PlaceTitleBarOnScreen(QPoint wanted, QSize frame, const QList<QRect> &screens,
                             const QRect &home, int titleBar = 24);
