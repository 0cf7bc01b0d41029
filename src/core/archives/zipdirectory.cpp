#include "core/archives/zipdirectory.h"

#include "core/archives/failuretexts.h"
#include "core/archives/storednames.h"
#include "core/base/reporttexts.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <new>

namespace {
quint16 U16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 U32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint64 U64(const char *p) { return qFromLittleEndian<quint64>(p); }

bool ReadAt(QIODevice &f, qint64 pos, qint64 len, QByteArray *out)
{
    if (pos < 0 || len < 0 || pos + len > f.size() || !f.seek(pos))
        return false;
    *out = f.read(len);
    return out->size() == len;
}

const QString MsgNotZip = ReportText(Report::ZipNotValid);
const QString MsgGarbage = ReportText(Report::ZipGarbage);
const QString MsgStructure = ReportText(Report::ZipStructure);
const QString MsgSeek = ReportText(Report::ZipSeek);
const QString MsgHeader = ReportText(Report::ZipCentralHeader);
const QString MsgSignature = ReportText(Report::ZipSignature);
const QString MsgName = ReportText(Report::ZipCentralName);
const QString MsgComment = ReportText(Report::ZipComment);
const QString MsgMemory = ReportText(Report::ZipMemory);

struct EndRecord {
    qint64 pos = -1;              // of the classic end record
    quint32 disk = 0, cdDisk = 0;
    quint64 total = 0, cdSize = 0, cdOffset = 0;
    qint64 zip64Pos = -1;         // of the Zip64 end record, when there is one
    bool garbage = false;
};

// The last end record in the file's tail (a stored ZIP may hold others).
bool FindEndRecord(QIODevice &f, const QList<qint64> &bases, EndRecord *end)
{
    const qint64 size = f.size();
    if (size < 22)
        return false;
    const qint64 tailStart = qMax<qint64>(0, size - (22 + 65535));
    QByteArray tail;
    if (!ReadAt(f, tailStart, size - tailStart, &tail))
        return false;
    for (qint64 i = tail.size() - 22; i >= 0; --i) {
        const char *p = tail.constData() + i;
        if (U32(p) != 0x06054b50)
            continue;
        end->pos = tailStart + i;
        end->disk = U16(p + 4);
        end->cdDisk = U16(p + 6);
        end->total = U16(p + 10);
        end->cdSize = U32(p + 12);
        end->cdOffset = U32(p + 16);
        end->garbage = end->pos + 22 + U16(p + 20) < size;
        // A Zip64 locator right before it points at the Zip64 end record.
        if (i >= 20 && U32(p - 20) == 0x07064b50) {
            const quint32 locDisk = U32(p - 16);
            const quint64 locOffset = U64(p - 12);
            const qint64 base = locDisk < quint32(qMax<qsizetype>(bases.size(), 1))
                                    ? (bases.isEmpty() ? 0 : bases.at(locDisk)) : -1;
            QByteArray z;
            if (base >= 0 && locOffset < quint64(size)
                && ReadAt(f, base + qint64(locOffset), 56, &z) && U32(z.constData()) == 0x06064b50) {
                end->zip64Pos = base + qint64(locOffset);
                end->disk = U32(z.constData() + 16);
                end->cdDisk = U32(z.constData() + 20);
                end->total = U64(z.constData() + 32);
                end->cdSize = U64(z.constData() + 40);
                end->cdOffset = U64(z.constData() + 48);
            }
        }
        return true;
    }
    return false;
}

// Reads the Zip64 extra field of a central record for the fields that did
// not fit; notes where the offset and disk number are stored.
void ReadZip64Extra(const QByteArray &extra, qint64 extraPos, quint32 csize, quint32 usize,
                    quint32 offset, quint16 disk, ZipDirEntry *e, quint64 *off64, quint32 *disk32)
{
    qsizetype i = 0;
    while (i + 4 <= extra.size()) {
        const quint16 id = U16(extra.constData() + i);
        const quint16 len = U16(extra.constData() + i + 2);
        const qsizetype data = i + 4;
        if (data + len > extra.size())
            return;
        if (id == 0x0001) {
            qsizetype at = data;
            const qsizetype stop = data + len;
            if (usize == 0xffffffffu && at + 8 <= stop)
                e->size = qint64(qMin<quint64>(U64(extra.constData() + at), 1ull << 62));
            if (usize == 0xffffffffu) at += 8;
            if (csize == 0xffffffffu) at += 8;
            if (offset == 0xffffffffu && at + 8 <= stop) {
                *off64 = U64(extra.constData() + at);
                e->offsetField = extraPos + at;
                e->offsetIs64 = true;
                at += 8;
            }
            if (disk == 0xffff && at + 4 <= stop) {
                *disk32 = U32(extra.constData() + at);
                e->diskField = extraPos + at;
                e->diskIs32 = true;
            }
            return;
        }
        i = data + len;
    }
}

// Points the central record at `at` in `bytes` to `offset` on disk 0.
// False when the offset does not fit the record's field.
bool MoveRecord(QByteArray &bytes, qint64 at, const ZipDirEntry &e, qint64 offset)
{
    char *off = bytes.data() + at + (e.offsetField - e.recordOffset);
    char *dsk = bytes.data() + at + (e.diskField - e.recordOffset);
    if (e.offsetIs64)
        qToLittleEndian<quint64>(quint64(offset), off);
    else if (offset >= 0 && offset < 0xffffffffLL)
        qToLittleEndian<quint32>(quint32(offset), off);
    else
        return false;
    if (e.diskIs32)
        qToLittleEndian<quint32>(0, dsk);
    else
        qToLittleEndian<quint16>(0, dsk);
    return true;
}

// The end records of a one-disk directory of `count` entries, `cdSize` bytes
// long at `cdStart`; the Zip64 ones too when a field does not fit.
QByteArray EndRecords(quint64 count, qint64 cdSize, qint64 cdStart)
{
    QByteArray tail;
    if (count >= 0xffff || cdStart >= 0xffffffffLL || cdSize >= 0xffffffffLL) {
        QByteArray z(56, '\0');
        qToLittleEndian<quint32>(0x06064b50, z.data());
        qToLittleEndian<quint64>(44, z.data() + 4);
        qToLittleEndian<quint16>(45, z.data() + 12);
        qToLittleEndian<quint16>(45, z.data() + 14);
        qToLittleEndian<quint64>(count, z.data() + 24);
        qToLittleEndian<quint64>(count, z.data() + 32);
        qToLittleEndian<quint64>(quint64(cdSize), z.data() + 40);
        qToLittleEndian<quint64>(quint64(cdStart), z.data() + 48);
        QByteArray loc(20, '\0');
        qToLittleEndian<quint32>(0x07064b50, loc.data());
        qToLittleEndian<quint64>(quint64(cdStart + cdSize), loc.data() + 8);
        qToLittleEndian<quint32>(1, loc.data() + 16);
        tail += z + loc;
    }
    QByteArray eocd(22, '\0');
    qToLittleEndian<quint32>(0x06054b50, eocd.data());
    qToLittleEndian<quint16>(quint16(qMin<quint64>(count, 0xffff)), eocd.data() + 8);
    qToLittleEndian<quint16>(quint16(qMin<quint64>(count, 0xffff)), eocd.data() + 10);
    qToLittleEndian<quint32>(quint32(qMin<qint64>(cdSize, 0xffffffffLL)), eocd.data() + 12);
    qToLittleEndian<quint32>(quint32(qMin<qint64>(cdStart, 0xffffffffLL)), eocd.data() + 16);
    return tail + eocd;
}
}   // namespace

