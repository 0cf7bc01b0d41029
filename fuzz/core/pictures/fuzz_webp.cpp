// WEBP pages: the full decode of the input, and its size from the header.
#include "core/aids/thumbnailfit.h"
#include "core/aids/thumbnailmaker.h"
#include "core/pictures/picturedecoders.h"
#include "page_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    (void)WebpSize(bytes);
    CheckPage(DecodeWebpData(bytes));
    // The strip's decode, scaled by libwebp while it decodes.
    CheckPage(DecodeWebpData(bytes, [](QSize full) { return FitThumbnail(full, kThumbnailBox); }));
    return 0;
}
