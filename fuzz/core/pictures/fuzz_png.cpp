// PNG pages: the full decode of the input.
#include "page_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CheckPage(DecodePngData(FuzzBytes(data, size)));
    return 0;
}
