#include "core/archives/zlibmultiple.h"

#include "core/archives/failuretexts.h"
#include "core/archives/ownnames.h"
#include "core/archives/safeoutput.h"
#include "core/archives/storednames.h"
#include "core/base/reporttexts.h"
#include "core/base/vumo_error.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

namespace {


QByteArray ReadExact(QIODevice &stream, qint64 count)
{
    QByteArray bytes = stream.read(count);
    if (bytes.size() != count)
        throw VumoError(FailureText::StreamReadError);
    return bytes;
}

quint8 ReadByte(QIODevice &stream)
{
    return quint8(ReadExact(stream, 1).at(0));
}

qint32 ReadInt32(QIODevice &stream)
{
    return qFromLittleEndian<qint32>(ReadExact(stream, 4).constData());
}

// Ends the inflate state however the record ends.
struct Inflater {
    z_stream zs{};
    bool live = false;
    ~Inflater()
    {
        if (live)
            inflateEnd(&zs);
    }
};

} // namespace

QString TJvZlibMultiple::ZlibErrorText(int code)
{
    switch (code) {
    case Z_ERRNO:
        return ReportText(Report::ZlibErrno);
    case Z_STREAM_ERROR:
        return ReportText(Report::ZlibStreamError);
    case Z_DATA_ERROR:
    case Z_NEED_DICT: // a preset dictionary cannot come with this format
        return ReportText(Report::ZlibDataError);
    case Z_MEM_ERROR:
        return ReportText(Report::ZlibMemoryError);
    case Z_BUF_ERROR:
        return ReportText(Report::ZlibBufferError);
    case Z_VERSION_ERROR:
        return ReportText(Report::ZlibVersionError);
    default:
        return ReportText(Report::ZlibError);
    }
}

void TJvZlibMultiple::UnpackFile(const QString &path, const QString &destination, bool overwrite,
                                 bool relativePaths)
{
    QFile file(path);
    // Only regular files: opening a fifo for reading would block the window.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw VumoError(ReportText(Report::CannotOpenFile).arg(path));
    UnpackStream(file, destination, overwrite, relativePaths);
    file.close();
    if (OnCompletedAction)
        OnCompletedAction(*this);
}

namespace {

// One record's header; the stream stands at its data afterwards.
struct RecordHeader {
    QByteArray path;
    QByteArray name;
    qint32 unpackedSize = 0;
    qint32 compressedSize = 0;
    qint64 nextRecord = 0;
};

RecordHeader ReadHeader(QIODevice &stream, qint64 size)
{
    RecordHeader h;
    h.path = ReadExact(stream, ReadByte(stream));
    h.name = ReadExact(stream, ReadByte(stream));
    h.unpackedSize = ReadInt32(stream);
    h.compressedSize = ReadInt32(stream);
    // The whole record must be there before anything is created for it; a
    // size of 0 or less cannot hold a zlib stream and marks a damaged file.
    const qint64 dataStart = stream.pos();
    if (h.compressedSize <= 0 || h.compressedSize > size - dataStart)
        throw VumoError(FailureText::StreamReadError);
    h.nextRecord = dataStart + h.compressedSize;
    return h;
}

// Where a record goes below `dest` (ending in '/'); false when it would lead
// outside it, or past what the system can name there.
struct RecordTarget {
    QStringList pathParts;
    QStringList nameParts;
    QStringList relative;
};

bool TargetOf(const RecordHeader &h, const QString &dest, bool relativePaths, RecordTarget *t)
{
    const bool named = SplitRelativeName(DecodeWindows1252(h.path), &t->pathParts)
                       && SplitRelativeName(DecodeWindows1252(h.name), &t->nameParts);
    t->relative = relativePaths ? t->pathParts + t->nameParts : t->nameParts;
    return named && FitsBelow(dest, t->pathParts) && FitsBelow(dest, t->relative);
}

QString WithSlash(const QString &destination)
{
    QString dest = destination;
    if (!dest.isEmpty() && !dest.endsWith(QLatin1Char('/')))
        dest += QLatin1Char('/');
    return dest;
}

} // namespace

