/*
 * Turns AVIF bytes into a QImage, or reads only their size, through libavif functions looked up at
 * run time. Both entry points fetch the function table, then a decoder with the header parsed; the
 * full decode goes on to the first image and has libavif convert its YUV planes straight into the
 * QImage's memory. Failed steps return a null image or invalid size, and the smart pointer frees
 * the decoder.
 */
#include "core/pictures/avifdecoder.h"

#include "core/pictures/lazylibrary.h"
#include "lazysonames.h"
#include "core/pictures/pagedecoder.h"

#include <memory>

#include <avif/avif.h>

namespace {

// Each name here becomes both a table member and a lookup, so one missing from the installed
// library makes Avif() null.
#define AVIF_FUNCTIONS(X)                                                                   \
    X(avifDecoderCreate) X(avifDecoderDestroy) X(avifDecoderSetIOMemory)                    \
    X(avifDecoderParse) X(avifDecoderNextImage) X(avifRGBImageSetDefaults)                  \
    X(avifImageYUVToRGB)

struct AvifApi {
    AVIF_FUNCTIONS(VUMO_LAZY_MEMBER)
};

// libavif, loaded with the first AVIF page; null when it cannot be.
const AvifApi *Avif()
{
    static LazyLibrary library(VUMO_LIBAVIF_SONAME);
    return LoadLazyTable<AvifApi>(library, [](AvifApi &table, LazyLibrary &library, bool &found) {
        AVIF_FUNCTIONS(VUMO_LAZY_RESOLVE)
    });
}

// unique_ptr calls this only for a non-null decoder, which the loaded table made, so Avif() cannot
// be null here.
struct AvifCloser {
    void operator()(avifDecoder *decoder) const { Avif()->avifDecoderDestroy(decoder); }
};
using AvifDecoder = std::unique_ptr<avifDecoder, AvifCloser>;

// A decoder with the file's header parsed, or null.
AvifDecoder ParseAvif(const AvifApi &avif, const QByteArray &data)
{
    AvifDecoder decoder(avif.avifDecoderCreate());
    if (!decoder)
        return {};
    // The codec refuses more pixels than a page may have before it allocates.
    decoder->imageSizeLimit = uint32_t(kMaxPagePixels);
    decoder->maxThreads = 1;
    if (avif.avifDecoderSetIOMemory(decoder.get(),
                                    reinterpret_cast<const uint8_t *>(data.constData()),
                                    size_t(data.size())) != AVIF_RESULT_OK ||
        avif.avifDecoderParse(decoder.get()) != AVIF_RESULT_OK)
        return {};
    // libavif reads from `data` without copying it, so the bytes must outlive the decoder.
    return decoder;
}

} // namespace

QImage DecodeAvifData(const QByteArray &data)
{
    const AvifApi *avif = Avif();
    if (!avif)
        return {};
    const AvifDecoder decoder = ParseAvif(*avif, data);
    if (!decoder)
        return {};
    const avifImage *image = decoder->image;
    if (PageTooLarge(image->width, image->height) ||
        avif->avifDecoderNextImage(decoder.get()) != AVIF_RESULT_OK)
        return {};
    // The first image's size may differ from what the header said.
    image = decoder->image;
    if (PageTooLarge(image->width, image->height))
        return {};
    const bool alpha = image->alphaPlane != nullptr;
    QImage out(int(image->width), int(image->height),
               alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        return {};
    avifRGBImage rgb;
    // Fills in the size from the image, and must precede the overrides below or it would undo
    // them.
    avif->avifRGBImageSetDefaults(&rgb, image);
    rgb.format = AVIF_RGB_FORMAT_BGRA;   // A 255 without alpha: Format_RGB32 as is
    rgb.depth = 8;
    rgb.pixels = out.bits();
    // Qt's own row stride: 1000 pixels across take 4000 bytes.
    rgb.rowBytes = uint32_t(out.bytesPerLine());
    if (avif->avifImageYUVToRGB(image, &rgb) != AVIF_RESULT_OK)
        return {};
    if (alpha)
        FlattenOntoWhite(out);
    return out;
}

QSize AvifSize(const QByteArray &data)
{
    const AvifApi *avif = Avif();
    const AvifDecoder decoder = avif ? ParseAvif(*avif, data) : AvifDecoder();
    if (!decoder)
        return {};
    return QSize(int(decoder->image->width), int(decoder->image->height));
}
