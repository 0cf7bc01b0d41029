#pragma once

#include <QString>

#include <cstdio>

class PageList;

// One line of text on `to`, in UTF-8, flushed at once so that messages and
// pages keep their order when both streams go to one place.
void PrintLine(FILE *to, const QString &text);

// The pages on standard output, each relative to `base` (which ends in "/").
void PrintPages(const PageList &pages, const QString &base);
