#include "core/archives/cabheaders.h"

#include <QIODevice>

namespace {

constexpr int HeaderSize = 36;       // CFHEADER up to its optional fields
constexpr int FileRecordSize = 16;   // CFFILE before its name
constexpr int MaxName = 256;         // including the terminating NUL
constexpr quint16 PrevCabinet = 0x0001, NextCabinet = 0x0002;
// iFolder values of a file continued from or into another cabinet.
constexpr quint16 FirstContinued = 0xfffd;

quint16 Le16(const QByteArray &b, qsizetype at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

quint32 Le32(const QByteArray &b, qsizetype at)
{
    return Le16(b, at) | quint32(Le16(b, at + 2)) << 16;
}

// The NUL-terminated name at `at` of `b`, or "" when none ends in time.
QByteArray NameAt(const QByteArray &b, qsizetype at)
{
    const qsizetype end = b.indexOf('\0', at);
    if (end < 0 || end - at >= MaxName)
        return {};
    return b.mid(at, end - at);
}

} // namespace

QList<QByteArray> ReadCabFileNames(QIODevice &file, qint64 *totalSize)
{
    if (!file.seek(0))
        return {};
    const QByteArray head = file.read(HeaderSize);
    if (head.size() < HeaderSize || !head.startsWith("MSCF"))
        return {};
    const quint32 cabinetSize = Le32(head, 8);
    const quint32 filesAt = Le32(head, 16);
    const quint16 count = Le16(head, 28);
    const quint16 flags = Le16(head, 30);
    if (flags & (PrevCabinet | NextCabinet))
        return {};
    // The records lie between the header and the data; a record holding a
    // name of at most MaxName bytes, so no more than this is ever read.
    const qint64 span = qint64(count) * (FileRecordSize + MaxName);
    if (filesAt < quint32(HeaderSize) || filesAt >= cabinetSize || !file.seek(filesAt))
        return {};
    const QByteArray records = file.read(qMin<qint64>(span, qint64(cabinetSize) - filesAt));
    QList<QByteArray> names;
    names.reserve(count);
    qsizetype at = 0;
    qint64 total = 0;   // at most 65,535 sizes of 32 bits: no overflow
    for (int i = 0; i < count; ++i) {
        if (records.size() - at < FileRecordSize)
            return {};
        if (Le16(records, at + 8) >= FirstContinued)
            return {};
        QByteArray name = NameAt(records, at + FileRecordSize);
        if (name.isEmpty())
            return {};
        total += Le32(records, at);   // cbFile
        at += FileRecordSize + name.size() + 1;
        name.replace('\\', '/');
        names.append(name);
    }
    if (totalSize)
        *totalSize = total;
    return names;
}
