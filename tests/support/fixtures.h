#pragma once

#include <QImage>
#include <QString>

// Small pictures for tests, written with libjpeg-turbo and libpng.

// A width x height picture whose pixels are a function of x and y (so moves
// and turns can be checked); `seed` varies the pattern between pages.
QImage MakeTestPicture(int width, int height, int seed = 0);

// Writes `image` as a baseline JPEG (quality 95) or an 8-bit RGB PNG.
bool WriteJpeg(const QString &path, const QImage &image, int quality = 95);
bool WritePng(const QString &path, const QImage &image);

// Writes bytes to a file, creating the folders on the way.
bool WriteBytes(const QString &path, const QByteArray &bytes);

// Path of a file in ../shared/testdata/external.
QString ExternalTestFile(const QString &relative);
