/*
 * Makes small pictures with exactly known pixels and reads or compares pixels for checks. The
 * pictures are 32-bit RGB with the unused top byte set to 0xFF, which is the byte OpaqueX looks
 * at. GreyPicture and GreyValues are inverses for values from 0 to 255, both going row by row.
 */
#include "support/pixels.h"

QImage PixelRow(const QList<QRgb> &pixels)
{
    QImage img(int(pixels.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < pixels.size(); ++x)
        img.setPixel(x, 0, pixels[x] | 0xFF000000u);
    return img;
}

QImage SolidPicture(int width, int height, QRgb colour)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(colour | 0xFF000000u);
    return img;
}

QImage GreyPicture(int width, int height, const QList<int> &values)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // value() gives 0 past the end of the list, so a short list leaves the remaining
            // pixels black.
            const int v = values.value(y * width + x);
            img.setPixel(x, y, qRgb(v, v, v));
        }
    return img;
}

QList<int> GreyValues(const QImage &picture)
{
    QList<int> out;
    // Blue stands for all three channels, which holds only for grey pictures.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            out << qBlue(picture.pixel(x, y));
    return out;
}

// Reads the raw fourth byte of each pixel, because pixel() reports RGB32 pixels as opaque whatever
// is stored. The picture must have 4 bytes per pixel, in little-endian order.
bool OpaqueX(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const uchar *p = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            if (p[4 * x + 3] != 0xFF)
                return false;
    }
    return true;
}

QImage NoisePicture(int width, int height, quint32 seed)
{
    QImage img(width, height, QImage::Format_RGB32);
    quint32 s = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The arithmetic wraps at 32 bits, so a seed gives the same picture everywhere. The
            // low bits of such a generator repeat quickly, so the upper 24 become the colour.
            s = s * 1664525u + 1013904223u;
            row[x] = 0xFF000000u | (s >> 8);
        }
    }
    return img;
}

// The limit is inclusive and applies to each channel alone: with tolerance 2, a difference of 2 in
// all three passes. Alpha is ignored.
bool NearColour(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}
