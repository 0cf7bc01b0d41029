#pragma once

#include <QString>
#include <QStringList>

// What a book opened without its folders leaves out: pages that share a file
// name with a page in another folder are written to one place, and only one
// of them is seen.

// How many pages of a book go unseen that way. `storedPaths` are the book's
// files as stored, folders included, with '/' between parts; a page is what
// IsPageName (pagekind.h) takes for one, and two paths are the same as the
// page list takes them (PageList).
int SameNamePagesLeftOut(const QStringList &storedPaths, bool allPictureKinds);

// What the user is told once per open when `count` pages were left out, in
// the singular for one.
QString SameNamesMessage(int count);
