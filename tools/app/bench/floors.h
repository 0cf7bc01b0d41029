#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The floors: the bare libraries and programs doing the same work as the
// reader, with nothing of the reader around them. Times in milliseconds.

// Extracts `book` of kind `kind` into the empty folder `dir` with the library
// or program the reader uses for it (libarchive, `7zz e`, our own readers).
// The folder kind extracts nothing (0). Negative when extraction failed.
double ExtractFloor(const QString &kind, const QString &book, const QString &dir);

// Extracts only the page whose file name is `page` from `book` into `dir`,
// with the same library or program, stopping once it is out (`7zz e` of that
// one name). The folder kind extracts nothing (0). Negative when it failed.
double ExtractPageFloor(const QString &kind, const QString &book, const QString &page, const QString &dir);

// One full decode of a page file (libjpeg-turbo, libpng or libwebp), reading the file.
double DecodeFloor(const QString &page);

// One decode of a page file at the scale a cover of `box` needs (JPEG by DCT
// scaling, WebP by libwebp's scaling, PNG in full), reading the file.
double ScaledDecodeFloor(const QString &page, QSize box);

// Every page decoded at the scale the thumbnail strip uses (JPEG by DCT
// scaling, WebP by libwebp's scaling, PNG in full), spread over `threads` threads.
double ThumbnailFloor(const QStringList &pages, int threads);

// One plain copy of the picture's pixels.
double CopyFloor(const QImage &picture);

// Milliseconds since an arbitrary start, monotonic.
double NowMs();

// This process's peak resident memory (VmHWM) in KiB; -1 when unknown.
long PeakKb();
