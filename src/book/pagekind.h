#pragma once

#include <QString>
#include <QStringList>

// Which files are a book's pages: JPEG and PNG pictures, told by the
// upper-cased extension alone (".JPG", ".PNG"). Every part that picks pages
// out of names (the branches, the page scans) or decodes them asks here.

enum class PageKind { Jpeg, Png, Unknown };

// The upper-cased extension from the last dot of the file name on, dot
// included (".JPG"); "" when the name has no dot.
QString UpperExtension(const QString &path);

PageKind PageKindOf(const QString &path);

// Whether a file of this name is a page. allKinds: every kind the reader
// decodes, not only the original ".JPG" and ".PNG".
bool IsPageName(const QString &path, bool allKinds = false);

// The scanner masks that find the pages of a folder, in the order the
// folder is scanned with them: "*.jpg", then "*.png" (then the other kinds
// with allKinds).
const QStringList &PageMasks(bool allKinds = false);
