#pragma once

#include <QIcon>
#include <QPixmap>

// Our own pictures, compiled in as SVG.

// Tool bar picture `index` (0..11): grey normally, in colour under the pointer.
// `onDark`: the grey lifted toward white, for a dark tool bar (Dark Window).
QIcon ToolbarIcon(int index, bool onDark = false);
QIcon ProgramIcon();
// The 250 x 150 splash picture.
QPixmap SplashPixmap();
// The About box's 250 x 150 picture (the splash says it is loading).
QPixmap AboutPixmap();
