#pragma once

#include <QImage>
#include <QtGlobal>

// The pixel operations without an amount: anti-alias, invert, greyscale and
// the two flips. All work in place on a Format_RGB32 picture.

// Replaces every channel of the pixels in the rectangle (borders of the
// picture excepted) by the integer mean of its four edge neighbours, row by
// row from the top and left to right, so the pixels above and to the left
// already hold their new values.
void AntiAliasRange(QImage &picture, int left, int top, int right, int bottom);
void ApplyAntiAlias(QImage &picture);
// Row y, columns left..right, of a prepared picture: the inner step of the
// two above, for callers that interleave it with other row work.
void AntiAliasRow(QImage &picture, int y, int left, int right);

void ApplyInvert(QImage &picture);

// 0.3 red + 0.59 green + 0.11 blue in x87 extended precision, rounded half to
// even. Plain double would put some sums on the other side of a half.
quint8 GreyValue(quint8 red, quint8 green, quint8 blue);
void ApplyGreyscale(QImage &picture);

void ApplyFlipDown(QImage &picture);
void ApplyFlipRight(QImage &picture);
