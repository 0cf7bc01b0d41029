#pragma once

#include <QString>
#include <QStringList>

// Names stored in the reader's own formats (.cbv, .ilib, .wes) are
// Windows-1252 bytes (DecodeWindows1252, storednames.h) with '\' between
// folders. These helpers turn them into something that can only ever name a
// place inside a destination folder.

// Splits a stored relative name at '\' and '/' into its parts, dropping empty
// and "." parts. Returns false for a name that could lead outside the folder
// it is joined to, or cannot be a file name at all: a leading separator, a
// drive prefix ("C:"), a ".." part or a NUL character.
bool SplitRelativeName(const QString &name, QStringList *parts);

// A stored full path ("C:\Scans\p01.jpg") as a relative one with '/'
// between parts ("Scans/p01.jpg"): its drive and leading separators dropped.
// The result still goes through SplitRelativeName before it names anything.
QString StoredFolderPath(const QString &storedName);

// Joins a folder (with or without a trailing '/') and relative parts.
QString JoinPath(const QString &folder, const QStringList &parts);
