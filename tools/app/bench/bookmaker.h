#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The benchmark's own books: photo-like pages of 1988 x 3056 made from a
// fixed seed (JPEG at quality 90, every 40th page a PNG), written into every
// kind of book the reader opens.

inline constexpr int kPageWidth = 1988;
inline constexpr int kPageHeight = 3056;
inline constexpr int kPngEvery = 40;

struct BookKindInfo {
    QString name;        // "cbz-stored", "cb7", "folder", ...
    QString extension;   // ".cbz", ... ("" for the folder)
};

// Every kind, in the order the tool measures them.
const std::vector<BookKindInfo> &BenchKinds();

// File name of page i (0-based): p0001.jpg, ..., p0040.png, ...
QString PageFileName(int index);

// Writes `count` pages into `folder` (made if missing), spread over the
// machine's cores. Returns the full paths in page order, or {} on failure.
QStringList MakePages(const QString &folder, int count, quint32 seed);

// Writes the book of kind `kind` holding `pages` (files of one folder) to
// `book`. The folder kind is the pages' folder itself and writes nothing.
// Returns "" or the reason it failed.
QString MakeBook(const QString &kind, const QStringList &pages, const QString &book);

// A folder of `count` pages that are hard links (copies where links fail) to
// `pages`, taken in turn: a big book that costs no disk.
bool MakeLinkedFolder(const QStringList &pages, int count, const QString &folder);
