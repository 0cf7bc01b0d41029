// JPEG pages: the full decode and the scaled thumbnail decode of the input.
#include "viewer/pagedecoder.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A view of the fuzzer's buffer, not a copy, so it is valid only during this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const QImage full = DecodeJpegData(bytes);
    // Null is a fair answer to bad input. One side is widened to qint64 before the multiplication,
    // so large sides cannot overflow int.
    if (!full.isNull()
        && (full.format() != QImage::Format_RGB32
            || qint64(full.width()) * full.height() > kMaxPagePixels)) {
        std::fprintf(stderr, "*** a page came out in the wrong form\n");
        std::abort();
    }
    QSize fullSize;
    const QImage scaled = DecodeJpegDataScaled(
        bytes, [](QSize) { return QSize(100, 100); }, &fullSize);
    // Compared only when both decodes gave a picture, since a refused one has no size to compare.
    if (!scaled.isNull() && !full.isNull() && fullSize != full.size()) {
        std::fprintf(stderr, "*** the scaled decode saw another size\n");
        std::abort();
    }
    return 0;
}
