/*
 * Encodes the three book formats byte by byte, with integers in little-endian order. The .cbv and
 * .wes functions return pieces that a caller joins in file order. ZlbWriter instead collects data
 * and entries first, and build() lays out data, list and trailer and then adds the checksum. Small
 * pieces and overridable fields let a test produce books that contradict themselves.
 */
#include "support/ownformat_writers.h"

#include <QtEndian>

#include <zlib.h>

QByteArray ZlibCompress(const QByteArray &data, int level)
{
    // compressBound gives the largest possible result; compress2 then replaces `size` with the
    // real length, to which the buffer is cut.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size,
              reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), level);
    out.resize(qsizetype(size));
    return out;
}

QByteArray LittleEndian32(qint32 value)
{
    char b[4];
    qToLittleEndian(value, b);
    return QByteArray(b, 4);
}

// Path and name each follow a single length byte, so they can hold at most 255 bytes. The sizes
// are written as given, even when they disagree with `data`.
QByteArray CbvRawRecord(const QByteArray &path, const QByteArray &name, qint32 unpackedSize,
                        qint32 compressedSize, const QByteArray &data)
{
    QByteArray r;
    r.append(char(path.size()));
    r.append(path);
    r.append(char(name.size()));
    r.append(name);
    r.append(LittleEndian32(unpackedSize));
    r.append(LittleEndian32(compressedSize));
    r.append(data);
    return r;
}

QByteArray CbvRecord(const QByteArray &path, const QByteArray &name, const QByteArray &content)
{
    const QByteArray packed = ZlibCompress(content);
    return CbvRawRecord(path, name, qint32(content.size()), qint32(packed.size()), packed);
}

namespace {

quint32 Crc(const QByteArray &bytes)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                         uInt(bytes.size())));
}

// The field is a length byte and up to 255 bytes of text, 256 in all. The limit in the loop keeps
// a long name out of the field behind it.
void PutField(QByteArray &r, int at, const QByteArray &text)
{
    r[at] = char(text.size());
    for (int i = 0; i < text.size() && i < 255; ++i)
        r[at + 1 + i] = text.at(i);
}

} // namespace

// The CRC and unpacked size describe the content before compression. The returned reference points
// into `entries`, so use it before the next addFile(), which may move the list.
ZlbWriter::Entry &ZlbWriter::addFile(const QByteArray &name, const QByteArray &content, bool stored,
                                     const QByteArray &folder)
{
    Entry e;
    e.name = name;
    e.folder = folder;
    e.unpackedSize = qint32(content.size());
    // Taken before the append, so it is where this file starts: 0 for the first, the stored size
    // of the first for the second.
    e.dataOffset = quint32(data.size());
    e.dataCrc = Crc(content);
    e.storedFlag = stored ? 1 : 0;
    data.append(stored ? content : ZlibCompress(content));
    entries.append(e);
    return entries.last();
}

QByteArray ZlbWriter::record(const Entry &e)
{
    // Bytes that no field below covers, such as 516 to 519, stay zero.
    QByteArray r(532, '\0');
    PutField(r, 0, e.name);
    PutField(r, 256, e.folder);
    qToLittleEndian(e.unpackedSize, r.data() + 512);
    qToLittleEndian(e.dataOffset, r.data() + 520);
    qToLittleEndian(e.dataCrc, r.data() + 524);
    r[528] = char(e.storedFlag);
    return r;
}

QByteArray ZlbWriter::build() const
{
    QByteArray list;
    for (const Entry &e : entries)
        list.append(record(e));
    if (packedList)
        list = ZlibCompress(list);
    // The override comes after packing and is stored as it is; packedList then only sets the flag
    // in the trailer.
    if (!listOverride.isNull())
        list = listOverride;
    QByteArray out = data;
    const quint32 offset = listOffset.value_or(quint32(out.size()));
    out.append(list);
    QByteArray trailer(36, '\0');
    // Trailer layout: CRC at 0, entry count at 4, list offset at 16, packed flag at 20.
    qToLittleEndian(entryCount.value_or(qint32(entries.size())), trailer.data() + 4);
    qToLittleEndian(offset, trailer.data() + 16);
    trailer[20] = packedList ? 1 : 0;
    out.append(trailer);
    // Comes last, because the CRC covers the data and the list and its place is counted back from
    // the end.
    fixCrc(out);
    return out;
}

void ZlbWriter::fixCrc(QByteArray &archive)
{
    if (archive.size() < 36)
        return;
    // The trailer itself is left out of the sum, so changing its other fields does not make the
    // CRC wrong.
    const quint32 crc = Crc(archive.left(archive.size() - 36));
    qToLittleEndian(crc, archive.data() + archive.size() - 36);
}

namespace Wes {

// Years count from 1980 and seconds are halved, so odd seconds are lost. 2024-03-05 10:20:30 gives
// date 44 << 9 | 3 << 5 | 5 = 22629 and time 10 << 11 | 20 << 5 | 15 = 21135. From 2044 on the top
// bit is set and the result is negative.
qint32 DosTime(const QDateTime &local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    const quint32 date = quint32(d.year() - 1980) << 9 | quint32(d.month()) << 5 | quint32(d.day());
    const quint32 time =
        quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    return qint32(date << 16 | time);
}

QByteArray Header(const QByteArray &title, qint32 totalSize)
{
    return LittleEndian32(qint32(title.size())) + title + LittleEndian32(totalSize)
           + LittleEndian32(0x5EC0FFEE);
}

QByteArray Record(const QByteArray &storedName, qint32 fileAge)
{
    return LittleEndian32(qint32(storedName.size())) + storedName + LittleEndian32(fileAge);
}

// Disk "2" gives the length 10 and "NEXT:DISK2", with no file age behind it.
QByteArray NextDisk(const QByteArray &number)
{
    const QByteArray name = "NEXT:DISK" + number;
    return LittleEndian32(qint32(name.size())) + name;
}

QByteArray End() { return LittleEndian32(0); }
QByteArray Magic() { return QByteArray("EC2\0", 4); }
QByteArray EndOfBlocks() { return LittleEndian32(0); }

// Empty content would give the length 0, the same bytes as EndOfBlocks().
QByteArray RawBlock(const QByteArray &content)
{
    return LittleEndian32(-qint32(content.size())) + content;
}

QByteArray ZlibBlock(const QByteArray &content)
{
    const QByteArray packed = ZlibCompress(content);
    return LittleEndian32(qint32(packed.size())) + packed;
}

// With the default size, 40000 bytes become blocks of 16384, 16384 and 7232, each compressed on
// its own. Empty content gives just the magic and the end mark. `blockSize` must be above 0 for
// the loop to advance.
QByteArray Blocks(const QByteArray &content, int blockSize, bool compressed)
{
    QByteArray out = Magic();
    for (qsizetype at = 0; at < content.size(); at += blockSize) {
        const QByteArray part = content.mid(at, blockSize);
        out += compressed ? ZlibBlock(part) : RawBlock(part);
    }
    return out + EndOfBlocks();
}

QByteArray File(const QByteArray &storedName, qint32 fileAge, const QByteArray &content,
                int blockSize, bool compressed)
{
    return Record(storedName, fileAge) + Blocks(content, blockSize, compressed);
}

} // namespace Wes
