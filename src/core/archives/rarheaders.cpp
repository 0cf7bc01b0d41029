#include "core/archives/rarheaders.h"

#include "core/archives/storednames.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <zlib.h>

#include <limits>

namespace {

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
    value = 0;
    for (int shift = 0; shift < 64 && pos < b.size(); shift += 7) {
        const quint8 byte = quint8(b[pos++]);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

enum class Walk { Next, EndOfVolume, Stop };

// Moves `pos` past a block of `header` bytes and `data` bytes after them, so
// the walk always moves forward: a block of no size is no block (Stop). One
// whose sizes pass the end of the volume, however large they are (nothing is
// summed before it is compared), ends the volume, as a read there would.
Walk Advance(qint64 &pos, quint64 header, quint64 data, qint64 fileSize)
{
    if (header == 0)
        return Walk::Stop;
    // Compared with what is left, so no sum can overflow.
    const quint64 left = pos < fileSize ? quint64(fileSize - pos) : 0;
    if (header > left || data > left - header)
        return Walk::EndOfVolume;
    pos += qint64(header + data);
    return Walk::Next;
}

// Adds a size from a header to a total, which stays at the largest value
// instead of overflowing.
void AddSize(qint64 &total, quint64 size)
{
    const quint64 room = quint64(std::numeric_limits<qint64>::max() - total);
    total = size > room ? std::numeric_limits<qint64>::max() : total + qint64(size);
}

// Whether a file's attributes make it a folder, as libarchive reads them:
// DOS attributes from the DOS-family hosts, a Unix mode from the others.
bool FolderAttributes(quint64 attributes, bool dosHost)
{
    return dosHost ? (attributes & 0x10) != 0 : (attributes & 0xf000) == 0x4000;
}

struct Walker {
    RarHeaderCount count;
    bool first = true;      // in the first volume
    bool fileSeen = false;  // a file header was seen in this volume
    bool listing = true;    // every file header so far gave its entry
    QString lastRar4Name;
    int index = 0;          // of the volume

    // Whole volumes; false when the pass must end.
    bool volume(QFile &f)
    {
        const QByteArray head = f.read(SignatureSearch);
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
        if (size < 7)
            return Walk::Stop;
        h += f.read(size - 7);
        if (h.size() < int(size))
            return Walk::Stop;
        const bool checked = type == 0x73 || type == 0x74;
        if (checked && (Crc32(h.constData() + 2, size - 2) & 0xffff) != Le16(h, 0))
            return Walk::Stop;
        quint64 data = 0;
        if ((flags & 0x8000) && size >= 11)
            data = Le32(h, 7);
        if (type == 0x73) {
            if (flags & 0x0080)
                return Walk::Stop;   // the headers are encrypted
            if (first) {
                count.opened = true;
                count.volume = flags & 0x0001;
                count.solid = flags & 0x0008;
            }
        } else if (type == 0x74) {
            if (size < 32)
                return Walk::Stop;
            quint64 unpacked = Le32(h, 11);
            if ((flags & 0x0100) && size >= 40) {   // 64-bit sizes
                data |= quint64(Le32(h, 32)) << 32;
                unpacked |= quint64(Le32(h, 36)) << 32;
            }
            if (!(flags & 0x0001)) {
                ++count.files;
                AddSize(count.bytes, unpacked);
                if (!fileSeen && index > 0)
                    count.stretches.append(index);
                rar4Entry(h, flags);
            }
            fileSeen = true;
        } else if (type == 0x7b) {
            return Walk::EndOfVolume;
        }
        if (!count.opened)
            return Walk::Stop;
        return Advance(pos, size, data, f.size());
    }

    // The entry of a RAR 1.5-4 file header that starts a file. A header
    // libarchive refuses ends the list, as it ends libarchive's pass.
    void rar4Entry(const QByteArray &h, quint32 flags)
    {
        const quint8 host = quint8(h[15]);
        const int nameSize = int(Le16(h, 26));
        const int nameAt = (flags & 0x0100) ? 40 : 32;
        if (!listing || host > 5 || nameAt + nameSize > h.size()) {
            listing = false;
            return;
        }
        const QString name = DecodeRar4Name(h.mid(nameAt), nameSize, flags & 0x0200);
        // libarchive takes a file named as the one before for its next part.
        if (name == lastRar4Name)
            return;
        lastRar4Name = name;
        count.entries.append({name, FolderAttributes(Le32(h, 28), host <= 2)});
    }

    // The entry of a RAR5 file header that starts a file, from its file
    // flags on (at `at`).
    void rar5Entry(const QByteArray &h, int at, quint64 fileFlags)
    {
        quint64 unpacked = 0, attributes = 0, compression = 0, host = 0, nameSize = 0;
        const bool ok = ReadVint(h, at, unpacked) && ReadVint(h, at, attributes)
            && (at += (fileFlags & 0x0002 ? 4 : 0) + (fileFlags & 0x0004 ? 4 : 0)) <= h.size()
            && ReadVint(h, at, compression) && ReadVint(h, at, host) && ReadVint(h, at, nameSize)
            && host <= 1 && nameSize > 0 && nameSize <= quint64(h.size() - at);
        if (!listing || !ok) {
            listing = false;
            return;
        }
        // libarchive takes the name as a C string.
        QByteArray name = h.mid(at, qsizetype(nameSize));
        if (const qsizetype nul = name.indexOf('\0'); nul >= 0)
            name.truncate(nul);
        // Names are UTF-8; libarchive gives no name for other bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(name);
        if (utf8.hasError())
            decoded.clear();
        count.entries.append({decoded, FolderAttributes(attributes, host == 0)});
    }

    // RAR5: CRC32, vint size, then type, flags, extra and data sizes.
    Walk rar5Block(QFile &f, qint64 &pos)
    {
        QByteArray h = f.read(4 + 3);
        if (h.size() < 7)
            return h.isEmpty() && count.opened ? Walk::EndOfVolume : Walk::Stop;
        int at = 4;
        quint64 size = 0;
        if (!ReadVint(h, at, size) || size == 0 || size > quint64(MaxHeader))
            return Walk::Stop;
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
                count.solid = archiveFlags & 0x0004;
            }
        } else if (type == 2) {
            quint64 fileFlags = 0, unpacked = 0;
            const int flagsAt = at;
            if (!ReadVint(h, at, fileFlags) || !ReadVint(h, at, unpacked))
                return Walk::Stop;
            if (!(flags & 0x0008)) {   // not continued from the previous volume
                ++count.files;
                if (!(fileFlags & 0x0008))   // size known
                    AddSize(count.bytes, unpacked);
                int entryAt = flagsAt;
                ReadVint(h, entryAt, fileFlags);
                rar5Entry(h, entryAt, fileFlags);
            }
        } else if (type == 4) {
            return Walk::Stop;   // the headers are encrypted
        } else if (type == 5) {
            return Walk::EndOfVolume;
        }
        if (!count.opened)
            return Walk::Stop;
        return Advance(pos, quint64(total), data, f.size());
    }
};

} // namespace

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

