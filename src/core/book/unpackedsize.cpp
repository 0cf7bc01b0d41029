/*
 * Estimates the disk space a book needs, with one function per archive kind, all sharing the
 * convention that -1 means unknown. Sums made here go through Add, which stops at the largest
 * qint64 instead of wrapping round. A result of 0 is a real answer, as for a zip directory that
 * opens but lists no files.
 */
#include "core/book/unpackedsize.h"

#include "core/archives/cabheaders.h"
#include "core/archives/rarheaders.h"
#include "core/archives/zipdirectory.h"
#include "core/archives/zlbarchive.h"
#include "core/archives/zlibmultiple.h"
#include "core/base/vumo_error.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {
void Add(qint64 &total, qint64 size)
{
    // Compares by subtraction because total + size could itself overflow; total must not be
    // negative.
    total = size > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max()
                                                               : total + size;
}
} // namespace

qint64 ZipUnpackedSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const ZipDirectory dir = ReadZipDirectory(file);
    if (!dir.opened)
        return -1;
    qint64 total = 0;
    for (const ZipDirEntry &e : dir.entries)
        if (!e.isDirectory())
            Add(total, e.size);
    return total;
}

qint64 RarUnpackedSize(const QString &path)
{
    const RarHeaderCount count = CountRarEntries(RarVolumeSet(path));
    return count.opened ? count.bytes : -1;
}

qint64 CabUnpackedSize(const QString &path)
{
    QFile file(path);
    qint64 total = 0;
    // A cabinet that yields no file names counts as unreadable, not as size 0.
    if (!file.open(QIODevice::ReadOnly) || ReadCabFileNames(file, &total).isEmpty())
        return -1;
    return total;
}

qint64 CbvUnpackedSize(const QString &path)
{
    bool complete = false;
    qint64 total = 0;
    TJvZlibMultiple::ListFile(path, QStringLiteral("/"), true, &complete, &total);
    // A listing that stopped early would give too small a sum, so its total is discarded.
    return complete ? total : -1;
}

qint64 ZlbUnpackedSize(const QString &path)
{
    TZLBArchive archive;
    try {
        if (!archive.Open(path))
            return -1;
        qint64 total = 0;
        // A negative size in an entry counts as 0, so it cannot lower the total.
        for (int i = 0; i < archive.EntryCount(); ++i)
            Add(total, qMax<qint32>(archive.GetEntry(i).unpackedSize, 0));
        archive.Close();
        return total;
    } catch (const VumoError &) {
        return -1;
    }
}

qint64 UnknownUnpackedSize(const QString &)
{
    return -1;
}

qint64 PdfUnpackedSize(const QString &path)
{
    // A folder or a missing path gives -1.
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}
