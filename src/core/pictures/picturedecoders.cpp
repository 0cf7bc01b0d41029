/*
 * Turns WebP, GIF, BMP and TIFF bytes held in memory into Format_RGB32 pictures, and reads their
 * sizes without decoding the pixels. A decode takes the size from the headers first and checks it
 * with PageTooLarge before it makes the output picture; what is transparent or uncovered ends up
 * white. giflib and libtiff read through callbacks that move a cursor over the caller's bytes, so
 * the byte array and the source struct must outlive the library handle. Failures come back as a
 * null QImage or an invalid QSize, and a size function shares its header code with the decode
 * where the format needs more than one library call.
 */
#include "core/pictures/picturedecoders.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <gif_lib.h>
#include <tiffio.h>
#include <webp/decode.h>
#include <webp/demux.h>

namespace {

// --- WebP ---

// One still picture (or an animation frame's bitstream) into `out`, which
// has the output size; alpha flattened when the picture has any.
bool DecodeWebpInto(const uint8_t *bytes, size_t size, bool alpha, QSize scaled, QImage &out)
{
    // The init call fills in the defaults and fails when the header and the linked libwebp do not
    // match, so nothing may be set before it.
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return false;
    // A default QSize is -1 x -1 and so invalid, which is how callers ask for no scaling.
    if (scaled.isValid()) {
        config.options.use_scaling = 1;
        config.options.scaled_width = scaled.width();
        config.options.scaled_height = scaled.height();
    }
    // B,G,R,A with A 255 where the picture has no alpha: Format_RGB32 as is.
    config.output.colorspace = MODE_BGRA;
    // libwebp writes straight into the pixels of `out`, so `out` must already be allocated at the
    // final size: the scaled one when scaling, else the bitstream's own.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = out.bits();
    config.output.u.RGBA.stride = int(out.bytesPerLine());
    config.output.u.RGBA.size = size_t(out.sizeInBytes());
    const bool ok = WebPDecode(bytes, size, &config) == VP8_STATUS_OK;
    // Frees only what libwebp allocated itself; external memory stays with `out`.
    WebPFreeDecBuffer(&config.output);
    // Flattening reads the fourth byte as alpha and relabels the image as Format_RGB32, so a
    // caller passing `alpha` supplies a Format_ARGB32 image.
    if (ok && alpha)
        FlattenOntoWhite(out);
    return ok;
}

// Decodes the first frame into an image of its own, then copies it to its offset on a white
// canvas. The canvas is made only once the frame has decoded, so any failure before that returns
// it null.
QImage DecodeWebpFirstFrame(const QByteArray &data)
{
    const WebPData whole {reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())};
    WebPDemuxer *demux = WebPDemux(&whole);
    if (!demux)
        return {};
    QImage canvas;
    WebPIterator frame;
    const int width = int(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH));
    const int height = int(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT));
    // Frames count from 1; 0 would ask for the last one. The iterator is filled only when this
    // succeeds, so its release sits inside the branch.
    if (!PageTooLarge(width, height) && WebPDemuxGetFrame(demux, 1, &frame)) {
        QImage part(frame.width, frame.height, QImage::Format_ARGB32);
        // The row copy below trusts the offsets, so the frame must lie inside the canvas: at
        // offset 60, a frame 50 wide ends at 110 and is refused on a canvas of 100.
        if (frame.x_offset + frame.width <= width && frame.y_offset + frame.height <= height &&
            !part.isNull() &&
            DecodeWebpInto(frame.fragment.bytes, frame.fragment.size, true, QSize(), part)) {
            canvas = QImage(width, height, QImage::Format_RGB32);
            if (!canvas.isNull()) {
                canvas.fill(Qt::white);
                // Flattening has made `part` Format_RGB32 like the canvas, so whole rows can be
                // copied at 4 bytes a pixel.
                for (int y = 0; y < part.height(); ++y)
                    std::memcpy(canvas.scanLine(frame.y_offset + y) + 4 * frame.x_offset,
                                part.constScanLine(y), size_t(4 * part.width()));
            }
        }
        // The iterator has to be released before its demuxer is deleted.
        WebPDemuxReleaseIterator(&frame);
    }
    WebPDemuxDelete(demux);
    return canvas;
}

