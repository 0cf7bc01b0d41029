// PNG pages: the full decode of the input.
#include "viewer/pagedecoder.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage page = DecodePngData(QByteArray::fromRawData(
        reinterpret_cast<const char *>(data), qsizetype(size)));
    // The product is taken in 64 bits: 65536 by 65536 is 4294967296, which does not fit an int and
    // could slip under the limit.
    if (!page.isNull()
        && (page.format() != QImage::Format_RGB32
            || qint64(page.width()) * page.height() > kMaxPagePixels)) {
        std::fprintf(stderr, "*** a page came out in the wrong form\n");
        std::abort();
    }
    return 0;
}
