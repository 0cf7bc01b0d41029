#include "core/adjust/pixelops.h"

#include "core/adjust/workingpicture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

static_assert(std::numeric_limits<long double>::digits == 64,
              "greyscale needs the x87 80-bit long double");

void AntiAliasRange(QImage &picture, int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    left = std::max(1, left);
    top = std::max(1, top);
    right = std::min(picture.width() - 2, right);
    bottom = std::min(picture.height() - 2, bottom);
    if (left > right || top > bottom || !PrepareWorkingPicture(picture))
        return;
    for (int y = top; y <= bottom; ++y)
        AntiAliasRow(picture, y, left, right);
}

void AntiAliasRow(QImage &picture, int y, int left, int right)
{
    const qsizetype stride = picture.bytesPerLine();
    uchar *p = picture.scanLine(y) + 4 * left;
    // The left neighbour is the value just written: keep it at hand rather
    // than read it back.
    int left0 = p[-4], left1 = p[-3], left2 = p[-2];
    for (int x = left; x <= right; ++x, p += 4) {
        left0 = (p[-stride] + p[stride] + left0 + p[4]) / 4;
        left1 = (p[1 - stride] + p[1 + stride] + left1 + p[5]) / 4;
        left2 = (p[2 - stride] + p[2 + stride] + left2 + p[6]) / 4;
        p[0] = uchar(left0);
        p[1] = uchar(left1);
        p[2] = uchar(left2);
    }
}

void ApplyAntiAlias(QImage &picture)
{
    AntiAliasRange(picture, 0, 0, picture.width(), picture.height());
}

void ApplyInvert(QImage &picture)
{
    if (!PrepareWorkingPicture(picture))
        return;
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] ^= 0x00FFFFFFu;   // the colour bytes only; X stays 0xFF
    }
}

namespace {

// The weights are the extended values closest to 0.3, 0.59 and 0.11; each
// product is rounded to extended once, whether made here or per pixel.
struct GreyProducts {
    std::array<long double, 256> red, green, blue;
    GreyProducts()
    {
        for (int v = 0; v < 256; ++v) {
            red[v] = 0.3L * v;
            green[v] = 0.59L * v;
            blue[v] = 0.11L * v;
        }
    }
};

const GreyProducts &Products()
{
    static const GreyProducts products;
    return products;
}

quint8 GreyFromProducts(const GreyProducts &p, int red, int green, int blue)
{
    long double sum = p.red[red];
    sum += p.green[green];
    sum += p.blue[blue];
    // Adding 2^63 leaves no bits below the units in the 64-bit significand,
    // so the addition rounds the sum to an integer in the default mode (to
    // nearest, halves to even), and the low bits of the significand (the
    // first eight bytes of the x87 format) are that integer. This spares a
    // call to lrintl, or a float-to-int conversion that switches the x87
    // rounding mode, for every pixel.
    const long double shifted = sum + 0x1p63L;
    quint64 significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    return quint8(significand);
}

} // namespace

quint8 GreyValue(quint8 red, quint8 green, quint8 blue)
{
    return GreyFromProducts(Products(), red, green, blue);
}

void ApplyGreyscale(QImage &picture)
{
    if (!PrepareWorkingPicture(picture))
        return;
    const GreyProducts &products = Products();
    for (int y = 0; y < picture.height(); ++y) {
        uchar *p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 4)
            p[0] = p[1] = p[2] = GreyFromProducts(products, p[2], p[1], p[0]);
    }
}

void ApplyFlipDown(QImage &picture)
{
    if (!PrepareWorkingPicture(picture))
        return;
    const int h = picture.height();
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    for (int y = 0; y < h / 2; ++y) {
        uchar *a = picture.scanLine(y);
        std::swap_ranges(a, a + rowBytes, picture.scanLine(h - 1 - y));
    }
}

void ApplyFlipRight(QImage &picture)
{
    if (!PrepareWorkingPicture(picture))
        return;
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        std::reverse(row, row + picture.width());
    }
}
