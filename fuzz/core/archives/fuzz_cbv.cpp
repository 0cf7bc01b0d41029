// .cbv books (TJvZlibMultiple): the input is the book file. Odd-sized inputs
// unpack without the stored folders, the way the component can also be used.
// The listing the reader's branch makes first reads the same bytes.
#include "sandbox.h"

#include "core/archives/zlibmultiple.h"
#include "core/base/vumo_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sandbox box;
    const QString book = box.put(QStringLiteral("book.cbv"), data, size);
    box.begin();
    TJvZlibMultiple zlib;
    qint64 reported = 0;
    zlib.OnProgress = [&reported](TJvZlibMultiple &, qint64 position, qint64) {
        reported = position;
    };
    bool complete = false;
    (void)TJvZlibMultiple::ListFile(book, box.work(), size % 2 == 0, &complete);
    try {
        zlib.UnpackFile(book, box.work(), true, size % 2 == 0);
    } catch (const VumoError &) {
        // The reader shows the text; nothing else to check.
    }
    box.end();
    return 0;
}
