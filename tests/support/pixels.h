#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// Small Format_RGB32 pictures for the pixel routine tests.

// One row holding the given pixels.
QImage PixelRow(const QList<QRgb> &pixels);
// width x height of one colour.
QImage SolidPicture(int width, int height, QRgb colour);
// A width x height grey picture (all three channels alike) from row-major values.
QImage GreyPicture(int width, int height, const QList<int> &values);
// The grey values (the blue channel) of a picture, row-major.
QList<int> GreyValues(const QImage &picture);
// True when every pixel's X byte is 0xFF.
bool OpaqueX(const QImage &picture);
// width x height of pseudo-random colours (repeatable for a seed); unlike a
// gradient, smoothing and blending change nearly every pixel.
QImage NoisePicture(int width, int height, quint32 seed = 1);
// Whether each of red, green and blue differ by at most `tolerance` (a
// lossy picture's colours).
bool NearColour(QRgb a, QRgb b, int tolerance);
