#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Small pictures for tests, written with libjpeg-turbo and libpng.

// A width x height picture whose pixels are a function of x and y (so moves
// and turns can be checked); `seed` varies the pattern between pages.
QImage MakeTestPicture(int width, int height, int seed = 0);

// Writes `image` as a baseline JPEG (quality 95) or an 8-bit RGB PNG.
bool WriteJpeg(const QString &path, const QImage &image, int quality = 95);
// A folder of `count` JPEG pages p1.jpg, p2.jpg, ... of one size, each
// picture different; returns `folder`.
QString MakePageFolder(const QString &folder, int count, int width = 60, int height = 90);
bool WritePng(const QString &path, const QImage &image);
// A JPEG page `width` pixels wide (and 20 high), as bytes: the width tells
// which page is on screen.
QByteArray PageOfWidth(int width);

// Writes bytes to a file, creating the folders on the way.
bool WriteBytes(const QString &path, const QByteArray &bytes);

// The whole content of a file ("" when it cannot be read).
QByteArray ReadAll(const QString &path);

// Every entry below `root` (hidden and special ones included), as sorted
// paths relative to it.
QStringList Tree(const QString &root);

// Like Tree, with "/" after folders and "@" after anything that is neither a
// plain file nor a folder (links, fifos, devices).
QStringList MarkedTree(const QString &root);

// Every entry below `root` except the folder `skip` and its contents, with
// its kind, size, modification time and link count: two snapshots differ
// when anything outside `skip` was made, removed or touched.
QStringList Snapshot(const QString &root, const QString &skip = {});

// Entries below `dir` that are neither folders nor single-link regular
// files: what an extraction must never leave.
QStringList NotPlainFiles(const QString &dir);

// `paths` relative to `base` (a plain prefix cut); a path outside it is
// kept whole behind "!".
QStringList RelativePaths(const QStringList &paths, const QString &base);

// `size` bytes of a fixed pattern that changes with `seed`.
QByteArray Content(int size, int seed = 0);

// Path of a file in tests/data/external.
QString ExternalTestFile(const QString &relative);
// Path of one of our own picture files of every kind, in tests/data/kinds.
QString KindsTestFile(const QString &name);
