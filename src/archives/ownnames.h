#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Names stored in the reader's own formats (.cbv, .ilib, .wes) are
// Windows-1252 bytes with '\' between folders. These helpers turn them into
// something that can only ever name a place inside a destination folder.

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined
// map to the C1 control of the same value, as Windows itself does.
QString DecodeAnsi(const QByteArray &bytes);

// Splits a stored relative name at '\' and '/' into its parts, dropping empty
// and "." parts. Returns false for a name that could lead outside the folder
// it is joined to, or cannot be a file name at all: a leading separator, a
// drive prefix ("C:"), a ".." part or a NUL character.
bool SplitRelativeName(const QString &name, QStringList *parts);

// Joins a folder (with or without a trailing '/') and relative parts.
QString JoinPath(const QString &folder, const QStringList &parts);
