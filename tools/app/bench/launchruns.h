#pragma once

#include "report.h"

#include <QString>

#include <utility>
#include <vector>

// "Launch to first page": the real vumo-reader (beside vumo-bench) started
// with a book on its command line, on the offscreen platform in scratch home
// and XDG folders, until it announces (VUMO_ANNOUNCE_FIRST_PAINT) that its
// window shows the page; then it is killed with its children.
//
// Each figure stands beside the floor of that launch: unpacking the book's
// first page alone with the library or program the reader uses for its kind,
// plus decoding it, plus the reader's own start (the same program without a
// book until its empty window has painted), all measured in turn in each run.
//
// `books` are (kind, path); `firstPage` is the file name of their first
// page; `root` is a scratch folder. Medians of `reps` runs.
std::vector<Figure> LaunchFigures(const std::vector<std::pair<QString, QString>> &books,
                                  const QString &firstPage, int reps, const QString &root);
