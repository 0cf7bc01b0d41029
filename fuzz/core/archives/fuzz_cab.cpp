// CAB books through the extraction worker's back-end (libarchive and our
// code around it), in-process; the input is the book file.
#include "backend_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBackEnd(RunCabBackEnd, QStringLiteral("book.cab"), data, size);
    return 0;
}
