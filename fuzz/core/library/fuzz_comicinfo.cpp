// ComicInfo.xml as the library reads it from a book: the input is the file.
// It must be read without a crash, within its limits, and give the same
// fields when read twice.
#include "core/library/comicinfo.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    ComicInfo first, second;
    const bool ok = ParseComicInfo(xml, &first);
    if (ParseComicInfo(xml, &second) != ok || !(first == second)) {
        std::fprintf(stderr, "*** two reads differ\n");
        std::abort();
    }
    for (const QString *field : {&first.series, &first.number, &first.title, &first.writer,
                                 &first.penciller, &first.summary, &first.manga})
        if (field->size() > kComicInfoFieldCap) {
            std::fprintf(stderr, "*** a field is over its cap\n");
            std::abort();
        }
    return 0;
}
