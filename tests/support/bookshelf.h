#pragma once

#include "support/archivewriters.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// One file of a test book, in the order the book stores its files.
struct BookFile {
    QByteArray name;
    QByteArray content;
    QByteArray folder = {}; // for the kinds that store a file's folder apart
};

// A temporary folder the tests write their books into by name; each writer
// gives the book's path. The folder goes with the shelf.
class BookShelf : public QTemporaryDir {
public:
    QString zip(const QString &name, const QList<ZipTestEntry> &entries);
    QString bytes(const QString &name, const QByteArray &bytes);
    // `files` as the book `name`, of the kind its extension names: .cbz,
    // .cbr (RAR5), .cbc (stored) or an own kind. The archives store each
    // file below its folder; the own kinds store the folder as they do.
    QString book(const QString &name, const QList<BookFile> &files);
    // ThreePagesOutOfOrder as book() writes it, every file in the folder
    // Hero in the archives and in no folder in the own kinds; `firstPage`,
    // when given, is the first page's content instead of its own.
    QString threePages(const QString &name, const QByteArray &firstPage = {});
};

// Three pages whose data lies out of page order, then a note: c.jpg, a.jpg,
// b.jpg (30, 10 and 20 pixels wide), notes.txt. The first page is the second
// file, so a reader that shows the first file it meets shows the wrong page.
QList<BookFile> ThreePagesOutOfOrder();