QStringList TJvZlibMultiple::ListFile(const QString &path, const QString &destination,
                                      bool relativePaths, bool *complete, qint64 *unpackedTotal)
{
    *complete = false;
    if (unpackedTotal)
        *unpackedTotal = 0;
    QStringList targets;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return targets;
    const QString dest = WithSlash(destination);
    const qint64 size = file.size();
    try {
        while (file.pos() < size) {
            const RecordHeader h = ReadHeader(file, size);
            RecordTarget t;
            // A record without a name fails when its file is made.
            const bool writes = TargetOf(h, dest, relativePaths, &t) && !t.nameParts.isEmpty();
            targets << (writes ? t.relative.join(QLatin1Char('/')) : QString());
            // Each record is at least 11 bytes long, so 2^31 of them cannot
            // come near overflowing the sum.
            if (unpackedTotal && writes)
                *unpackedTotal += qMax<qint32>(h.unpackedSize, 0);
            if (!file.seek(h.nextRecord))
                return targets;
        }
    } catch (const VumoError &) {
        return targets;
    }
    *complete = true;
    return targets;
}

void TJvZlibMultiple::UnpackStream(QIODevice &stream, const QString &destination, bool overwrite,
                                   bool relativePaths)
{
    const QString dest = WithSlash(destination);
    const qint64 size = stream.size();
    for (int record = 0; stream.pos() < size; ++record) {
        const RecordHeader h = ReadHeader(stream, size);
        const qint32 unpackedSize = h.unpackedSize;
        const qint32 compressedSize = h.compressedSize;
        const qint64 nextRecord = h.nextRecord;

        RecordTarget target;
        if (!TargetOf(h, dest, relativePaths, &target) || (TakeRecord && !TakeRecord(record))) {
            // Would lead outside the destination, or past what the system
            // can name there, or not asked for: skipped, nothing created.
            if (!stream.seek(nextRecord))
                throw VumoError(FailureText::StreamReadError);
            continue;
        }
        const QStringList &pathParts = target.pathParts;
        const QStringList &relative = target.relative;
        MakeFolders(dest, pathParts); // a failure shows when the file is created
        QString outputName = dest;
        if (relativePaths && !pathParts.isEmpty())
            outputName += pathParts.join(QLatin1Char('/')) + QLatin1Char('/');
        outputName += target.nameParts.join(QLatin1Char('/'));

        if (!overwrite && EntryExists(dest, relative)) {
            if (!stream.seek(nextRecord))
                throw VumoError(FailureText::StreamReadError);
            continue;
        }
        bool writeFile = true;
        if (OnDecompressingFile)
            OnDecompressingFile(*this, outputName, writeFile);
        OutputFile out;
        if (writeFile && !out.open(dest, relative))
            throw VumoError(ReportText(Report::CannotCreateFile).arg(outputName));

        Inflater inf;
        const int init = inflateInit(&inf.zs);
        if (init != Z_OK)
            throw VumoError(ZlibErrorText(init));
        inf.live = true;
        char in[16384];
        char chunk[1024];
        qint64 inputLeft = compressedSize;
        qint64 decoded = 0;
        bool streamEnded = false;
        for (;;) {
            inf.zs.next_out = reinterpret_cast<Bytef *>(chunk);
            inf.zs.avail_out = sizeof(chunk);
            while (inf.zs.avail_out > 0 && !streamEnded) {
                if (inf.zs.avail_in == 0) {
                    if (inputLeft == 0)
                        break; // the data is used up: decoding simply ends
                    const qint64 n = qMin<qint64>(inputLeft, sizeof(in));
                    if (stream.read(in, n) != n)
                        throw VumoError(FailureText::StreamReadError);
                    inputLeft -= n;
                    inf.zs.next_in = reinterpret_cast<Bytef *>(in);
                    inf.zs.avail_in = uInt(n);
                }
                const int rc = inflate(&inf.zs, Z_NO_FLUSH);
                if (rc == Z_STREAM_END)
                    streamEnded = true;
                else if (rc == Z_BUF_ERROR && inf.zs.avail_in == 0)
                    continue;
                else if (rc != Z_OK)
                    throw VumoError(ZlibErrorText(rc));
            }
            const qint64 produced = qint64(sizeof(chunk)) - inf.zs.avail_out;
            decoded += produced;
            if (out.isOpen()) {
                if (!out.write(chunk, produced))
                    throw WriteRefused(dest, out.error());
                if (OnProgress)
                    OnProgress(*this, out.size(), unpackedSize);
            }
            if (produced == 0)
                break;
        }
        // Bytes after the end of the zlib stream belong to no one.
        if (!stream.seek(nextRecord))
            throw VumoError(FailureText::StreamReadError);
        out.close();
        if (OnDecompressedFile)
            OnDecompressedFile(*this, outputName, decoded);
    }
}
