#pragma once

// What every page decoder's fuzz target checks: the input as bytes, and a
// decoded page either null or in the form the page view takes, within the
// pixel limit.
#include "core/pictures/pagedecoder.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray FuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void CheckPage(const QImage &page)
{
    if (!page.isNull()
        && (page.format() != QImage::Format_RGB32
            || qint64(page.width()) * page.height() > kMaxPagePixels)) {
        std::fprintf(stderr, "*** a page came out in the wrong form\n");
        std::abort();
    }
}

// A page decoded for a view of `shown`: as CheckPage, and never larger.
inline void CheckReduced(const QImage &page, QSize shown)
{
    CheckPage(page);
    if (!page.isNull() && (page.width() > shown.width() || page.height() > shown.height())) {
        std::fprintf(stderr, "*** a reduced page came out larger than shown\n");
        std::abort();
    }
}
