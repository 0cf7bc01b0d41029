#include "core/pictures/pagedecoder.h"

#include "core/pictures/avifdecoder.h"
#include "core/pictures/jxldecoder.h"
#include "core/pictures/picturedecoders.h"
#include "core/pictures/rowreducer.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>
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

namespace {

// Where a JPEG decode puts its rows: told the output size once the scale is
// chosen (false refuses it), then asked for each row's buffer in turn and
// told when the library has filled it.
struct JpegRowSink {
    std::function<bool(QSize output)> begin;
    std::function<uchar *(int y)> row;
    std::function<void(int y)> filled; // may be empty
};

// Decodes `data` row by row into `sink`, B,G,R,X, at the smallest DCT scale
// whose output covers what `wanted` asks for the full size. Ordinary decodes
// refuse a picture past kMaxPagePixels from its header; a `banded` one, whose
// rows are not kept, takes any size but caps the library's own working
// memory (a progressive picture's coefficients) at what a picture at the
// limit takes, and fails past it.
bool DecodeJpegRows(const QByteArray &data, bool banded, const JpegWantedSize &wanted,
                    QSize *fullSize, const JpegRowSink &sink)
{
    if (data.isEmpty())
        return false;
    jpeg_decompress_struct cinfo {};
    JpegError err {};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    if (banded)
        cinfo.mem->max_memory_to_use = long(kMaxPagePixels * 4);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!banded && qint64(cinfo.image_width) * cinfo.image_height > kMaxPagePixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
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
    if (!sink.begin(QSize(int(cinfo.output_width), int(cinfo.output_height)))) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int line = int(cinfo.output_scanline);
        JSAMPROW row = sink.row(line);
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
        if (sink.filled)
            sink.filled(line);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage DecodeJpegDataScaled(const QByteArray &data, const JpegWantedSize &wanted, QSize *fullSize)
{
    QImage out;
    const JpegRowSink sink{[&out](QSize size) {
                               out = QImage(size, QImage::Format_RGB32);
                               return !out.isNull();
                           },
                           [&out](int y) { return out.scanLine(y); },
                           {}};
    if (!DecodeJpegRows(data, false, wanted, fullSize, sink))
        return QImage();
    return out;
}

QImage DecodeJpegDataReduced(const QByteArray &data, QSize shown, bool smooth)
{
    QSize result;
    std::optional<RowReducer> reducer;
    std::vector<uchar> row;
    const auto wanted = [&](QSize full) {
        result = RowReducer::Fitted(full, shown, kMaxPagePixels);
        return result;
    };
    const JpegRowSink sink{[&](QSize output) {
                               reducer.emplace(output, result, smooth);
                               row.resize(size_t(output.width()) * 4);
                               return !reducer->resultSize().isEmpty();
                           },
                           [&row](int) { return row.data(); },
                           [&](int) { reducer->addRow(row.data()); }};
    if (!DecodeJpegRows(data, true, wanted, nullptr, sink) || !reducer)
        return QImage();
    return reducer->take();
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

namespace {

struct PngSource {
    const uchar *at;
    size_t left;
};

// A PNG read row by row with libpng's own reading (the simplified API wants
// the whole picture's buffer). Its state lives here, not in the frame that
// calls setjmp, so nothing of it is lost to a longjmp.
struct PngRows {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource src{};
    std::optional<RowReducer> reducer;
    std::vector<uchar> row;
    ~PngRows() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

void PngRead(png_structp png, png_bytep to, size_t wanted)
{
    auto *src = static_cast<PngSource *>(png_get_io_ptr(png));
    if (wanted > src->left)
        png_error(png, "file ends early");
    std::memcpy(to, src->at, wanted);
    src->at += wanted;
    src->left -= wanted;
}

[[noreturn]] void PngFail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngQuiet(png_structp, png_const_charp) {}

// Every row into `r->reducer`, B,G,R,X with transparency flattened onto
// white; false on any failure. An interlaced picture is refused: its rows
// come in passes over the whole picture, which would have to be held.
bool ReadPngRows(PngRows *r, QSize shown, bool smooth)
{
    if (setjmp(png_jmpbuf(r->png)))
        return false;
    png_set_read_fn(r->png, &r->src, PngRead);
    png_read_info(r->png, r->info);
    if (png_get_interlace_type(r->png, r->info) != PNG_INTERLACE_NONE)
        return false;
    const int colour = png_get_color_type(r->png, r->info);
    const bool alpha =
        (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(r->png, r->info, PNG_INFO_tRNS);
    // Colours as the full decode gives them: sRGB, whatever gamma the file
    // declares; alpha straight, flattened here.
    png_set_alpha_mode(r->png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_expand(r->png);
    png_set_scale_16(r->png);
    png_set_gray_to_rgb(r->png);
    png_set_bgr(r->png);
    if (!alpha)
        png_set_filler(r->png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(r->png, r->info);
    const QSize full(int(png_get_image_width(r->png, r->info)),
                     int(png_get_image_height(r->png, r->info)));
    if (full.isEmpty() || png_get_rowbytes(r->png, r->info) != size_t(full.width()) * 4)
        return false;
    r->reducer.emplace(full, RowReducer::Fitted(full, shown, kMaxPagePixels), smooth);
    if (r->reducer->resultSize().isEmpty())
        return false;
    r->row.resize(size_t(full.width()) * 4);
    for (int y = 0; y < full.height(); ++y) {
        png_read_row(r->png, r->row.data(), nullptr);
        if (alpha) {
            QImage line(r->row.data(), full.width(), 1, QImage::Format_ARGB32);
            FlattenOntoWhite(line);
        }
        r->reducer->addRow(r->row.data());
    }
    return true;
}

} // namespace

QImage DecodePngDataReduced(const QByteArray &data, QSize shown, bool smooth)
{
    if (data.isEmpty() || !PngChunksFit(data))
        return QImage();
    PngRows r;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngQuiet);
    if (!r.png)
        return QImage();
    r.info = png_create_info_struct(r.png);
    if (!r.info)
        return QImage();
    r.src = {reinterpret_cast<const uchar *>(data.constData()), size_t(data.size())};
    if (!ReadPngRows(&r, shown, smooth))
        return QImage();
    return r.reducer->take();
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
    // Read in bands for a view at a smaller size; null where the kind has none.
    QImage (*decodeReduced)(const QByteArray &data, QSize shown, bool smooth);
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
    {PageKind::Jpeg, DecodeJpegData, DecodeJpegDataScaled, DecodeJpegDataReduced,
     QtReaderSize<kJpegFormat>},
    {PageKind::Png, DecodePngData, nullptr, DecodePngDataReduced, QtReaderSize<kPngFormat>},
    {PageKind::Webp, [](const QByteArray &data) { return DecodeWebpData(data); }, DecodeWebpData,
     nullptr, SizeOfFile<WebpSize>},
    {PageKind::Gif, DecodeGifData, nullptr, nullptr, SizeOfFile<GifSize>},
    {PageKind::Bmp, DecodeBmpData, nullptr, nullptr, SizeOfFile<BmpSize>},
    {PageKind::Tiff, DecodeTiffData, nullptr, nullptr, SizeOfFile<TiffSize>},
    {PageKind::Avif, DecodeAvifData, nullptr, nullptr, SizeOfFile<AvifSize>},
    {PageKind::Jxl, DecodeJxlData, nullptr, nullptr, SizeOfFile<JxlSize>},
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

QImage DecodePageFileReduced(const QString &path, QSize shown, bool smooth)
{
    const KindDecoder *decoder = DecoderFor(PageKindOf(path, true));
    if (!decoder || !decoder->decodeReduced || shown.isEmpty())
        return {};
    return decoder->decodeReduced(ReadWholeFile(path), shown, smooth);
}

QSize PageHeaderSize(const QString &path)
{
    const KindDecoder *decoder = DecoderFor(PageKindOf(path, true));
    return decoder ? decoder->headerSize(path) : QSize();
}