// --- GIF ---

struct MemorySource {
    // The next unread byte and the count of bytes after it; the memory belongs to the caller.
    const uchar *at;
    qint64 left;
};

// giflib's read callback. Near the end it returns fewer bytes than wanted (100 when 255 are asked
// and 100 remain), which giflib takes as a read error.
int ReadGif(GifFileType *gif, GifByteType *to, int wanted)
{
    auto *src = static_cast<MemorySource *>(gif->UserData);
    const int n = int(std::min<qint64>(wanted, src->left));
    std::memcpy(to, src->at, size_t(n));
    src->at += n;
    src->left -= n;
    return n;
}

// Reads up to the first image's descriptor; -1 as the transparent index
// when its graphic control block names none.
bool GifToFirstImage(GifFileType *gif, int *transparent)
{
    *transparent = -1;
    // Extensions may come in any number before the picture. If several graphic control blocks
    // appear, the last one read decides the transparent index.
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            return false;
        if (type == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(gif) != GIF_ERROR;
        if (type != EXTENSION_RECORD_TYPE)
            return false;   // the end, before any picture
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
            return false;
        // block[0] is the length of the sub-block and its data starts at block + 1; a control
        // block carries 4 bytes.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
            GraphicsControlBlock control;
            if (DGifExtensionToGCB(block[0], block + 1, &control) != GIF_ERROR)
                *transparent = control.TransparentColor;
        }
        // The remaining sub-blocks must be read through to the terminator, where `block` turns
        // null, or the next record type would be read from the middle of the extension.
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return false;
    }
}

// The picture covers the logical screen and the first frame wherever it lies.
QSize GifCanvas(const GifFileType *gif)
{
    // With a 100 x 100 screen and a frame 80 wide and 50 high at left 50, top 0, the result is 130
    // x 100. Only the right and bottom grow, so a negative offset has to be refused by the decode.
    const GifImageDesc &d = gif->Image;
    return QSize(std::max(gif->SWidth, d.Left + d.Width), std::max(gif->SHeight, d.Top + d.Height));
}

