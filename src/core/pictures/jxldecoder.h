#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// JPEG XL pages, decoded with libjxl on the calling thread as the AVIF pages
// are (no thread pool, nor its per-thread buffers). Like the other kinds'
// decoders (core/pictures/picturedecoders.h) it gives Format_RGB32 with
// transparency flattened onto white, refuses pictures past kMaxPagePixels
// (or with more samples than R, G, B and A at that size) from the header
// before any pixel buffer is made, and gives a null QImage on any failure (a
// file that ends early included). An animation shows its first frame; grey
// and deep (16-bit, float) pictures come as 8-bit RGB. Lossy pictures are
// asked for in sRGB; lossless ones keep the colour space they were stored
// in, their pixels shown as they are. Safe to call from any thread.
QImage DecodeJxlData(const QByteArray &data);

// The picture's size from its header alone, as DecodeJxlData would give it
// (turned by the picture's orientation); invalid when the header cannot be
// read.
QSize JxlSize(const QByteArray &data);
