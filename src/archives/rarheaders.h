#pragma once

#include <QString>
#include <QStringList>

// What the RAR back-end learns from the block headers alone, before libarchive
// extracts: the volumes of a set and the entry count for the progress total.
// Only headers are read (their CRCs checked), never packed data, so counting a
// solid archive costs no decompression.

struct RarHeaderCount {
    bool opened = false;   // the first volume's archive header was read
    bool volume = false;   // it belongs to a multi-volume set
    qint64 files = 0;      // file headers that do not continue a file from an
                           // earlier volume
    qint64 bytes = 0;      // their unpacked sizes
    // Where a reader must start afresh: libarchive's RAR 1.5-4 reader follows
    // a set only inside a file that continues into the next volume, so a
    // volume that starts with a new file starts a new stretch. Indexes into
    // the volumes, the first always 0.
    QList<int> stretches{0};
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
