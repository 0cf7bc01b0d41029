#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <optional>

// Writers for the reader's own formats (.cbv, .ilib, .wes), which the reader
// itself never writes. Names are given as the stored bytes (Windows-1252,
// '\' between folders), so tests can store anything a hostile file could.

// zlib (RFC 1950) stream of `data`.
QByteArray ZlibCompress(const QByteArray &data, int level = -1);
QByteArray LittleEndian32(qint32 value);

// --- .cbv: one record per file ---
// A record with the content compressed; the sizes are the real ones.
QByteArray CbvRecord(const QByteArray &path, const QByteArray &name, const QByteArray &content);
// A record with every field given, for damaged records.
QByteArray CbvRawRecord(const QByteArray &path, const QByteArray &name, qint32 unpackedSize,
                        qint32 compressedSize, const QByteArray &data);

// --- .ilib: data area, entry list, 36-byte trailer with a CRC-32 ---
class ZlbWriter {
public:
    struct Entry {
        QByteArray name;
        QByteArray folder;
        qint32 unpackedSize = 0;
        quint32 dataOffset = 0;
        quint32 dataCrc = 0;
        quint8 storedFlag = 0;
    };

    // Appends a file to the data area: stored raw or as a zlib stream.
    Entry &addFile(const QByteArray &name, const QByteArray &content, bool stored = false,
                   const QByteArray &folder = QByteArray());

    QList<Entry> entries;    // may be changed before build() to forge records
    QByteArray data;         // the data area
    bool packedList = false;
    // Trailer fields; by default the real count and the list's offset.
    std::optional<qint32> entryCount;   // unset: entries.size()
    std::optional<quint32> listOffset;  // unset: right after the data area
    QByteArray listOverride;         // replaces the (packed) entry list bytes

    // The whole archive, with a correct CRC-32 in its trailer.
    QByteArray build() const;
    // One 532-byte record.
    static QByteArray record(const Entry &e);
    // Recomputes the trailer's CRC-32 of archive bytes changed by a test.
    static void fixCrc(QByteArray &archive);
};

// --- .wes: header, file records, block streams, volume markers ---
namespace Wes {
// MS-DOS packed date and time of a local time.
qint32 DosTime(const QDateTime &local);
QByteArray Header(const QByteArray &title, qint32 totalSize);
// storedNameLength, storedName and (unless a volume marker) fileAge.
QByteArray Record(const QByteArray &storedName, qint32 fileAge);
QByteArray NextDisk(const QByteArray &number);  // "NEXT:DISK" + number
QByteArray End();                               // a storedNameLength of 0
QByteArray Magic();                             // "EC2\0"
QByteArray RawBlock(const QByteArray &content);  // negative length
QByteArray ZlibBlock(const QByteArray &content); // positive length
QByteArray EndOfBlocks();                        // a blockLength of 0
// Magic, the content cut into blocks of `blockSize`, end of blocks.
QByteArray Blocks(const QByteArray &content, int blockSize = 16384, bool compressed = true);
// Record plus its block stream.
QByteArray File(const QByteArray &storedName, qint32 fileAge, const QByteArray &content,
                int blockSize = 16384, bool compressed = true);
} // namespace Wes