struct GifCloser {
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// The handle keeps the address of `src`, so callers declare `src` before the handle, which is then
// closed first.
GifFile OpenGif(const QByteArray &data, MemorySource &src)
{
    src = {reinterpret_cast<const uchar *>(data.constData()), data.size()};
    int error = 0;
    return GifFile(DGifOpen(&src, ReadGif, &error));
}

// --- BMP ---

struct BmpHeader {
    QSize size;              // height made positive (top-down rows)
    qint64 neededBytes = 0;  // the file's least size, for uncompressed rows
};

// The file and info headers, read here: Qt's reader takes a file that ends
// before its rows and leaves the missing ones black.
BmpHeader ReadBmpHeader(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    // 26 bytes are the 14-byte file header and the 12-byte core header, enough for every read up
    // to the longer header's branch.
    if (data.size() < 26 || p[0] != 'B' || p[1] != 'M')
        return {};
    const quint32 offset = qFromLittleEndian<quint32>(p + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(p + 14);
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = 0;
    // The length of the info header tells the layouts apart: the core one has 16-bit sizes, the
    // longer ones signed 32-bit sizes and a compression field that ends at byte 34.
    if (infoSize == 12) {   // the OS/2 core header
        width = qFromLittleEndian<quint16>(p + 18);
        height = qFromLittleEndian<quint16>(p + 20);
        bits = qFromLittleEndian<quint16>(p + 24);
    } else if (infoSize >= 40 && data.size() >= 34) {
        width = qFromLittleEndian<qint32>(p + 18);
        // Top-down files store a negative height. It is widened before abs because -2147483648 has
        // no positive 32-bit counterpart; the INT_MAX check then refuses it.
        height = std::abs(qint64(qFromLittleEndian<qint32>(p + 22)));
        bits = qFromLittleEndian<quint16>(p + 28);
        compression = qFromLittleEndian<quint32>(p + 30);
    } else {
        return {};
    }
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return {};
    // neededBytes stays 0 for compressed rows, whose length cannot be told from the size. For 3 x
    // 2 pixels at 24 bits with offset 54, a row is (72 + 31) / 32 * 4 = 12 bytes, so the file
    // needs 54 + 24 = 78.
    BmpHeader h;
    h.size = QSize(int(width), int(height));
    // Uncompressed rows (BI_RGB, BI_BITFIELDS) are padded to 4 bytes; a
    // picture past the limit is refused before this counts.
    if ((compression == 0 || compression == 3) && bits > 0 && bits <= 64 &&
        width * height <= kMaxPagePixels)
        h.neededBytes = qint64(offset) + (width * bits + 31) / 32 * 4 * height;
    return h;
}

// --- TIFF ---

struct TiffSource {
    // `now` moves with reads and seeks; `start` and `size` stay fixed so that a seek can rebuild
    // it.
    MemorySource now;
    const uchar *start;
    qint64 size;
};

tmsize_t TiffReadProc(thandle_t h, void *to, tmsize_t n)
{
    MemorySource &src = static_cast<TiffSource *>(h)->now;
    const tmsize_t got = tmsize_t(std::min<qint64>(n, std::max<qint64>(src.left, 0)));
    std::memcpy(to, src.at, size_t(got));
    src.at += got;
    src.left -= got;
    return got;
}
// The bytes are read-only, so a write reports failure.
tmsize_t TiffWriteProc(thandle_t, void *, tmsize_t) { return -1; }
toff_t TiffSeekProc(thandle_t h, toff_t offset, int whence)
{
    auto *s = static_cast<TiffSource *>(h);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = s->now.at - s->start;
    else if (whence == SEEK_END)
        base = s->size;
    // Keeps the sum below from overflowing. The offset is unsigned, so a negative one arrives as a
    // huge value and is refused here too.
    if (offset > toff_t(std::numeric_limits<qint64>::max() - base))
        return toff_t(-1);
    const qint64 to = base + qint64(offset);
    // Past the end reads nothing; libtiff then fails on the short read.
    const qint64 clamped = std::min(to, s->size);
    // Seeking to 150 in 100 bytes leaves the cursor at the end with 0 left, while the return value
    // is still 150, the position asked for.
    s->now = {s->start + clamped, s->size - clamped};
    return toff_t(to);
}
int TiffCloseProc(thandle_t) { return 0; }
toff_t TiffSizeProc(thandle_t h) { return toff_t(static_cast<TiffSource *>(h)->size); }
int TiffMapProc(thandle_t, void **, toff_t *) { return 0; }
void TiffUnmapProc(thandle_t, void *, toff_t) {}
// Returning 1 marks the message as handled, so libtiff does not pass it on to its global handlers.
int TiffQuiet(TIFF *, void *, const char *, const char *, va_list) { return 1; }

struct TiffCloser {
    void operator()(TIFF *tif) const { TIFFClose(tif); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

// The handle keeps pointers to `src` and, through it, to `data`; both must stay alive and in place
// until it is closed.
TiffFile OpenTiff(const QByteArray &data, TiffSource &src)
{
    const auto *start = reinterpret_cast<const uchar *>(data.constData());
    src = {{start, data.size()}, start, data.size()};
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    // No single allocation larger than the largest page the reader takes
    // (a forged strip size asks for more); messages stay in the library.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(kMaxPagePixels * 4));
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffQuiet, nullptr);
    // "r" opens for reading and "m" turns memory mapping off, so the data comes through
    // TiffReadProc and the map callbacks are only stubs.
    TIFF *tif = TIFFClientOpenExt("page", "rm", &src, TiffReadProc, TiffWriteProc, TiffSeekProc,
                                  TiffCloseProc, TiffSizeProc, TiffMapProc, TiffUnmapProc, options);
    TIFFOpenOptionsFree(options);
    return TiffFile(tif);
}

// Fails when either tag is absent or does not fit an int. A zero size passes as valid here and is
// left to PageTooLarge.
QSize TiffHeaderSize(TIFF *tif)
{
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height))
        return {};
    if (width > uint32_t(INT_MAX) || height > uint32_t(INT_MAX))
        return {};
    return QSize(int(width), int(height));
}

} // namespace

