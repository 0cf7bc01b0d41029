/*
 * Asks the archiver for a listing, turns its text into entries and answers questions about them.
 * ParseSevenZipListing fills the listing line by line; the name, path and size methods then walk
 * its entries and pass over folders. Output without the dashed line leaves `ok` false and no
 * entries.
 */
#include "core/archives/sevenziplisting.h"

#include <QFileInfo>

#include <limits>

QStringList SevenZipListing::fileNames() const
{
    QStringList names;
    for (const Entry &e : entries)
        if (!e.folder)
            names << QFileInfo(e.path).fileName();
    return names;
}

QStringList SevenZipListing::filePaths() const
{
    QStringList paths;
    for (const Entry &e : entries)
        if (!e.folder)
            paths << e.path;
    return paths;
}

qint64 SevenZipListing::unpackedSize() const
{
    qint64 total = 0;
    for (const Entry &e : entries) {
        if (e.folder)
            continue;
        // Tested by subtraction, since the sum itself could overflow: with 10 left below the
        // maximum, a size of 11 returns the maximum at once.
        if (e.size > std::numeric_limits<qint64>::max() - total)
            return std::numeric_limits<qint64>::max();
        total += e.size;
    }
    return total;
}

QStringList SevenZipListArguments(const QString &book)
{
    return {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p"), QStringLiteral("--"),
            book};
}

SevenZipListing ParseSevenZipListing(const QByteArray &output)
{
    // The archive's own block comes first and ends at a line of dashes;
    // then one block per entry, each starting with its Path line. Folders
    // are told by "Folder = +" or by attributes starting with D.
    SevenZipListing listing;
    bool inEntries = false;
    for (const QByteArray &raw : output.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (!inEntries) {
            if (line == "Solid = +")
                listing.solid = true;
            else if (line.startsWith("----------"))
                inEntries = listing.ok = true;
            continue;
        }
        // A Path line opens an entry and the lines up to the next one fill it in. "Path = " and
        // "Size = " are both 7 characters, so mid(7) is the value.
        if (line.startsWith("Path = "))
            listing.entries.append({QString::fromUtf8(line.mid(7)), false});
        else if (listing.entries.isEmpty())
            continue;
        else if (line == "Folder = +" || line.startsWith("Attributes = D"))
            listing.entries.last().folder = true;
        else if (line.startsWith("Size = "))
            listing.entries.last().size = qMax(line.mid(7).toLongLong(), 0LL);
    }
    return listing;
}
