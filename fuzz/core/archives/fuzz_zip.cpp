// ZIP books through the extraction worker's back-end (libarchive and our
// code around it), in-process, with and without the book's folders; the
// input is the book file.
#include "backend_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBackEnd(RunZipBackEnd, QStringLiteral("book.zip"), data, size);
    FuzzBackEnd(RunZipBackEnd, QStringLiteral("book.zip"), data, size,
                {.keepFolders = true, .allPictureKinds = true, .numberOrder = true});
    return 0;
}
