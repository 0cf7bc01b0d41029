#pragma once

#include <QString>

// What every libarchive back-end of the worker uses to turn a stored name into
// a file in the workspace. Nothing written through these helpers can land
// outside the destination folder: stored names are checked after `\` and `/`
// are both taken as separators, folders are entered without following links,
// and files are opened with O_NOFOLLOW. Links and devices are never created;
// a back-end only ever writes regular files and folders.

// A stored name as a path relative to the destination, with `/` separators.
// Empty and "." parts are dropped. "" means the entry must be skipped: a ".."
// part, an absolute path, a drive prefix ("C:"), a control character, or
// nothing left at all.
QString SafeRelativePath(const QString &stored);

// SafeRelativePath, and "" also when the path would not fit below `dir`
// (FitsBelow in safeoutput.h): such a name is left out before anything is
// made for it. The back-ends that keep folders take names through this.
QString SafeRelativePathIn(const QString &dir, const QString &stored);

// The file-name part of a stored name (after the last `/` or `\`); "" when it
// is empty, ".", "..", holds a control character or starts with a drive
// ("C:x.jpg").
QString SafeFileNamePart(const QString &stored);

// Creates the folders of `relative` inside `dir` (mode 0700) and opens the
// file for writing (mode 0600). With `replace` an existing file is truncated,
// otherwise an existing file makes it fail. Returns the descriptor or -1; a
// path that does not fit gets -1 before any folder is made.
int OpenExtractTarget(const QString &dir, const QString &relative, bool replace);

// Creates the folder `relative` (and its parents) inside `dir`.
bool MakeExtractFolder(const QString &dir, const QString &relative);
