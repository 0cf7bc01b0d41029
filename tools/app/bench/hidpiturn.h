#pragma once

#include "report.h"

#include <QString>

class BenchApplication;

// The fit page turn (Fit Page + Smooth Pages, page 1 to page 2) on a screen
// of device pixel ratio 2: the same window, with four times the device
// pixels to fill.

// Whether this program was started as the child below.
bool IsHiDpiTurnRun(int argc, char **argv);

// The child's side (run under QT_SCALE_FACTOR=2): opens the folder book
// `book` in a fresh reader under `root`, takes `runs` turns, and prints a
// line "turn <ms> <floor ms>" for each, then "dpr <ratio>". 0 on success.
int HiDpiTurnRun(BenchApplication &app, const QString &root, const QString &book, int runs);

// The parent's side: runs this program as that child and makes the figure,
// with `target` (the one of the turn at ratio 1).
Figure HiDpiTurnFigure(const QString &book, const QString &root, int runs, double target);
