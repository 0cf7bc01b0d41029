// JPEG pages: the full decode and the scaled thumbnail decode of the input.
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
    return 0;
}
