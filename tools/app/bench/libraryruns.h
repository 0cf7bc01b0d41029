#pragma once

#include "report.h"

#include <QString>

#include <vector>

class BenchApplication;

// The library's rows: `books` small CBZ books in nested folders (a tenth
// with a ComicInfo.xml) made under `root`; the first scan against reading
// every central directory once with libarchive, a rescan with nothing
// changed, and, in a process of its own (the library window's run), the
// window until its first screen of covers is painted, a search keystroke,
// and the peak memory with the grid open.
std::vector<Figure> LibraryFigures(const QString &root, int books, int reps);

// The library window's run: argv is --library-window-run ROOT.
bool IsLibraryWindowRun(int argc, char **argv);
int LibraryWindowRun(BenchApplication &app, const QString &root);
