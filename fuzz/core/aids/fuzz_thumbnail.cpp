// The thumbnail strip's decode path (MakeThumbnail on a page file): the input
// is the page, named .png when it starts like a PNG and .jpg otherwise.
#include "sandbox.h"

#include "core/aids/thumbnailmaker.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sandbox box;
    const bool png = size >= 4 && data[0] == 0x89 && data[1] == 'P';
    const QString page = box.put(png ? QStringLiteral("page.png") : QStringLiteral("page.jpg"),
                                 data, size);
    box.begin();
    const Thumbnail thumb = MakeThumbnail(page);
    if (!thumb.picture.isNull()
        && (thumb.picture.width() > kThumbnailBox.width()
            || thumb.picture.height() > kThumbnailBox.height())) {
        std::fprintf(stderr, "*** a thumbnail larger than its box\n");
        std::abort();
    }
    box.end();
    return 0;
}