// Checks the header, then takes one of two ways: an animation gives its first frame at full size,
// whatever `wanted` would ask, and a still picture is decoded in one call, scaled if that makes it
// smaller. `fullSize` is set once the header is accepted, even if the decode then fails.
QImage DecodeWebpData(const QByteArray &data, const JpegWantedSize &wanted, QSize *fullSize)
{
    WebPBitstreamFeatures features;
    if (data.isEmpty() ||
        WebPGetFeatures(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()),
                        &features) != VP8_STATUS_OK ||
        PageTooLarge(features.width, features.height))
        return {};
    const QSize full(features.width, features.height);
    if (fullSize)
        *fullSize = full;
    if (features.has_animation)
        return DecodeWebpFirstFrame(data);
    QSize scaled;
    // `wanted` may be an empty function, which means full size.
    if (wanted) {
        const QSize want = wanted(full);
        // Scaling is used only when both sides shrink: for 1000 x 1500, a wish of 200 x 300 is met
        // exactly, while 1000 x 300 gives the full picture.
        if (!want.isEmpty() && want.width() < full.width() && want.height() < full.height())
            scaled = want;
    }
    const QSize size = scaled.isValid() ? scaled : full;
    QImage out(size, features.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull() ||
        !DecodeWebpInto(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()),
                        features.has_alpha, scaled, out))
        return {};
    return out;
}

QImage DecodeGifData(const QByteArray &data)
{
    MemorySource src;
    const GifFile gif = OpenGif(data, src);
    int transparent = -1;
    if (!gif || !GifToFirstImage(gif.get(), &transparent))
        return {};
    const GifImageDesc &d = gif->Image;
    // A frame's own colour table takes precedence over the file's global one.
    const ColorMapObject *map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    const QSize canvas = GifCanvas(gif.get());
    // The canvas spans the frame's right and bottom edges, so with no negative offset each row
    // written below stays inside it.
    if (!map || d.Left < 0 || d.Top < 0 || PageTooLarge(d.Width, d.Height) ||
        PageTooLarge(canvas.width(), canvas.height()))
        return {};
    QImage out(canvas, QImage::Format_RGB32);
    if (out.isNull())
        return {};
    // What the first frame leaves uncovered, and its transparent pixels, are white.
    out.fill(Qt::white);
    std::vector<GifByteType> line(size_t(d.Width));
    const auto readRow = [&](int y) {
        if (DGifGetLine(gif.get(), line.data(), d.Width) == GIF_ERROR)
            return false;
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(d.Top + y)) + d.Left;
        for (int x = 0; x < d.Width; ++x) {
            // Skipped pixels keep the white fill; an index past the colour table is treated like a
            // transparent one.
            const int index = line[size_t(x)];
            if (index == transparent || index >= map->ColorCount)
                continue;
            const GifColorType &c = map->Colors[index];
            row[x] = qRgb(c.Red, c.Green, c.Blue);
        }
        return true;
    };
    if (d.Interlace) {
        // Every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
        static const int first[] = {0, 4, 2, 1};
        static const int step[] = {8, 8, 4, 2};
        // Rows come from the file in this order and cannot be skipped. A frame 10 high fills 0, 8,
        // then 4, then 2, 6, then 1, 3, 5, 7, 9.
        for (int pass = 0; pass < 4; ++pass)
            for (int y = first[pass]; y < d.Height; y += step[pass])
                if (!readRow(y))
                    return {};
    } else {
        for (int y = 0; y < d.Height; ++y)
            if (!readRow(y))
                return {};
    }
    return out;
}

