#pragma once

#include <QString>
#include <QStringList>

// Which files are a book's pages: by default JPEG and PNG pictures, told by
// the upper-cased extension alone (".JPG", ".PNG"); with all picture kinds,
// every kind of the table in pagekind.cpp. Every part that picks pages out
// of names (the branches, the page scans) or decodes them asks here.

enum class PageKind { Jpeg, Png, Webp, Gif, Bmp, Tiff, Avif, Jxl, Unknown };

// The upper-cased extension from the last dot of the file name on, dot
// included (".JPG"); "" when the name has no dot.
QString UpperExtension(const QString &path);

// The kind a file of this name is decoded as; Unknown when it is not a page.
// allKinds: every kind the reader decodes, not only ".JPG" and ".PNG" (the
// decoders ask with true: a file that reached them is a page of its book).
PageKind PageKindOf(const QString &path, bool allKinds = false);

// Whether a file of this name is a page, under the default rule or with
// allKinds.
bool IsPageName(const QString &path, bool allKinds = false);

// A picture the reader decodes that the default rule leaves out (a .jpeg,
// a .webp, ...).
bool IsOtherPictureName(const QString &path);

// The scanner masks that find the pages of a folder, in the order the
// folder is scanned with them: "*.jpg", then "*.png" (then the other kinds
// with allKinds).
const QStringList &PageMasks(bool allKinds = false);
