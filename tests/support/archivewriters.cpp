/*
 * Builds ZIP and cabinet archives in memory, field by field in little-endian order, and writes
 * them out through WriteBytes. For a ZIP, each entry yields a local header with its data and a
 * separate central record; the records, as made or rewritten, are then joined behind the data and
 * closed by an end record. The cabinet writer joins the data of its files into one stream, cuts it
 * into blocks and works out the offsets before it writes the headers.
 */
#include "support/archivewriters.h"

#include "support/fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <zlib.h>

namespace {
void Put16(QByteArray &b, quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); }
void Put32(QByteArray &b, quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); }

QByteArray RawDeflate(const QByteArray &in)
{
    z_stream z {};
    // Negative window bits make zlib emit a bare deflate stream without its own header and
    // trailer, which is the form ZIP method 8 stores.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so the single Z_FINISH call below has room to
    // finish; the buffer is then cut to total_out.
    QByteArray out(int(deflateBound(&z, uLong(in.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}
}   // namespace

ZipTestEntry ZipTestEntry::file(const QByteArray &name, const QByteArray &data)
{
    ZipTestEntry e;
    e.name = name;
    e.data = data;
    return e;
}

ZipTestEntry ZipTestEntry::folder(const QByteArray &name)
{
    ZipTestEntry e;
    e.name = name;
    e.data.clear();
    // The high half is the Unix mode of a directory, the low half the DOS directory bit. The name
    // gets no slash added, so a caller who wants one passes it.
    e.externalAttributes = (040755u << 16) | 0x10;
    return e;
}

ZipTestEntry ZipTestEntry::symlink(const QByteArray &name, const QByteArray &target)
{
    ZipTestEntry e;
    e.name = name;
    e.data = target;
    // The mode marks a Unix symbolic link; the path it points to is stored as the entry's data.
    e.externalAttributes = 0120777u << 16;
    return e;
}

namespace {
// Local headers with their data, and the central record of each entry.
struct ZipParts {
    QByteArray data;
    // In entry order: MakeZipWithDirectory looks records up by entry index.
    QList<QByteArray> records;
};

ZipParts MakeZipParts(const QList<ZipTestEntry> &entries)
{
    ZipParts parts;
    QByteArray &out = parts.data;
    for (const ZipTestEntry &e : entries) {
        // Taken over the uncompressed data, as ZIP requires. XOR with a nonzero value guarantees a
        // mismatch, and both headers carry the same wrong value.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()),
                                          uInt(e.data.size())))
                            ^ (e.corruptData ? 0x5a5a5a5au : 0u);
        const QByteArray body = e.deflate ? RawDeflate(e.data) : e.data;
        const quint16 method = e.deflate ? 8 : 0;
        // Read before the header is appended, so it is where this header starts. After a first
        // entry with a one-byte name and one stored byte, the second starts at 30 + 1 + 1 = 32.
        const quint32 offset = quint32(out.size());
        Put32(out, 0x04034b50);
        Put16(out, 20);
        // Only recorded: setting bit 0 marks the entry encrypted but leaves the body as it is.
        Put16(out, e.flags);
        Put16(out, method);
        Put32(out, 0x21);            // a DOS time and date
        Put32(out, crc);
        Put32(out, quint32(body.size()));
        Put32(out, quint32(e.data.size()));
        Put16(out, quint16(e.name.size()));
        Put16(out, 0);
        out.append(e.name);
        out.append(body);

        QByteArray cd;
        Put32(cd, 0x02014b50);
        Put16(cd, e.versionMadeBy);
        Put16(cd, 20);
        Put16(cd, e.flags);
        Put16(cd, method);
        Put32(cd, 0x21);
        Put32(cd, crc);
        Put32(cd, quint32(body.size()));
        Put32(cd, quint32(e.data.size()));
        Put16(cd, quint16(e.name.size()));
        Put16(cd, 0);
        Put16(cd, 0);
        Put16(cd, 0);
        Put16(cd, 0);
        Put32(cd, e.externalAttributes);
        Put32(cd, offset);
        cd.append(e.name);
        parts.records << cd;
    }
    return parts;
}

QByteArray FinishZip(QByteArray out, const QList<QByteArray> &records, qsizetype count)
{
    const quint32 cdOffset = quint32(out.size());
    QByteArray cd;
    for (const QByteArray &r : records)
        cd.append(r);
    out.append(cd);
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The field has 16 bits, so 70000 entries are stored as 65535 instead of wrapping to 4464.
    Put16(out, quint16(qMin<qsizetype>(count, 0xffff)));
    Put16(out, quint16(qMin<qsizetype>(count, 0xffff)));
    Put32(out, quint32(cd.size()));
    Put32(out, cdOffset);
    Put16(out, 0);
    return out;
}
}   // namespace

QByteArray MakeZip(const QList<ZipTestEntry> &entries)
{
    const ZipParts parts = MakeZipParts(entries);
    return FinishZip(parts.data, parts.records, entries.size());
}

QByteArray MakeZipWithDirectory(const QList<ZipTestEntry> &entries,
                                const QList<ZipTestRecord> &records, int count)
{
    const ZipParts parts = MakeZipParts(entries);
    QList<QByteArray> directory;
    for (const ZipTestRecord &r : records) {
        // The fixed part of a central record is 46 bytes, with the name length at 28 and the local
        // header offset at 42. Cutting there drops the old name, so the new one can follow.
        QByteArray cd = parts.records.at(r.header).left(46);
        qToLittleEndian<quint16>(quint16(r.name.size()), cd.data() + 28);
        // The addition wraps at 32 bits, so a negative shift moves back: 32 with a shift of -2
        // becomes 30.
        qToLittleEndian<quint32>(qFromLittleEndian<quint32>(cd.constData() + 42) + quint32(r.shift),
                                 cd.data() + 42);
        directory << cd + r.name;
    }
    return FinishZip(parts.data, directory, count < 0 ? records.size() : count);
}

bool WriteZip(const QString &path, const QList<ZipTestEntry> &entries)
{
    return WriteBytes(path, MakeZip(entries));
}

QByteArray MakeCab(const QList<CabTestEntry> &entries)
{
    // CFHEADER (36) + one CFFOLDER (8) + CFFILEs + CFDATA blocks of <= 32 KiB.
    QByteArray all;
    for (const CabTestEntry &e : entries)
        all.append(e.data);
    QList<QByteArray> blocks;
    // Blocks ignore file borders: 70000 bytes become blocks of 32768, 32768 and 4464.
    for (qsizetype i = 0; i < all.size(); i += 32768)
        blocks << all.mid(i, 32768);
    if (blocks.isEmpty())
        blocks << QByteArray();

    QByteArray files;
    // Position in the joined uncompressed data, not in the cabinet: files of 10 and 5 bytes get 0
    // and 10.
    quint32 offset = 0;
    for (const CabTestEntry &e : entries) {
        Put32(files, quint32(e.data.size()));
        Put32(files, offset);
        Put16(files, 0);             // folder 0
        Put16(files, 0x21);          // date
        Put16(files, 0);             // time
        Put16(files, 0x20);          // archive attribute
        files.append(e.name);
        files.append('\0');
        offset += quint32(e.data.size());
    }
    const quint32 headerSize = 36 + 8;
    // The file records sit between the headers and the data. One file named a.jpg takes 16 + 5 + 1
    // bytes, so its data starts at 44 + 22 = 66.
    const quint32 dataStart = headerSize + quint32(files.size());
    QByteArray data;
    for (const QByteArray &b : blocks) {
        Put32(data, 0);              // no checksum
        Put16(data, quint16(b.size()));
        Put16(data, quint16(b.size()));
        data.append(b);
    }
    QByteArray out;
    out.append("MSCF", 4);
    Put32(out, 0);
    Put32(out, dataStart + quint32(data.size()));
    Put32(out, 0);
    Put32(out, 36 + 8);              // first CFFILE
    Put32(out, 0);
    out.append(char(3));
    out.append(char(1));
    Put16(out, 1);                   // folders
    Put16(out, quint16(entries.size()));
    Put16(out, 0);                   // flags
    Put16(out, 1234);                // set id
    Put16(out, 0);                   // index in set
    Put32(out, dataStart);           // CFFOLDER: first CFDATA
    Put16(out, quint16(blocks.size()));
    Put16(out, 0);                   // stored
    out.append(files);
    out.append(data);
    return out;
}

bool WriteCab(const QString &path, const QList<CabTestEntry> &entries)
{
    return WriteBytes(path, MakeCab(entries));
}

// Goes through a temporary file because WriteJpeg writes to a path. The bytes are read before the
// folder is removed on return.
QByteArray TestJpegBytes(int seed)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/p.jpg");
    WriteJpeg(path, MakeTestPicture(24, 16, seed));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