QString DecodeRar4Name(const QByteArray &field, int size, bool unicode)
{
    size = qBound(0, size, int(field.size()));
    const QByteArray stored = field.left(size);
    const qsizetype nul = stored.indexOf('\0');
    // Plain names, and Unicode-flagged ones without a NUL (UTF-8), end at a NUL.
    if (!unicode || nul < 0)
        return DecodeAsStored(nul < 0 ? stored : stored.left(nul));
    // The encoded form after the NUL: a high byte, then per two flag bits one
    // UTF-16 unit (low byte alone, with the high byte, or both) or a run
    // taken from the ASCII part. Bytes past the field read as 0.
    auto at = [&field](qsizetype i) { return i < field.size() ? quint8(field[i]) : quint8(0); };
    const qsizetype end = size;
    const qsizetype units = size;   // the decoded form is at most `size` units
    QList<char16_t> name;
    qsizetype offset = nul + 1;
    const quint8 high = at(offset++);
    int flagBits = 0;
    quint8 flagByte = 0;
    while (offset < end && name.size() < units) {
        if (!flagBits) {
            flagByte = at(offset++);
            flagBits = 8;
        }
        flagBits -= 2;
        switch ((flagByte >> flagBits) & 3) {
        case 0:
            name.append(at(offset++));
            break;
        case 1:
            name.append(char16_t(high << 8 | at(offset++)));
            break;
        case 2:
            name.append(char16_t(at(offset + 1) << 8 | at(offset)));
            offset += 2;
            break;
        default: {
            quint8 length = at(offset++);
            quint8 extra = 0, runHigh = 0;
            if (length & 0x80) {
                extra = at(offset++);
                runHigh = high;
            }
            for (length = (length & 0x7f) + 2; length > 0 && name.size() < units; --length)
                name.append(char16_t(runHigh << 8 | quint8(at(name.size()) + extra)));
            break;
        }
        }
    }
    // The name ends at its first zero unit.
    const qsizetype zero = name.indexOf(u'\0');
    if (zero >= 0)
        name.resize(zero);
    return DecodeAsStored(
        QString(reinterpret_cast<const QChar *>(name.constData()), name.size()).toUtf8());
}

QStringList RarVolumeSet(const QString &first)
{
    QStringList set{first};
    if (!CountRarEntries(set).volume)
        return set;
    static const QRegularExpression partNaming(
        QStringLiteral("^(.*\\.part)(\\d+)(\\.rar)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = partNaming.match(first);
    if (m.hasMatch()) {
        const int width = int(m.capturedLength(2));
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
    if (dot < 0 || first.indexOf(QLatin1Char('/'), dot) >= 0)
        return set;
    const bool upper = first.at(dot + 1).isUpper();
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