bool ZipDirEntry::isDirectory() const
{
    if (name.isEmpty() || name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        return true;
    const int host = versionMadeBy >> 8;
    if (host == 3)
        return ((externalAttributes >> 16) & 0170000) == 0040000;
    return (externalAttributes & 0x10) != 0 && (host == 0 || host == 6 || host == 11);
}

bool ZipDirEntry::isSpecial() const
{
    if ((versionMadeBy >> 8) != 3)
        return false;
    const quint32 type = (externalAttributes >> 16) & 0170000;
    // A fifo is how some zippers store data read from a pipe; it is data.
    return type != 0 && type != 0100000 && type != 0040000 && type != 0010000;
}

ZipDirectory ReadZipDirectory(QIODevice &f, const QList<qint64> &bases)
{
    ZipDirectory dir;
    EndRecord end;
    if (!FindEndRecord(f, bases, &end)) {
        dir.messages << MsgNotZip;
        return dir;
    }
    dir.opened = true;
    if (end.garbage)
        dir.messages << MsgGarbage;
    dir.lastDisk = end.disk;
    if (end.disk != 0 && bases.size() <= qsizetype(end.disk))
        return dir;   // a part of a spanned set; the caller joins it first

    const auto baseOf = [&](quint32 disk) -> qint64 {
        if (bases.isEmpty())   // one file: like libarchive, ignore disk numbers
            return 0;
        return disk < quint32(bases.size()) ? bases.at(disk) : -1;
    };
    qint64 correction = 0;
    qint64 cdStart = baseOf(end.cdDisk);
    if (cdStart < 0 || end.cdOffset > quint64(f.size()) || end.cdSize > quint64(f.size())) {
        dir.messages << MsgSeek;
        return dir;
    }
    cdStart += qint64(end.cdOffset);
    if (bases.isEmpty()) {
        // Data put in front of the archive (a self-extractor stub) moves
        // everything: the directory then ends right before the end records.
        const qint64 expected = (end.zip64Pos >= 0 ? end.zip64Pos : end.pos) - qint64(end.cdSize);
        if (expected != cdStart) {
            // A directory said to lie past its own end record is not moved
            // data but a broken end record.
            if (expected < 0 || expected < cdStart) {
                dir.messages << MsgSeek;
                return dir;
            }
            dir.messages << MsgStructure;
            correction = expected - cdStart;
            cdStart = expected;
        }
    }
    dir.cdStart = cdStart;
    dir.cdSize = qint64(end.cdSize);

    // Past the count only whole records before the end records are taken;
    // anything else there ends the directory without a word.
    const qint64 dirEnd = end.zip64Pos >= 0 ? end.zip64Pos : end.pos;
    const auto wholeRecordAt = [&](qint64 pos) {
        QByteArray h;
        if (pos + 46 > dirEnd || !ReadAt(f, pos, 46, &h) || U32(h.constData()) != 0x02014b50)
            return false;
        return pos + 46 + U16(h.constData() + 28) + U16(h.constData() + 30)
                   + U16(h.constData() + 32) <= dirEnd;
    };
    try {
        qint64 pos = cdStart;
        for (quint64 n = 0; n < end.total || wholeRecordAt(pos); ++n) {
            QByteArray h;
            if (!ReadAt(f, pos, 46, &h)) {
                dir.messages << (pos > f.size() || !f.seek(pos) ? MsgSeek : MsgHeader);
                break;
            }
            const char *p = h.constData();
            if (U32(p) != 0x02014b50) {
                dir.messages << MsgSignature;
                break;
            }
            ZipDirEntry e;
            e.recordOffset = pos;
            e.versionMadeBy = U16(p + 4);
            e.flags = U16(p + 8);
            e.method = U16(p + 10);
            const quint32 csize = U32(p + 20), usize = U32(p + 24);
            const quint16 nameLen = U16(p + 28), extraLen = U16(p + 30), commentLen = U16(p + 32);
            const quint16 disk16 = U16(p + 34);
            e.externalAttributes = U32(p + 38);
            const quint32 offset32 = U32(p + 42);
            e.offsetField = pos + 42;
            e.diskField = pos + 34;
            if (!ReadAt(f, pos + 46, nameLen, &e.rawName)) {
                dir.messages << MsgName;
                break;
            }
            QByteArray extra;
            if (!ReadAt(f, pos + 46 + nameLen, extraLen, &extra)) {
                dir.messages << MsgHeader;
                break;
            }
            if (pos + 46 + nameLen + extraLen + commentLen > f.size()) {
                dir.messages << MsgComment;
                break;
            }
            e.size = usize;
            quint64 off64 = offset32;
            quint32 disk32 = disk16;
            ReadZip64Extra(extra, pos + 46 + nameLen, csize, usize, offset32, disk16, &e,
                           &off64, &disk32);
            e.disk = disk32;
            const qint64 base = baseOf(e.disk);
            e.localOffset = base < 0 ? -1 : base + qint64(qMin<quint64>(off64, 1ull << 62)) + correction;
            e.name = DecodeZipName(e.rawName, e.flags, e.versionMadeBy);
            e.recordSize = 46 + nameLen + extraLen + commentLen;
            pos += e.recordSize;
            dir.entries.append(std::move(e));
        }
        dir.complete = quint64(dir.entries.size()) >= end.total;
    } catch (const std::bad_alloc &) {
        dir.messages << MsgMemory;
    }
    return dir;
}

QString JoinSpannedSet(const QString &zipPath, quint32 lastDisk, const QString &folder,
                       QString *error)
{
    const QFileInfo info(zipPath);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    const bool upper = info.suffix() == info.suffix().toUpper();
    QStringList parts;
    for (quint32 i = 1; i <= lastDisk; ++i) {
        const QString ext = QStringLiteral(".z%1").arg(i, 2, 10, QLatin1Char('0'));
        QString part = stem + (upper ? ext.toUpper() : ext);
        if (!QFileInfo::exists(part))
            part = stem + (upper ? ext : ext.toUpper());
        if (!QFileInfo::exists(part)) {
            *error = ReportText(Report::ZipPartMissing)
                         .arg(QFileInfo(stem + ext).fileName());
            return {};
        }
        parts << part;
    }
    parts << zipPath;

    QTemporaryFile out(folder + QStringLiteral("/.joined-XXXXXX.zip"));
    out.setAutoRemove(false);
    if (!out.open()) {
        *error = MsgSeek;
        return {};
    }
    const auto failJoin = [&](const QString &why) {
        out.remove();
        *error = why;
        return QString();
    };
    QList<qint64> bases;
    for (const QString &part : parts) {
        QFile in(part);
        if (!in.open(QIODevice::ReadOnly))
            return failJoin(FailureText::ZipInputMissing);
        bases << out.pos();
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty() || out.write(chunk) != chunk.size())
                return failJoin(MsgSeek);
        }
    }
    out.flush();
    const ZipDirectory dir = ReadZipDirectory(out, bases);
    if (!dir.opened || dir.entries.isEmpty())
        return failJoin(dir.messages.value(0, MsgNotZip));

    // A copy of the directory with every entry moved to disk 0 and its
    // offset counted from the start of the joined file, then a new end record.
    const ZipDirEntry &last = dir.entries.last();
    QByteArray cd;
    if (!ReadAt(out, dir.cdStart, last.recordOffset + last.recordSize - dir.cdStart, &cd))
        return failJoin(MsgHeader);
    for (const ZipDirEntry &e : dir.entries)
        if (!MoveRecord(cd, e.recordOffset - dir.cdStart, e, e.localOffset))
            return failJoin(MsgStructure);
    const qint64 newCdStart = out.size();
    const QByteArray tail = cd + EndRecords(quint64(dir.entries.size()), cd.size(), newCdStart);
    if (!out.seek(newCdStart) || out.write(tail) != tail.size() || !out.flush())
        return failJoin(MsgSeek);
    return out.fileName();
}

bool ReadLocalHeaderName(QFile &f, const ZipDirEntry &e, QByteArray *name)
{
    QByteArray h;
    return ReadAt(f, e.localOffset, 30, &h) && U32(h.constData()) == 0x04034b50
           && ReadAt(f, e.localOffset + 30, U16(h.constData() + 26), name);
}

QByteArray SingleEntryDirectory(QFile &f, const ZipDirEntry &e, qint64 dataSize)
{
    QByteArray record;
    if (!ReadAt(f, e.recordOffset, e.recordSize, &record) || !MoveRecord(record, 0, e, 0))
        return {};
    return record + EndRecords(1, record.size(), dataSize);
}
