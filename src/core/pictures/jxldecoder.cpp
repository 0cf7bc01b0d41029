#include "core/pictures/jxldecoder.h"

#include "core/pictures/lazylibrary.h"
#include "lazysonames.h"
#include "core/pictures/pagedecoder.h"

#include <climits>
#include <memory>
#include <utility>

#include <jxl/decode.h>

namespace {

#define JXL_FUNCTIONS(X)                                                                    \
    X(JxlDecoderCreate) X(JxlDecoderDestroy) X(JxlDecoderSubscribeEvents)                   \
    X(JxlDecoderSetInput) X(JxlDecoderCloseInput) X(JxlDecoderProcessInput)                 \
    X(JxlDecoderGetBasicInfo) X(JxlDecoderSetUnpremultiplyAlpha)                            \
    X(JxlDecoderSetPreferredColorProfile) X(JxlDecoderImageOutBufferSize)                   \
    X(JxlDecoderSetImageOutBuffer)

struct JxlApi {
    JXL_FUNCTIONS(VUMO_LAZY_MEMBER)
};

// libjxl, loaded with the first JPEG XL page; null when it cannot be.
const JxlApi *Jxl()
{
    static LazyLibrary library(VUMO_LIBJXL_SONAME);
    return LoadLazyTable<JxlApi>(library, [](JxlApi &table, LazyLibrary &library, bool &found) {
        JXL_FUNCTIONS(VUMO_LAZY_RESOLVE)
    });
}

struct JxlCloser {
    void operator()(JxlDecoder *decoder) const { Jxl()->JxlDecoderDestroy(decoder); }
};
using JxlDecoderPtr = std::unique_ptr<JxlDecoder, JxlCloser>;

// A decoder over the whole file, told there is no more of it (so a file that
// ends early fails instead of asking for more), with `events` subscribed.
// No parallel runner is set: libjxl then decodes on the calling thread.
JxlDecoderPtr OpenJxl(const QByteArray &data, int events)
{
    const JxlApi *jxl = Jxl();
    if (!jxl)
        return {};
    JxlDecoderPtr decoder(jxl->JxlDecoderCreate(nullptr));
    if (!decoder || jxl->JxlDecoderSubscribeEvents(decoder.get(), events) != JXL_DEC_SUCCESS ||
        jxl->JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t *>(data.constData()),
                                size_t(data.size())) != JXL_DEC_SUCCESS)
        return {};
    jxl->JxlDecoderCloseInput(decoder.get());
    return decoder;
}

// Runs the decoder to its first event, which must be the basic info, and
// gives the picture's size as shown (orientations 5 to 8 turn it a quarter);
// invalid when the header cannot be read.
QSize ReadJxlHeader(JxlDecoder *decoder, JxlBasicInfo *info)
{
    const JxlApi *jxl = Jxl();   // loaded: the decoder was made with it
    if (jxl->JxlDecoderProcessInput(decoder) != JXL_DEC_BASIC_INFO ||
        jxl->JxlDecoderGetBasicInfo(decoder, info) != JXL_DEC_SUCCESS)
        return {};
    if (info->xsize == 0 || info->ysize == 0 || info->xsize > uint32_t(INT_MAX) ||
        info->ysize > uint32_t(INT_MAX))
        return {};
    const QSize stored(int(info->xsize), int(info->ysize));
    return info->orientation >= JXL_ORIENT_TRANSPOSE ? stored.transposed() : stored;
}

// sRGB, grey or colour as the picture is (the decoder takes no other).
JxlColorEncoding Srgb(bool grey)
{
    JxlColorEncoding srgb {};
    srgb.color_space = grey ? JXL_COLOR_SPACE_GRAY : JXL_COLOR_SPACE_RGB;
    srgb.white_point = JXL_WHITE_POINT_D65;
    srgb.primaries = JXL_PRIMARIES_SRGB;
    srgb.transfer_function = JXL_TRANSFER_FUNCTION_SRGB;
    srgb.rendering_intent = JXL_RENDERING_INTENT_PERCEPTUAL;
    return srgb;
}

// R,G,B,A bytes as libjxl writes them into B,G,R,A (Format_ARGB32 on a
// little-endian machine, as the other decoders make it), then flattened.
void ToRgb32(QImage &out, bool alpha)
{
    for (int y = 0; y < out.height(); ++y) {
        uchar *p = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x, p += 4) {
            std::swap(p[0], p[2]);
            if (!alpha)
                p[3] = 255;
        }
    }
    FlattenOntoWhite(out);
}

} // namespace

QImage DecodeJxlData(const QByteArray &data)
{
    const JxlDecoderPtr decoder =
        OpenJxl(data, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE);
    // The flatten wants straight alpha; a picture without premultiplied
    // alpha is left as it is.
    const JxlApi *jxl = Jxl();
    if (!decoder || jxl->JxlDecoderSetUnpremultiplyAlpha(decoder.get(), JXL_TRUE) != JXL_DEC_SUCCESS)
        return {};
    JxlBasicInfo info;
    const QSize size = ReadJxlHeader(decoder.get(), &info);
    if (!size.isValid())
        return {};
    // libjxl holds every channel of the picture at full size while it
    // decodes, extra channels (alpha, depth, spot colours, ...) included: no
    // more samples than a page of R, G, B and A at the pixel limit.
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 channels = qint64(info.num_color_channels) + info.num_extra_channels;
    if (pixels > kMaxPagePixels || pixels * channels > kMaxPagePixels * 4)
        return {};
    // Four 8-bit channels whatever the picture holds: libjxl repeats grey into
    // R, G and B, scales deep samples down and leaves A unset without alpha.
    const JxlPixelFormat format {4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    QImage out;
    for (;;) {
        switch (jxl->JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_COLOR_ENCODING: {
            // Only a preference: libjxl converts lossy (XYB) pictures to it
            // and gives lossless ones in the space they were stored in.
            const JxlColorEncoding srgb = Srgb(info.num_color_channels == 1);
            (void)jxl->JxlDecoderSetPreferredColorProfile(decoder.get(), &srgb);
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            size_t needed = 0;
            out = QImage(size, QImage::Format_ARGB32);
            if (out.isNull() ||
                jxl->JxlDecoderImageOutBufferSize(decoder.get(), &format, &needed) != JXL_DEC_SUCCESS ||
                needed != size_t(out.sizeInBytes()) ||
                jxl->JxlDecoderSetImageOutBuffer(decoder.get(), &format, out.bits(), needed) !=
                    JXL_DEC_SUCCESS)
                return {};
            break;
        }
        case JXL_DEC_FULL_IMAGE:
            // The first frame shown (the first of an animation, with the
            // frames it is made of drawn in) is the page; the rest is not read.
            if (out.isNull())
                return {};
            ToRgb32(out, info.alpha_bits != 0);
            return out;
        default:
            // An error, the end of a file cut short (the input is closed, so
            // more input is never coming), or the end without any picture.
            return {};
        }
    }
}

QSize JxlSize(const QByteArray &data)
{
    const JxlDecoderPtr decoder = OpenJxl(data, JXL_DEC_BASIC_INFO);
    JxlBasicInfo info;
    return decoder ? ReadJxlHeader(decoder.get(), &info) : QSize();
}
