// BMP pages: the full decode of the input, and its size from the header.
#include "viewer/picturedecoders.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(const QImage &page)
{
    if (!page.isNull()
        && (page.format() != QImage::Format_RGB32
            || qint64(page.width()) * page.height() > kMaxPagePixels)) {
        std::fprintf(stderr, "*** a page came out in the wrong form\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    (void)OtherPictureSize(PageKind::Bmp, bytes);
    Check(DecodeBmpData(bytes));
    return 0;
}
