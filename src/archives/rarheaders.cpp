/*
 * Counts the files in RAR volumes and adds up their unpacked sizes from the block headers alone,
 * without unpacking. CountRarEntries takes one Walker through the volumes in order; it finds the
 * signature, then steps from header to header, skipping the data between. Totals live in the
 * walker, and those gathered so far are returned even when a volume ends the pass early.
 * RarVolumeSet runs the same count on the first volume before it looks for further ones by name.
 */
#include "archives/rarheaders.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zlib.h>

namespace {

// The length is given because the signature holds a zero byte, at which a plain string would end.
const QByteArray Rar4Signature("Rar!\x1a\x07\x00", 7);
const QByteArray Rar5Signature("Rar!\x1a\x07\x01\x00", 8);
// A self-extracting archive puts a program before the signature.
constexpr qint64 SignatureSearch = 1 << 20;
// No real header comes near this; libarchive refuses bigger RAR5 ones too.
constexpr qint64 MaxHeader = 2 << 20;

quint32 Crc32(const char *data, qint64 size)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data), uInt(size)));
}

// Bytes 34 12 (hex) give 0x1234. There is no range check, so callers test the header's size first.
quint32 Le16(const QByteArray &b, int at)
{
    return quint8(b[at]) | quint32(quint8(b[at + 1])) << 8;
}

quint32 Le32(const QByteArray &b, int at)
{
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

// RAR5's variable-length integer at `pos`; false when it runs past the end.
bool ReadVint(const QByteArray &b, int &pos, quint64 &value)
{
    // Seven bits per byte, lowest first; a set high bit means another byte follows. Bytes 0x85
    // 0x01 give 5 + 128 = 133. `pos` ends behind the bytes read, so successive calls read
    // successive fields.
    value = 0;
    for (int shift = 0; shift < 64 && pos < b.size(); shift += 7) {
        const quint8 byte = quint8(b[pos++]);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// A block's verdict: go on at the new position, go on with the next volume, or end the whole
// count.
enum class Walk { Next, EndOfVolume, Stop };

struct Walker {
    RarHeaderCount count;
    bool first = true;      // in the first volume
    bool fileSeen = false;  // a file header was seen in this volume
    int index = 0;          // of the volume

    // Whole volumes; false when the pass must end.
    bool volume(QFile &f)
    {
        const QByteArray head = f.read(SignatureSearch);
        // Both signatures share these six bytes, so one search finds either, and the bytes after
        // them tell the formats apart.
        const qsizetype at = head.indexOf(Rar4Signature.left(6));
        bool ok = false;
        fileSeen = false;
        if (at >= 0 && head.mid(at, 7) == Rar4Signature)
            ok = walk(f, at + 7, &Walker::rar4Block);
        else if (at >= 0 && head.mid(at, 8) == Rar5Signature)
            ok = walk(f, at + 8, &Walker::rar5Block);
        first = false;
        ++index;
        return ok;
    }

    // The block handler moves `pos` to the next header. Seeking on each round makes it irrelevant
    // how far the handler has read.
    bool walk(QFile &f, qint64 pos, Walk (Walker::*block)(QFile &, qint64 &))
    {
        for (;;) {
            if (!f.seek(pos))
                return false;
            switch ((this->*block)(f, pos)) {
            case Walk::Next: break;
            case Walk::EndOfVolume: return true;
            case Walk::Stop: return false;
            }
        }
    }

    // RAR 1.5-4: CRC16, type, flags, size, then for long blocks a data size.
    Walk rar4Block(QFile &f, qint64 &pos)
    {
        QByteArray h = f.read(7);
        if (h.size() < 7)   // a volume may end without its end block
            return h.isEmpty() && count.opened ? Walk::EndOfVolume : Walk::Stop;
        const quint8 type = quint8(h[2]);
        const quint32 flags = Le16(h, 3);
        const quint32 size = Le16(h, 5);
        // The size includes the seven bytes already read; a smaller one would wrap the unsigned
        // subtraction below.
        if (size < 7)
            return Walk::Stop;
        h += f.read(size - 7);
        if (h.size() < int(size))
            return Walk::Stop;
        const bool checked = type == 0x73 || type == 0x74;
        // The checksum covers the header from its type byte on, not its own two bytes, and only
        // the low 16 bits of the CRC32 are stored.
        if (checked && (Crc32(h.constData() + 2, size - 2) & 0xffff) != Le16(h, 0))
            return Walk::Stop;
        quint64 data = 0;
        if ((flags & 0x8000) && size >= 11)
            data = Le32(h, 7);
        if (type == 0x73) {
            if (flags & 0x0080)
                return Walk::Stop;   // the headers are encrypted
            // Later volumes have an archive header too, but only the first volume's decides these
            // values.
            if (first) {
                count.opened = true;
                count.volume = flags & 0x0001;
            }
        } else if (type == 0x74) {
            if (size < 32)
                return Walk::Stop;
            quint64 unpacked = Le32(h, 11);
            // The high halves lie at 32 and 36, hence the 40 bytes. A low half of 0 with a high
            // half of 1 means 4294967296 bytes.
            if ((flags & 0x0100) && size >= 40) {   // 64-bit sizes
                data |= quint64(Le32(h, 32)) << 32;
                unpacked |= quint64(Le32(h, 36)) << 32;
            }
            // A file continued from the previous volume was counted there, so one that spans
            // volumes counts once.
            if (!(flags & 0x0001)) {
                ++count.files;
                count.bytes += qint64(unpacked);
                // Notes a later volume whose first file header begins a new file instead of
                // continuing one. Volumes count from 0, and the first is not listed.
                if (!fileSeen && index > 0)
                    count.stretches.append(index);
            }
            fileSeen = true;
        } else if (type == 0x7b) {
            return Walk::EndOfVolume;
        }
        if (!count.opened)
            return Walk::Stop;
        // Blocks of other types are stepped over in the same way: at position 20, a 45-byte header
        // with 1000 bytes of data leads to 1065.
        pos += size + qint64(data);
        return Walk::Next;
    }

    // RAR5: CRC32, vint size, then type, flags, extra and data sizes.
    Walk rar5Block(QFile &f, qint64 &pos)
    {
        // Four checksum bytes and up to three for the size; when the size takes fewer, the rest
        // already belongs to the header's body.
        QByteArray h = f.read(4 + 3);
        if (h.size() < 7)
            return h.isEmpty() && count.opened ? Walk::EndOfVolume : Walk::Stop;
        int at = 4;
        quint64 size = 0;
        if (!ReadVint(h, at, size) || size == 0 || size > quint64(MaxHeader))
            return Walk::Stop;
        // The size counts from behind its own field: a one-byte size of 10 leaves `at` at 5 and
        // makes the total 15.
        const qint64 total = at + qint64(size);
        if (h.size() > total)
            h.truncate(total);
        else
            h += f.read(total - h.size());
        if (h.size() < total || Crc32(h.constData() + 4, total - 4) != Le32(h, 0))
            return Walk::Stop;
        quint64 type = 0, flags = 0, extra = 0, data = 0;
        if (!ReadVint(h, at, type) || !ReadVint(h, at, flags))
            return Walk::Stop;
        // The extra size is read only to move `at` on to the data size, which follows it.
        if ((flags & 0x0001) && !ReadVint(h, at, extra))
            return Walk::Stop;
        if ((flags & 0x0002) && !ReadVint(h, at, data))
            return Walk::Stop;
        if (type == 1) {
            quint64 archiveFlags = 0;
            if (!ReadVint(h, at, archiveFlags))
                return Walk::Stop;
            if (first) {
                count.opened = true;
                count.volume = archiveFlags & 0x0001;
            }
        } else if (type == 2) {
            quint64 fileFlags = 0, unpacked = 0;
            if (!ReadVint(h, at, fileFlags) || !ReadVint(h, at, unpacked))
                return Walk::Stop;
            if (!(flags & 0x0008)) {   // not continued from the previous volume
                ++count.files;
                if (!(fileFlags & 0x0008))   // size known
                    count.bytes += qint64(unpacked);
            }
        } else if (type == 4) {
            return Walk::Stop;   // the headers are encrypted
        } else if (type == 5) {
            return Walk::EndOfVolume;
        }
        if (!count.opened)
            return Walk::Stop;
        pos += total + qint64(data);
        return Walk::Next;
    }
};

} // namespace

// The volumes must be given in order, since the first one's header and the running index depend on
// it. One that cannot be opened or walked to its end stops the count.
RarHeaderCount CountRarEntries(const QStringList &volumes)
{
    Walker walker;
    for (const QString &path : volumes) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !walker.volume(f))
            break;
    }
    return walker.count;
}

