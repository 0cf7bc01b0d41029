// PDF books through the extraction worker's back-end (the engine and our
// code around it: page names, the stored-JPEG check, the writes), in-process;
// the input is the book file. The first byte picks whether a password is
// given (odd) so the protected-book answers run too.
#include "../archives/backend_fuzz.h"

#include "core/pdf/pdfbackend.h"

namespace {

bool withPassword = false;

WorkerOutcome RunPdf(const QString &book, const QString &dir, const BookOptions &options,
                     WorkerReport &report)
{
    return RunPdfBackEnd(book, dir, options,
                         withPassword ? QByteArray("s3cret") : QByteArray(), report);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    withPassword = data[0] & 1;
    FuzzBackEnd(RunPdf, QStringLiteral("book.pdf"), data + 1, size - 1);
    return 0;
}
