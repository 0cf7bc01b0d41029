/*
 * Writes pictures of horizontal colour bands while keeping just one row of pixels in memory.
 * BandRows works out a row when asked for it; WriteJpegRows pulls the rows for a JPEG, and a loop
 * feeds them to libpng for a PNG.
 */
#include "support/bandedpictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <png.h>
#include <vector>

namespace {

// R,G,B rows of one colour each, from bands[y * bands.size() / height].
struct BandRows {
    int width;
    int height;
    QList<QRgb> bands;
    std::vector<uchar> line;
    // The pointer leads into `line`, which the next call overwrites, so a row must be used before
    // the next is asked for.
    const uchar *operator()(int y)
    {
        // Needs at least one band. With 3 bands and height 100, row 33 gives 99 / 100 = 0 and row
        // 34 gives 102 / 100 = 1.
        const QRgb c = bands.at(int(qint64(y) * bands.size() / height));
        line.resize(size_t(3 * width));
        for (int x = 0; x < width; ++x) {
            line[size_t(3 * x)] = uchar(qRed(c));
            line[size_t(3 * x + 1)] = uchar(qGreen(c));
            line[size_t(3 * x + 2)] = uchar(qBlue(c));
        }
        return line.data();
    }
};

} // namespace

bool WriteBandedJpeg(const QString &path, int width, int height, const QList<QRgb> &bands)
{
    BandRows rows{width, height, bands, {}};
    return WriteJpegRows(path, width, height, std::ref(rows), 90);
}

bool WriteBandedPng(const QString &path, int width, int height, const QList<QRgb> &bands)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here, so failures in the calls below also end in
    // this cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    BandRows rows{width, height, bands, {}};
    for (int y = 0; y < height; ++y)
        png_write_row(png, rows(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a write that fails this late still returns false.
    return std::fclose(out) == 0;
}
