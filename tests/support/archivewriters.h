#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// ZIP and cabinet writers for tests, with full control over what is stored:
// raw name bytes, the "version made by" host, flags and attributes, so name
// decoding, hostile names, links and encrypted entries can all be made.

struct ZipTestEntry {
    QByteArray name;                 // raw bytes as stored
    QByteArray data;
    quint16 versionMadeBy = (3 << 8) | 20;   // Unix, 2.0
    quint16 flags = 0;               // bit 0 encrypted, bit 11 UTF-8
    quint32 externalAttributes = 0100644u << 16;
    bool deflate = false;
    bool corruptData = false;        // store a wrong CRC

    static ZipTestEntry file(const QByteArray &name, const QByteArray &data = "x");
    static ZipTestEntry folder(const QByteArray &name);
    static ZipTestEntry symlink(const QByteArray &name, const QByteArray &target);
};

// The bytes of a ZIP file holding `entries` in order (local headers, central
// directory, end record).
QByteArray MakeZip(const QList<ZipTestEntry> &entries);
bool WriteZip(const QString &path, const QList<ZipTestEntry> &entries);

// A ZIP whose data holds `entries` in order but whose central directory
// holds `records`: each is an entry's record under another name, pointing at
// the local header of entry `header` (`shift` bytes further on). The end
// record counts `count` entries (-1: as many as there are records).
struct ZipTestRecord {
    int header;
    QByteArray name;
    int shift = 0;
};
QByteArray MakeZipWithDirectory(const QList<ZipTestEntry> &entries,
                                const QList<ZipTestRecord> &records, int count = -1);

// A cabinet with one stored (uncompressed) folder; names use "\" as Windows
// cabinets do and are stored as given.
struct CabTestEntry {
    QByteArray name;
    QByteArray data;
};
QByteArray MakeCab(const QList<CabTestEntry> &entries);
bool WriteCab(const QString &path, const QList<CabTestEntry> &entries);

// A JPEG page made by MakeTestPicture, as bytes.
QByteArray TestJpegBytes(int seed = 0);
