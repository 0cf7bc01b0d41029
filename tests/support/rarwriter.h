#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes RAR archives in the store method, for tests: no Debian tool writes
// RAR. Both header generations are covered (RAR 1.5-4 blocks with their
// 16-bit header CRCs, RAR5 blocks with vints and CRC32s), so the stored names
// can be anything a hostile archive could hold.

enum class RarFormat { Rar4, Rar5 };

struct RarEntry {
    enum Kind { File, Directory, Symlink };
    QString name;        // stored as given (UTF-8 bytes); "\" is kept as is
    QByteArray data;     // file contents, or the link target of a Symlink
    Kind kind = File;
    bool badHeaderCrc = false;   // write a wrong header CRC for this entry
    QByteArray rawName{};        // when set, stored instead of `name`
    bool unicodeName = false;    // RAR 1.5-4: the header's Unicode flag
    char rar4Method = 0x30;      // RAR 1.5-4: the packing method (0x30 store)
};

// A RAR 1.5-4 Unicode name field: `ascii`, a NUL, then `name` in the
// encoded UTF-16 form (single bytes, bytes with `high`, or whole units).
QByteArray Rar4UnicodeName(const QByteArray &ascii, const QString &name, quint8 high);

// One store-method archive holding `entries` in order.
bool WriteRarArchive(const QString &path, const QList<RarEntry> &entries, RarFormat format);

// The same as one archive, split into volumes after every `volumeData` bytes
// of file data: base + ".part1.rar", ".part2.rar", ... or, with `oldNaming`
// (RAR4 only), base + ".rar", ".r00", ".r01", .... Returns the volume paths in
// order, or an empty list when writing failed.
QStringList WriteRarVolumes(const QString &base, const QList<RarEntry> &entries,
                            RarFormat format, qint64 volumeData, bool oldNaming = false);
