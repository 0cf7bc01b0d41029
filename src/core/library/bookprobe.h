#pragma once

#include "core/library/librarybook.h"
#include "core/pages/bookoptions.h"

#include <QByteArray>
#include <QString>

class QIODevice;
struct ZipDirectory;

// What the library learns of one book from its directory alone (a ZIP's
// central directory, RAR and cabinet headers, the records of our own
// format, a folder's names), never from a page's data: its kind, its pages
// by the reader's page rule, the first page for its cover and, in a ZIP,
// the ComicInfo.xml. Our own header readers do this in the calling thread;
// kinds whose directory only a library or a program can read (7z, PDF, the
// image libraries) are left uncounted (pages -1) until they are opened.

// Whether the library takes `path` as a book: a file of a kind the reader
// opens.
bool IsLibraryBookFile(const QString &path);

// A key that stays with a book's content when it is moved or renamed: its
// size and a checksum of its first and last 64 KiB. "" when it cannot be read.
QString ContentKey(const QString &path);

// Fills kind, pages, cover, the ComicInfo fields and state of `book`
// (whose path, size and mtime are set) from its directory, and its content
// key. A book whose directory cannot be read is Unreadable.
void ProbeBook(LibraryBook &book, const BookOptions &options);

// The bytes of the ZIP entry named `name` (matched without regard to case)
// of at most `cap` unpacked bytes; empty when there is none, it is larger,
// or it does not unpack.
QByteArray ReadZipEntry(const QString &zipPath, const QString &name, qint64 cap);
// The same from a ZIP already open, whose directory is `dir`.
QByteArray ReadZipEntryFrom(QIODevice &file, const ZipDirectory &dir, const QString &name,
                            qint64 cap);
