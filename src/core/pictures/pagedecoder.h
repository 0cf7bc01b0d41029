#pragma once

#include "core/pages/pagekind.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Decoding of page pictures with libjpeg-turbo and libpng into QImage
// Format_RGB32. The kind is told by the extension alone (core/pages/pagekind.h);
// the other kinds' decoders are in core/pictures/picturedecoders.h.

// Pictures larger than this (in pixels) are refused rather than decoded: a
// forged header must not make the reader allocate gigabytes.
constexpr qint64 kMaxPagePixels = qint64(64) * 1024 * 1024;

// A picture no decoder may make: no pixel, or more than kMaxPagePixels.
constexpr bool PageTooLarge(qint64 width, qint64 height)
{
    return width <= 0 || height <= 0 || width * height > kMaxPagePixels;
}

// Full-size decodes. Return a null QImage on any failure.
QImage DecodeJpegFile(const QString &path);
QImage DecodePngFile(const QString &path);   // transparency flattened onto white
QImage DecodeJpegData(const QByteArray &data);
QImage DecodePngData(const QByteArray &data);

// Reduced-size JPEG decodes for thumbnails, using libjpeg-turbo's DCT
// scaling: `wanted` receives the picture's full size and returns the least
// size the result must cover; the smallest scale of 1/8 .. 8/8 whose output
// still covers it is used (8/8 when none smaller does). `fullSize`, when
// given, receives the picture's full size. Null on any failure, with the same
// limits and damage rules as the full decodes.
using JpegWantedSize = std::function<QSize(QSize fullSize)>;
QImage DecodeJpegDataScaled(const QByteArray &data, const JpegWantedSize &wanted,
                            QSize *fullSize = nullptr);
QImage DecodeJpegFileScaled(const QString &path, const JpegWantedSize &wanted,
                            QSize *fullSize = nullptr);

// Decodes for a view that shows the picture at `shown` and keeps no more:
// the rows are read a band at a time and brought down to `shown` as they
// come (smoothly, or by point sampling), so neither the full-size picture
// nor kMaxPagePixels is ever exceeded: the result is `shown` where that is
// no larger than the picture, smaller in proportion where it would pass the
// limit. The picture itself may be past the limit (a tall strip): only the
// result is held. JPEG reduces in its IDCT first; an interlaced PNG, whose
// rows come in passes over the whole picture, is refused. Null on any
// failure.
QImage DecodeJpegDataReduced(const QByteArray &data, QSize shown, bool smooth);
QImage DecodePngDataReduced(const QByteArray &data, QSize shown, bool smooth);

// Straight (not premultiplied) B,G,R,A pixels flattened onto white, the
// image then Format_RGB32: how every decoder shows a picture's transparency.
void FlattenOntoWhite(QImage &image);

// By extension, every kind the reader knows (whether a file is a page is the
// caller's to ask). The kind picks its decoder from one table in
// pagedecoder.cpp; the page display, the two-page layout and the thumbnail
// strip all go through these.

// The full-size decode; null for an unknown kind or a failed decode.
QImage DecodePageFile(const QString &path);
// The thumbnail strip's decode: scaled by the library as it decodes where it
// can (JPEG, WebP), else the full decode. `fullSize` receives the picture's
// full size. Null as DecodePageFile.
QImage DecodePageFileScaled(const QString &path, const JpegWantedSize &wanted, QSize *fullSize);
// The reduced decode above, by kind: JPEG and PNG; null for the other kinds
// (their decoders hold the whole picture, so they keep the limit).
QImage DecodePageFileReduced(const QString &path, QSize shown, bool smooth);
// The size from the picture's header, without decoding it; invalid for an
// unknown kind or a header that cannot be read.
QSize PageHeaderSize(const QString &path);