QStringList RarVolumeSet(const QString &first)
{
    QStringList set{first};
    // The header's flag decides, so a single archive that is merely named like a part gets no
    // neighbours.
    if (!CountRarEntries(set).volume)
        return set;
    static const QRegularExpression partNaming(
        QStringLiteral("^(.*\\.part)(\\d+)(\\.rar)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = partNaming.match(first);
    if (m.hasMatch()) {
        const int width = int(m.capturedLength(2));
        // The width is a minimum: part09 leads to part10, and part9 to part10 as well. The first
        // missing number ends the set.
        for (qint64 n = m.captured(2).toLongLong() + 1;; ++n) {
            const QString next = m.captured(1)
                + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')) + m.captured(3);
            if (!QFileInfo::exists(next))
                break;
            set.append(next);
        }
        return set;
    }
    // Old naming: the extension's letters after the first volume go r, s,
    // t, ... with two digits each, in the case of the first volume's.
    const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
    // A dot with a slash after it belongs to a folder's name, so the file has no extension to
    // count on from.
    if (dot < 0 || first.indexOf(QLatin1Char('/'), dot) >= 0)
        return set;
    const bool upper = first.at(dot + 1).isUpper();
    // 0 gives r00, 99 gives r99 and 100 gives s00. The letter test ends the loop after z99, well
    // before the limit.
    for (int i = 0; i < 26 * 100; ++i) {
        const QChar letter = QLatin1Char(char((upper ? 'R' : 'r') + i / 100));
        if (!letter.isLetter())
            break;
        const QString next = first.left(dot + 1) + letter
            + QStringLiteral("%1").arg(i % 100, 2, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(next))
            break;
        set.append(next);
    }
    return set;
}
