// PNG pages: the full decode of the input, and the strip's decode read a
// row at a time into a smaller size (smoothly and by points).
#include "page_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    CheckPage(DecodePngData(bytes));
    CheckReduced(DecodePngDataReduced(bytes, QSize(40, 300), true), QSize(40, 300));
    CheckReduced(DecodePngDataReduced(bytes, QSize(7, 5), false), QSize(7, 5));
    return 0;
}
