#pragma once

#include <QString>
#include <QStringList>

// What the RAR back-end learns from the block headers alone, before libarchive
// extracts: the volumes of a set, the entry count for the progress total and
// the stored names, so the book's pages are known before any of its data.
// Only headers are read (their CRCs checked), never packed data, so reading a
// solid archive costs no decompression.

// A file header's entry, named as libarchive names it.
struct RarHeaderEntry {
    // The stored path as DecodeStoredName() turns what archive_entry_pathname
    // gives (separators as stored; SafeRelativePath takes either); "" when
    // libarchive gives none (a RAR5 name that is not UTF-8).
    QString name;
    bool folder = false;   // the attributes say so, for the header's host
};

struct RarHeaderCount {
    bool opened = false;   // the first volume's archive header was read
    bool volume = false;   // it belongs to a multi-volume set
    bool solid = false;    // the first volume says its files are one stream
    qint64 files = 0;      // file headers that do not continue a file from an
                           // earlier volume
    qint64 bytes = 0;      // their unpacked sizes
    // Where a reader must start afresh: libarchive's RAR 1.5-4 reader follows
    // a set only inside a file that continues into the next volume, so a
    // volume that starts with a new file starts a new stretch. Indexes into
    // the volumes, the first always 0.
    QList<int> stretches{0};
    // The file headers that do not continue a file, in archive order, up to
    // the first header that cannot be read.
    QList<RarHeaderEntry> entries;
};

// Walks the block headers of `volumes` in order (RAR 1.5-4 and RAR5), stopping
// at the first header that cannot be read. `opened` is false when the first
// volume is no RAR archive, its archive header is broken or the headers are
// encrypted.
RarHeaderCount CountRarEntries(const QStringList &volumes);

// The volumes of the set that `first` starts: itself, and for a multi-volume
// archive the next volumes that exist, by the new naming (name.part1.rar,
// name.part2.rar, ... with the number's width kept) or the old one (name.rar,
// name.r00, name.r01, ..., name.r99, name.s00, ...).
QStringList RarVolumeSet(const QString &first);

// A RAR 1.5-4 file name field (`field`, the header's bytes from the name on,
// of which the first `size` are the name) with the header's Unicode flag:
// the name libarchive hands over, decoded as the worker decodes it. Plain
// bytes; with the flag and a NUL, an ASCII part, the NUL and the encoded
// UTF-16 form; with the flag and no NUL, UTF-8.
QString DecodeRar4Name(const QByteArray &field, int size, bool unicode);
