#include "core/pictures/pagedecoder.h"

#include "core/pictures/avifdecoder.h"
#include "core/pictures/jxldecoder.h"
#include "core/pictures/picturedecoders.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace {

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegError *>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Warnings are mostly harmless damage that other viewers show anyway; a file
// that ends before its picture does is a failed load, not a half-grey page.
void JpegMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        JpegErrorExit(cinfo);
}

QByteArray ReadWholeFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace

QImage DecodeJpegData(const QByteArray &data)
{
    // A full-size decode is the scaled one asked for every pixel.
    return DecodeJpegDataScaled(data, [](QSize full) { return full; });
}

QImage DecodeJpegDataScaled(const QByteArray &data, const JpegWantedSize &wanted,
                            QSize *fullSize)
{
    if (data.isEmpty())
        return QImage();
    jpeg_decompress_struct cinfo {};
    JpegError err {};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegMessage;
    QImage *volatile result = new QImage();
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete result;
        return QImage();
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (qint64(cinfo.image_width) * cinfo.image_height > kMaxPagePixels) {
        jpeg_destroy_decompress(&cinfo);
        delete result;
        return QImage();
    }
    const QSize full(int(cinfo.image_width), int(cinfo.image_height));
    if (fullSize)
        *fullSize = full;
    const QSize want = wanted(full);
    // The IDCT does the reduction almost for free; stop at the first scale
    // that still gives the caller every pixel it asked for.
    cinfo.scale_denom = 8;
    for (unsigned num = 1; num <= 8; ++num) {
        cinfo.scale_num = num;
        jpeg_calc_output_dimensions(&cinfo);
        if (int(cinfo.output_width) >= want.width() && int(cinfo.output_height) >= want.height())
            break;
    }
    cinfo.out_color_space = JCS_EXT_BGRX;
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK)
        cinfo.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&cinfo);
    *result = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (result->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        delete result;
        return QImage();
    }
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = result->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk) {
            uchar *p = row;
            for (JDIMENSION x = 0; x < cinfo.output_width; ++x, p += 4) {
                const int c = p[0], m = p[1], y = p[2], k = p[3];
                p[2] = uchar(c * k / 255);
                p[1] = uchar(m * k / 255);
                p[0] = uchar(y * k / 255);
                p[3] = 0xff;
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    QImage out = std::move(*result);
    delete result;
    return out;
}

QImage DecodeJpegFileScaled(const QString &path, const JpegWantedSize &wanted, QSize *fullSize)
{
    return DecodeJpegDataScaled(ReadWholeFile(path), wanted, fullSize);
}

// Whether every chunk up to IEND lies within `data`. libpng allocates a text
// chunk at its declared length before reading it, so a few bytes claiming a
// 2 GB chunk would cost a 2 GB allocation; such a file fails anyway.
static bool PngChunksFit(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    for (qint64 at = 8; at + 8 <= size;) {
        const qint64 length = qFromBigEndian<quint32>(p + at);
        if (length > size - at - 12)
            return false;
        if (std::memcmp(p + at + 4, "IEND", 4) == 0)
            break;
        at += 12 + length;
    }
    return true;
}

QImage DecodePngData(const QByteArray &data)
{
    if (data.isEmpty() || !PngChunksFit(data))
        return QImage();
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        return QImage();
    if (image.width == 0 || image.height == 0 ||
        qint64(image.width) * image.height > kMaxPagePixels) {
        png_image_free(&image);
        return QImage();
    }
    // BGRA read with a white background composited by libpng gives B,G,R,X.
    image.format = PNG_FORMAT_BGRA;
    QImage out(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (out.isNull()) {
        png_image_free(&image);
        return QImage();
    }
    if (!png_image_finish_read(&image, nullptr, out.bits(), out.bytesPerLine(), nullptr)) {
        png_image_free(&image);
        return QImage();
    }
    FlattenOntoWhite(out);
    return out;
}

void FlattenOntoWhite(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, p += 4) {
            const unsigned a = p[3];
            if (a != 255) {
                for (int c = 0; c < 3; ++c)
                    p[c] = uchar((p[c] * a + 255 * (255 - a) + 127) / 255);
                p[3] = 255;
            }
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

QImage DecodeJpegFile(const QString &path)
{
    return DecodeJpegData(ReadWholeFile(path));
}

QImage DecodePngFile(const QString &path)
{
    return DecodePngData(ReadWholeFile(path));
}

namespace {

// What the reader does with a page of one kind.
struct KindDecoder {
    PageKind kind;
    QImage (*decode)(const QByteArray &data);
    // Scaled by the library as it decodes; null where the library cannot.
    QImage (*decodeScaled)(const QByteArray &data, const JpegWantedSize &wanted, QSize *fullSize);
    // From the header alone. JPEG and PNG go through Qt's readers, which read
    // no further than the header; the other kinds' libraries want the file.
    QSize (*headerSize)(const QString &path);
};

template <QSize (*size)(const QByteArray &)> QSize SizeOfFile(const QString &path)
{
    return size(ReadWholeFile(path));
}

template <const char *format> QSize QtReaderSize(const QString &path)
{
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    return reader.size();
}

constexpr char kJpegFormat[] = "jpeg";
constexpr char kPngFormat[] = "png";

// The one place a decoder is chosen by kind: a row per kind but Unknown, in
// the order of PageKind.
constexpr KindDecoder kDecoders[] = {
    {PageKind::Jpeg, DecodeJpegData, DecodeJpegDataScaled, QtReaderSize<kJpegFormat>},
    {PageKind::Png, DecodePngData, nullptr, QtReaderSize<kPngFormat>},
    {PageKind::Webp, [](const QByteArray &data) { return DecodeWebpData(data); }, DecodeWebpData,
     SizeOfFile<WebpSize>},
    {PageKind::Gif, DecodeGifData, nullptr, SizeOfFile<GifSize>},
    {PageKind::Bmp, DecodeBmpData, nullptr, SizeOfFile<BmpSize>},
    {PageKind::Tiff, DecodeTiffData, nullptr, SizeOfFile<TiffSize>},
    {PageKind::Avif, DecodeAvifData, nullptr, SizeOfFile<AvifSize>},
    {PageKind::Jxl, DecodeJxlData, nullptr, SizeOfFile<JxlSize>},
};

constexpr bool RowsInKindOrder()
{
    for (size_t i = 0; i < std::size(kDecoders); ++i)
        if (size_t(kDecoders[i].kind) != i)
            return false;
    return std::size(kDecoders) == size_t(PageKind::Unknown);
}
static_assert(RowsInKindOrder(), "one row per page kind, in the order of PageKind");

// Null for PageKind::Unknown.
const KindDecoder *DecoderFor(PageKind kind)
{
    return kind == PageKind::Unknown ? nullptr : &kDecoders[size_t(kind)];
}

} // namespace

QImage DecodePageFile(const QString &path)
{
    const KindDecoder *decoder = DecoderFor(PageKindOf(path, true));
    return decoder ? decoder->decode(ReadWholeFile(path)) : QImage();
}

QImage DecodePageFileScaled(const QString &path, const JpegWantedSize &wanted, QSize *fullSize)
{
    const KindDecoder *decoder = DecoderFor(PageKindOf(path, true));
    if (!decoder)
        return {};
    if (decoder->decodeScaled)
        return decoder->decodeScaled(ReadWholeFile(path), wanted, fullSize);
    QImage page = decoder->decode(ReadWholeFile(path));
    if (fullSize)
        *fullSize = page.size();
    return page;
}

QSize PageHeaderSize(const QString &path)
{
    const KindDecoder *decoder = DecoderFor(PageKindOf(path, true));
    return decoder ? decoder->headerSize(path) : QSize();
}
