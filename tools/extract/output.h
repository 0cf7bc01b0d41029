#pragma once

#include <QString>

#include <cstdio>

class PageList;

// One line of text on `to`, in UTF-8, flushed at once so that messages and
// pages keep their order when both streams go to one place.
void PrintLine(FILE *to, const QString &text);

// What the reader's CollectPages does: *.jpg, then *.png, through every
// folder below `dir`, added to `pages`.
void ScanPages(const QString &dir, PageList &pages);

// The pages on standard output, each relative to `base` (which ends in "/").
void PrintPages(const PageList &pages, const QString &base);
