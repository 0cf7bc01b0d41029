// The parser of the archiver's listing (`7zz l -slt`), which the 7z branch
// reads before it writes anything: the input is the archiver's output. The
// names, paths and sizes it gives must agree with each other.
#include "core/archives/sevenziplisting.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SevenZipListing listing =
        ParseSevenZipListing(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList names = listing.fileNames(), paths = listing.filePaths();
    bool agree = names.size() == paths.size() && listing.unpackedSize() >= 0;
    for (qsizetype i = 0; agree && i < names.size(); ++i)
        agree = names.at(i) == QFileInfo(paths.at(i)).fileName();
    for (const SevenZipListing::Entry &e : listing.entries)
        agree = agree && e.size >= 0;
    if (!agree) {
        std::fprintf(stderr, "*** the listing's names, paths and sizes disagree\n");
        std::abort();
    }
    return 0;
}
