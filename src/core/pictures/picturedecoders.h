#pragma once

#include "core/pictures/pagedecoder.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decoding of the picture kinds beyond JPEG and PNG, each with the library
// made for it: libwebp, giflib, Qt's BMP reader and libtiff (AVIF and JPEG
// XL pages: core/pictures/avifdecoder.h and jxldecoder.h). Like the JPEG and
// PNG decodes they give Format_RGB32 with transparency flattened onto white,
// refuse pictures past kMaxPagePixels before allocating anything for them,
// and give a null QImage on any failure (a file that ends early included).
// Safe to call from any thread.

// WebP; an animation shows its first frame. With `wanted`, libwebp scales
// while it decodes to the size `wanted` gives for the full size (when that
// is smaller); `fullSize` receives the full size.
QImage DecodeWebpData(const QByteArray &data, const JpegWantedSize &wanted = {},
                      QSize *fullSize = nullptr);
// GIF: the first frame on the logical screen.
QImage DecodeGifData(const QByteArray &data);
QImage DecodeBmpData(const QByteArray &data);
// TIFF: the first picture of the file.
QImage DecodeTiffData(const QByteArray &data);

// The picture's size from its header alone, as the decode above would give
// it; invalid when the header cannot be read.
QSize WebpSize(const QByteArray &data);
QSize GifSize(const QByteArray &data);
QSize BmpSize(const QByteArray &data);
QSize TiffSize(const QByteArray &data);
