// AVIF pages: the full decode of the input, and its size from the header.
#include "core/pictures/avifdecoder.h"
#include "page_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    (void)AvifSize(bytes);
    CheckPage(DecodeAvifData(bytes));
    return 0;
}
