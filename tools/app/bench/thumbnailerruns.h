#pragma once

#include "report.h"

#include <QString>

// "Cover for a file manager": the real vumo-thumbnailer (beside vumo-bench)
// run on `book` for a cover of kCoverSize pixels, timed from its start until
// it has ended with the PNG written. Its floor: the book's first page (the
// file `firstPage`) unpacked alone with the library the reader uses for the
// kind, then decoded at the scale the cover needs, measured in turn in each
// run. `root` is a scratch folder. Medians of `reps` runs.
inline constexpr int kCoverSize = 256;

Figure ThumbnailerFigure(const QString &kind, const QString &book, const QString &firstPage,
                         int reps, const QString &root);
