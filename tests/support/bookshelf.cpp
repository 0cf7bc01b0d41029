#include "support/bookshelf.h"

#include "support/fixtures.h"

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

QList<BookFile> ThreePagesOutOfOrder()
{
    return {{"c.jpg", PageOfWidth(30)},
            {"a.jpg", PageOfWidth(10)},
            {"b.jpg", PageOfWidth(20)},
            {"notes.txt", "n"}};
}
