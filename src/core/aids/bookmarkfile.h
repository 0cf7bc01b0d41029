#pragma once

#include <QString>
#include <QStringList>

class TTreeScanner;

// Bookmark files: small ini files in the bookmark folder, one per book name,
// holding the book's path, a 0-based page index and the page's name inside
// the book (see PageName), which finds the page again when the book's page
// order changed; readers that do not know "Page" go by the index:
//   [BookMark]
//   Filename=<path of the book>
//   Index=<page index>
//   Page=<name of the page>

struct Bookmark {
    QString Filename;   // "" when the file, section or key is missing
    int Index = 0;      // 0 when missing or not a number; "0x"/"$" hexadecimal
    QString Page;       // "" when missing: the index alone finds the page
};

// The bookmark file name of a book: its file name with the extension (from
// the last dot) replaced by ".bmk", or ".bmk" appended when it has none.
QString BookmarkFileName(const QString &bookFile);

// The name a bookmark is listed under: its file name without folder and
// without its last extension.
QString BookmarkCaption(const QString &bookmarkPath);

Bookmark ReadBookmark(const QString &bookmarkPath);

// Creates or updates the file; other content of an existing file is kept.
// "Page" is written when `page` is given, and emptied when it is not but the
// file holds one (from another book of the same name). A page name the file
// cannot hold (a line break in it) is left empty too.
// Throws VumoError "Unable to write to <path>" when it cannot be written.
void WriteBookmark(const QString &bookmarkPath, const QString &bookFile, int index,
                   const QString &page = QString());

// Where bookmarks are written: "BMK/" in the user's data folder for this copy
// of the program (<data root>/<the program's absolute folder>/BMK/), since a
// program installed system-wide cannot write beside itself.
QString BookmarkFolder(const QString &programFile);
// The folder "BMK/" beside the program file, where earlier copies kept their
// bookmarks; it is still read when it exists.
QString ProgramBookmarkFolder(const QString &programFile);
// Both folders, the one written first.
QStringList BookmarkFolders(const QString &programFile);

// Lists the "*.bmk" files directly in each of `folders` (no sub-folders)
// through `sysBookmarks`, sorted by name, case aside. A name found in an
// earlier folder hides the same name in a later one, so a bookmark added
// again is listed once, from where it was written; a bookmark of a later
// folder whose deletion the first folder records is not listed.
QStringList FindBookmarkFiles(TTreeScanner &sysBookmarks, const QStringList &folders);

// Deletes the bookmark file named `name` ("Hero 01.bmk") from the first of
// `folders`, the one bookmarks are written to. A bookmark of that name in a
// later folder (beside the program, never written) is not listed again: the
// first folder records its deletion in a file of its own ("<name>.deleted",
// never listed as a bookmark). True when the name is no longer listed.
bool DeleteBookmark(const QString &name, const QStringList &folders);