// Our own header check runs first, so oversized pictures and files too short for their
// uncompressed rows never reach Qt's reader.
QImage DecodeBmpData(const QByteArray &data)
{
    const BmpHeader header = ReadBmpHeader(data);
    if (!header.size.isValid() || PageTooLarge(header.size.width(), header.size.height()) ||
        data.size() < header.neededBytes)
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    // The limits were checked against our reading of the header, so a picture of another size is
    // not accepted.
    if (image.isNull() || image.size() != header.size)
        return {};
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // FlattenOntoWhite needs straight alpha in B,G,R,A order, whatever format Qt's reader chose.
    image.convertTo(QImage::Format_ARGB32);
    FlattenOntoWhite(image);
    return image;
}

QImage DecodeTiffData(const QByteArray &data)
{
    TiffSource src;
    const TiffFile tif = OpenTiff(data, src);
    if (!tif)
        return {};
    const QSize size = TiffHeaderSize(tif.get());
    // TIFFRGBAImageOK writes its reason here, up to 1024 characters; it is not used.
    char why[1024];
    if (!size.isValid() || PageTooLarge(size.width(), size.height()) || !TIFFRGBAImageOK(tif.get(), why))
        return {};
    QImage out(size, QImage::Format_ARGB32);
    if (out.isNull())
        return {};
    // libtiff writes R,G,B,A bytes with the alpha premultiplied, rows packed
    // (a 32-bit row is never padded); stop at the first damaged strip.
    auto *raster = reinterpret_cast<uint32_t *>(out.bits());
    // Asks for the top row first, as QImage stores it; libtiff's plain RGBA read puts the bottom
    // row first.
    if (!TIFFReadRGBAImageOriented(tif.get(), uint32_t(size.width()), uint32_t(size.height()),
                                   raster, ORIENTATION_TOPLEFT, 1))
        return {};
    for (int y = 0; y < out.height(); ++y) {
        uchar *p = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x, p += 4) {
            // Red and blue trade places, so both are saved before either byte is overwritten.
            const uchar r = p[0], b = p[2], a = p[3];
            // Premultiplied onto white: c + (255 - a).
            p[0] = uchar(std::min(255, b + 255 - a));
            // At alpha 128, black is stored as 0 and gives 127, white is stored as 128 and gives
            // 255. The min holds back damaged data whose colour exceeds its alpha.
            p[1] = uchar(std::min(255, p[1] + 255 - a));
            p[2] = uchar(std::min(255, r + 255 - a));
            p[3] = 255;
        }
    }
    // Every alpha byte is now 255, so only the format label changes.
    out.reinterpretAsFormat(QImage::Format_RGB32);
    return out;
}

QSize WebpSize(const QByteArray &data)
{
    int width = 0, height = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()),
                     &width, &height))
        return {};
    return QSize(width, height);
}

// Reads on to the first image's descriptor, because that frame may widen the canvas; its pixels
// are not decompressed.
QSize GifSize(const QByteArray &data)
{
    MemorySource src;
    const GifFile gif = OpenGif(data, src);
    int transparent = -1;
    if (!gif || !GifToFirstImage(gif.get(), &transparent))
        return {};
    return GifCanvas(gif.get());
}

// neededBytes is not compared here, so a file cut short in its rows still reports a size.
QSize BmpSize(const QByteArray &data)
{
    return ReadBmpHeader(data).size;
}

// Applies no page limit: a picture DecodeTiffData would refuse as too large still reports its
// size.
QSize TiffSize(const QByteArray &data)
{
    TiffSource src;
    const TiffFile tif = OpenTiff(data, src);
    return tif ? TiffHeaderSize(tif.get()) : QSize();
}
