#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QFile;
class QIODevice;

// Our own reader of a ZIP file's central directory: the entry list in
// directory order with the fields the name and safety rules need, and the
// messages a broken directory gives. libarchive does the extraction; it does
// not tell the version-made-by or the directory order.
struct ZipDirEntry {
    QByteArray rawName;
    QString name;                 // decoded (storednames.h), separators as stored
    quint16 versionMadeBy = 0;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 externalAttributes = 0;
    qint64 size = 0;              // unpacked, as the record (or its ZIP64 field) says
    quint32 disk = 0;
    qint64 localOffset = 0;       // of the local header, from the start of the file
    qint64 recordOffset = 0;      // of the central record
    qint64 recordSize = 0;        // its length with name, extra field and comment
    qint64 offsetField = -1;      // where the offset is stored (for joining)
    bool offsetIs64 = false;
    qint64 diskField = -1;        // where the disk number is stored
    bool diskIs32 = false;

    bool isEncrypted() const { return (flags & 1) || method == 99; }
    // No file-name part, or a folder by its attributes.
    bool isDirectory() const;
    // A link, device, fifo or socket by its Unix mode.
    bool isSpecial() const;
};

struct ZipDirectory {
    QList<ZipDirEntry> entries;   // directory order, entries read before a failure kept
    QStringList messages;         // the texts the user is shown, in order
    bool opened = false;          // the file could be opened and has an end record
    bool complete = false;        // at least as many entries as the end record counts
    quint32 lastDisk = 0;         // the number of the .zip part of a spanned set
    qint64 cdStart = 0, cdSize = 0;
};

// Reads the directory of `file` (a ZIP file, or a device reading like one).
// `bases` gives the offset of each disk of a
// joined spanned set (empty: one ordinary file); an archive that names other
// disks without them ends after the end record with lastDisk set. Records past
// the end record's count are read as long as they are whole and lie before
// the end record: writers wrap the count at 65,535, and libarchive reads them.
ZipDirectory ReadZipDirectory(QIODevice &file, const QList<qint64> &bases = {});

// The name stored in the local header at the entry's offset; false when no
// local header lies there.
bool ReadLocalHeaderName(QFile &file, const ZipDirEntry &entry, QByteArray *name);

// The tail of a ZIP whose only entry is `entry`, for a file that starts at
// the entry's local header and holds `dataSize` bytes from there: the entry's
// central record moved to offset 0 and disk 0, then the end records. "" when
// the record cannot be read.
QByteArray SingleEntryDirectory(QFile &file, const ZipDirEntry &entry, qint64 dataSize);

// Joins the parts of the spanned set whose last part is `zipPath`
// (name.z01, name.z02, ..., name.zip) into a new single-file ZIP inside
// `folder` and returns its path; "" with `error` set when a part is missing or
// the set cannot be joined.
QString JoinSpannedSet(const QString &zipPath, quint32 lastDisk, const QString &folder,
                       QString *error);
