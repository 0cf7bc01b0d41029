/*
 * Writes test books into the shelf's temporary folder and returns their paths. The extension of
 * the name picks the writer in book(), which turns one list of files into the entries that format
 * takes; threePages() prepares such a list and passes it on.
 */
#include "support/bookshelf.h"

#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/rarwriter.h"

#include <QFileInfo>

QString BookShelf::zip(const QString &name, const QList<ZipTestEntry> &entries)
{
    const QString path = filePath(name);
    WriteZip(path, entries);
    return path;
}

QString BookShelf::bytes(const QString &name, const QByteArray &bytes)
{
    const QString path = filePath(name);
    WriteBytes(path, bytes);
    return path;
}

QString BookShelf::book(const QString &name, const QList<BookFile> &files)
{
    // Compared with case, so only lower-case extensions reach the archive branches; other kinds go
    // to OwnBook.
    const QString kind = QFileInfo(name).suffix();
    auto stored = [](const BookFile &f, const char *separator) {
        // A file a.jpg in folder Hero becomes Hero/a.jpg, or Hero\a.jpg in a cabinet.
        return f.folder.isEmpty() ? f.name : f.folder + separator + f.name;
    };
    if (kind == QLatin1String("cbz")) {
        QList<ZipTestEntry> entries;
        for (const BookFile &f : files)
            entries << ZipTestEntry::file(stored(f, "/"), f.content);
        return zip(name, entries);
    }
    if (kind == QLatin1String("cbr")) {
        QList<RarEntry> entries;
        for (const BookFile &f : files)
            entries << RarEntry{QString::fromUtf8(stored(f, "/")), f.content};
        WriteRarArchive(filePath(name), entries, RarFormat::Rar5);
        return filePath(name);
    }
    if (kind == QLatin1String("cbc")) {
        QList<CabTestEntry> entries;
        for (const BookFile &f : files)
            entries << CabTestEntry{stored(f, "\\"), f.content};
        WriteCab(filePath(name), entries);
        return filePath(name);
    }
    return bytes(name, OwnBook(kind, files));
}

QString BookShelf::threePages(const QString &name, const QByteArray &firstPage)
{
    QList<BookFile> files = ThreePagesOutOfOrder();
    // Tests for null, not empty: an empty but non-null array still replaces the page's content.
    if (!firstPage.isNull())
        files[1].content = firstPage; // a.jpg
    // Must match the archive branches in book(); an extension left out here gets no folder.
    if (QStringList{"cbz", "cbr", "cbc"}.contains(QFileInfo(name).suffix()))
        for (BookFile &f : files)
            f.folder = "Hero";
    return book(name, files);
}

QList<BookFile> ThreePagesOutOfOrder()
{
    // Widths rise with the names, so a shown picture's width tells its page. threePages() relies
    // on a.jpg being second.
    return {{"c.jpg", PageOfWidth(30)},
            {"a.jpg", PageOfWidth(10)},
            {"b.jpg", PageOfWidth(20)},
            {"notes.txt", "n"}};
}
