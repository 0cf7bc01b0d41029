#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// AVIF pages, decoded with libavif on the calling thread. libavif is loaded
// with the first AVIF page met (core/pictures/lazylibrary.h); where it cannot
// be, an AVIF page fails as a damaged one does. Like the other kinds'
// decoders (core/pictures/picturedecoders.h) it gives Format_RGB32 with
// transparency flattened onto white, refuses pictures past kMaxPagePixels
// before the codec allocates for them, and gives a null QImage on any
// failure. An image sequence shows its first image. Safe to call from any
// thread.
QImage DecodeAvifData(const QByteArray &data);

// The picture's size from its header alone; invalid when it cannot be read.
QSize AvifSize(const QByteArray &data);
