#pragma once

#include <QList>
#include <QRgb>
#include <QString>

#include <functional>

// Pictures too large to hold in a test, written a row at a time.

// A baseline JPEG of `width` x `height` whose row y holds the R,G,B bytes
// `row(y)` gives (in fixtures.cpp, beside WriteJpeg, which writes through it).
bool WriteJpegRows(const QString &path, int width, int height,
                   const std::function<const uchar *(int y)> &row, int quality);
// `height` rows of `width`, row y of colour bands[y * bands.size() / height]:
// a baseline JPEG or an 8-bit RGB PNG (not interlaced).
bool WriteBandedJpeg(const QString &path, int width, int height, const QList<QRgb> &bands);
bool WriteBandedPng(const QString &path, int width, int height, const QList<QRgb> &bands);
