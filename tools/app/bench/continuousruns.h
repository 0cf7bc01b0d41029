#pragma once

#include "report.h"

#include <QString>

#include <vector>

class BenchApplication;

// Continuous Pages over a strip of tall pages (800 x 12,000 JPEG, Fit
// Width), scrolled from the top in steps of one screen's height: the time of
// each frame (the scroll and the paint it causes) once the pages on screen
// are decoded, and the process's peak resident memory over the scroll.

// Whether this program was started as the child below.
bool IsContinuousRun(int argc, char **argv);

// The child's side: makes a folder book of `pages` pages under `root`
// (links to a few distinct page files), opens it in a fresh reader with
// Fit Width and Continuous Pages, scrolls at most `steps` screens (0: to the
// end) and prints "frames <n> <median ms> <p99 ms> <floor ms>" and
// "VmHWM <kB>". 0 on success.
int ContinuousRun(BenchApplication &app, const QString &root, int pages, int steps);

// The parent's side: the two figures for a strip of `pages` pages, and the
// peak memory of one of `longPages` over as many screens.
std::vector<Figure> ContinuousFigures(const QString &root, int pages, int longPages);
