#include "support/rarwriter.h"

#include "support/fixtures.h"

#include <zlib.h>

namespace {

quint32 Crc32(const QByteArray &bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()),
                         uInt(bytes.size())));
}

void Put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void Put32(QByteArray &out, quint32 v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// RAR5's variable-length integer: 7 bits a byte, low bits first.
void PutVint(QByteArray &out, quint64 v)
{
    do {
        quint8 b = v & 0x7f;
        v >>= 7;
        if (v)
            b |= 0x80;
        out.append(char(b));
    } while (v);
}

// One stretch of an entry's data as it sits in one volume.
struct Piece {
    int entry = 0;
    qint64 offset = 0;
    qint64 length = 0;
    bool splitBefore = false;
    bool splitAfter = false;
};

// Splits the entries' data into volumes of at most `volumeData` bytes each
// (0: one volume).
QList<QList<Piece>> PlanVolumes(const QList<RarEntry> &entries, qint64 volumeData)
{
    QList<QList<Piece>> volumes(1);
    qint64 room = volumeData;
    for (int i = 0; i < entries.size(); ++i) {
        const qint64 size = entries[i].kind == RarEntry::File ? entries[i].data.size() : 0;
        qint64 offset = 0;
        do {
            if (volumeData > 0 && room <= 0 && size > offset) {
                volumes.append(QList<Piece>());
                room = volumeData;
            }
            const qint64 take = volumeData > 0 ? qMin(room, size - offset) : size - offset;
            Piece p;
            p.entry = i;
            p.offset = offset;
            p.length = take;
            p.splitBefore = offset > 0;
            offset += take;
            room -= take;
            p.splitAfter = offset < size;
            volumes.last().append(p);
        } while (offset < size);
    }
    return volumes;
}

// --- RAR 1.5-4 blocks: CRC16 (low half of CRC32 over the block after the
// CRC field), type, flags, size.

QByteArray Rar4Block(quint8 type, quint16 flags, const QByteArray &rest, bool badCrc = false)
{
    QByteArray body;
    body.append(char(type));
    Put16(body, flags);
    Put16(body, quint32(7 + rest.size()));
    body.append(rest);
    QByteArray block;
    Put16(block, (Crc32(body) & 0xffff) ^ (badCrc ? 0x5a5a : 0));
    return block + body;
}

QByteArray Rar4Volume(const QList<RarEntry> &entries, const QList<Piece> &pieces, int index,
                      bool multi, bool last, bool newNaming)
{
    QByteArray out("Rar!\x1a\x07\x00", 7);
    quint16 mainFlags = 0;
    if (multi)
        mainFlags |= 0x0001 | (newNaming ? 0x0010 : 0) | (index == 0 ? 0x0100 : 0);
    out += Rar4Block(0x73, mainFlags, QByteArray(6, '\0'));
    for (const Piece &p : pieces) {
        const RarEntry &e = entries[p.entry];
        const QByteArray name = e.rawName.isEmpty() ? e.name.toUtf8() : e.rawName;
        const QByteArray data = e.kind == RarEntry::File ? e.data.mid(p.offset, p.length) : e.data;
        quint16 flags = 0x8000;   // a data size follows the header
        if (p.splitBefore)
            flags |= 0x0001;
        if (p.splitAfter)
            flags |= 0x0002;
        if (e.kind == RarEntry::Directory)
            flags |= 0x00e0;
        if (e.unicodeName)
            flags |= 0x0200;
        quint32 mode = 0100644;
        if (e.kind == RarEntry::Directory)
            mode = 040755;
        else if (e.kind == RarEntry::Symlink)
            mode = 0120777;
        QByteArray h;
        Put32(h, quint32(data.size()));                                       // packed
        Put32(h, quint32(e.kind == RarEntry::Directory ? 0 : e.data.size())); // unpacked
        h.append(char(3));                                                    // Unix host
        Put32(h, p.splitAfter ? Crc32(data) : Crc32(e.data));
        Put32(h, 0x5a8e6000);   // 2025-04-14 12:00
        h.append(char(29));     // version needed
        h.append(e.rar4Method);
        Put16(h, quint32(name.size()));
        Put32(h, mode);
        h.append(name);
        out += Rar4Block(0x74, flags, h, e.badHeaderCrc) + data;
    }
    out += Rar4Block(0x7b, multi && !last ? 0x0001 : 0, {});
    return out;
}

// --- RAR5 blocks: CRC32, vint size, then type, flags and the rest.

QByteArray Rar5Block(quint64 type, quint64 flags, const QByteArray &rest, bool badCrc = false)
{
    QByteArray body;
    PutVint(body, type);
    PutVint(body, flags);
    body.append(rest);
    QByteArray sized;
    PutVint(sized, quint64(body.size()));
    sized += body;
    QByteArray block;
    Put32(block, Crc32(sized) ^ (badCrc ? 0x5a5a5a5a : 0));
    return block + sized;
}

QByteArray Rar5Volume(const QList<RarEntry> &entries, const QList<Piece> &pieces, int index,
                      bool multi, bool last)
{
    QByteArray out("Rar!\x1a\x07\x01\x00", 8);
    QByteArray main;
    quint64 archiveFlags = multi ? 0x0001 : 0;
    if (multi && index > 0)
        archiveFlags |= 0x0002;
    PutVint(main, archiveFlags);
    if (archiveFlags & 0x0002)
        PutVint(main, quint64(index));
    out += Rar5Block(1, 0, main);
    for (const Piece &p : pieces) {
        const RarEntry &e = entries[p.entry];
        const QByteArray name = e.rawName.isEmpty() ? e.name.toUtf8() : e.rawName;
        const QByteArray data = e.kind == RarEntry::File ? e.data.mid(p.offset, p.length) : QByteArray();
        QByteArray extra;
        if (e.kind == RarEntry::Symlink) {
            QByteArray record;
            PutVint(record, 5);   // file system redirection
            PutVint(record, 1);   // Unix symlink
            PutVint(record, 0);
            PutVint(record, quint64(e.data.size()));
            record.append(e.data);
            PutVint(extra, quint64(record.size()));
            extra += record;
        }
        quint64 headerFlags = 0;
        if (!extra.isEmpty())
            headerFlags |= 0x0001;
        headerFlags |= 0x0002;   // libarchive wants a data area, even an empty one
        if (p.splitBefore)
            headerFlags |= 0x0008;
        if (p.splitAfter)
            headerFlags |= 0x0010;
        QByteArray h;
        if (!extra.isEmpty())
            PutVint(h, quint64(extra.size()));
        PutVint(h, quint64(data.size()));
        quint64 fileFlags = 0x0004;   // data CRC32 present
        if (e.kind == RarEntry::Directory)
            fileFlags = 0x0001;
        PutVint(h, fileFlags);
        PutVint(h, quint64(e.kind == RarEntry::Directory ? 0 : e.data.size()));
        PutVint(h, e.kind == RarEntry::Directory ? 040755 : (e.kind == RarEntry::Symlink ? 0120777 : 0100644));
        if (fileFlags & 0x0004)
            Put32(h, p.splitAfter ? Crc32(data) : Crc32(e.data));
        PutVint(h, 0);   // version 0, store, smallest window
        PutVint(h, 1);   // Unix host
        PutVint(h, quint64(name.size()));
        h.append(name);
        h.append(extra);
        out += Rar5Block(2, headerFlags, h, e.badHeaderCrc) + data;
    }
    QByteArray end;
    PutVint(end, multi && !last ? 0x0001 : 0);
    out += Rar5Block(5, 0, end);
    return out;
}

QByteArray Volume(RarFormat format, const QList<RarEntry> &entries, const QList<Piece> &pieces,
                  int index, bool multi, bool last, bool newNaming)
{
    return format == RarFormat::Rar4 ? Rar4Volume(entries, pieces, index, multi, last, newNaming)
                                     : Rar5Volume(entries, pieces, index, multi, last);
}

} // namespace

