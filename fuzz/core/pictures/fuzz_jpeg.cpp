// JPEG pages: the full decode, the scaled thumbnail decode and the strip's
// decode read a row at a time into a smaller size of the input.
#include "page_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const QImage full = DecodeJpegData(bytes);
    CheckPage(full);
    QSize fullSize;
    const QImage scaled = DecodeJpegDataScaled(
        bytes, [](QSize) { return QSize(100, 100); }, &fullSize);
    if (!scaled.isNull() && !full.isNull() && fullSize != full.size()) {
        std::fprintf(stderr, "*** the scaled decode saw another size\n");
        std::abort();
    }
    CheckReduced(DecodeJpegDataReduced(bytes, QSize(40, 300), true), QSize(40, 300));
    CheckReduced(DecodeJpegDataReduced(bytes, QSize(7, 5), false), QSize(7, 5));
    return 0;
}
