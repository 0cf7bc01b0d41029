#pragma once

#include <QString>
#include <QStringList>

// The run's private workspace folder and the small path helpers the book code shares.

// The system's temporary folder with a trailing separator, or "" when none can be had.
QString GetTempFolder();

// "" for "", P when it already ends with the separator, else P + "/".
QString AddTrailingBackslash(const QString &path);

// Creates a fresh folder under `tempFolder` that belongs to this run alone:
// made exclusively (never an existing folder), mode 0700, named from the tick
// count plus random characters. Returns its path with a trailing separator, or
// "" when no folder could be made.
QString CreateWorkspaceFolder(const QString &tempFolder);

// Makes `workDir` again (privately) when the folder command removed it.
// Returns false if the path exists but is not our private folder.
bool EnsureWorkspaceFolder(const QString &workDir);

// Deletes every file the list names; missing or undeletable files are skipped.
// Only plain files are removed, never folders.
void DeleteExtractedFiles(const QStringList &files);