QByteArray Rar4UnicodeName(const QByteArray &ascii, const QString &name, quint8 high)
{
    QByteArray out = ascii;
    out.append('\0');
    out.append(char(high));
    // Four units to a flag byte, two bits each: 0 low byte alone, 1 low byte
    // with `high`, 2 both bytes.
    for (qsizetype i = 0; i < name.size(); i += 4) {
        const qsizetype flagAt = out.size();
        out.append('\0');
        quint8 flags = 0;
        for (qsizetype k = 0; k < 4 && i + k < name.size(); ++k) {
            const char16_t u = name.at(i + k).unicode();
            const int op = u < 0x100 ? 0 : (u >> 8) == high ? 1 : 2;
            flags |= quint8(op << (6 - 2 * k));
            out.append(char(u & 0xff));
            if (op == 2)
                out.append(char(u >> 8));
        }
        out[flagAt] = char(flags);
    }
    return out;
}

bool WriteRarArchive(const QString &path, const QList<RarEntry> &entries, RarFormat format)
{
    const QList<Piece> pieces = PlanVolumes(entries, 0).first();
    return WriteBytes(path, Volume(format, entries, pieces, 0, false, true, false));
}

QStringList WriteRarVolumes(const QString &base, const QList<RarEntry> &entries,
                            RarFormat format, qint64 volumeData, bool oldNaming)
{
    if (oldNaming && format != RarFormat::Rar4)
        return {};
    const QList<QList<Piece>> volumes = PlanVolumes(entries, volumeData);
    QStringList paths;
    for (int i = 0; i < volumes.size(); ++i) {
        QString path;
        if (!oldNaming)
            path = base + QStringLiteral(".part%1.rar").arg(i + 1);
        else if (i == 0)
            path = base + QStringLiteral(".rar");
        else
            path = base + QStringLiteral(".r%1").arg(i - 1, 2, 10, QLatin1Char('0'));
        const bool last = i == volumes.size() - 1;
        if (!WriteBytes(path, Volume(format, entries, volumes[i], i, true, last, !oldNaming)))
            return {};
        paths.append(path);
    }
    return paths;
}
