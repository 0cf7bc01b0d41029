/*
 * Opens a ZLB archive, checks it as a whole, loads its entry list into memory and writes its
 * entries out as files. Open must succeed first: it compares a CRC-32 of everything before the
 * trailer with the trailer's own, then reads the list the trailer points to, raw or inflated. It
 * closes its file handle when done, so ExtractAll opens the stored path again and works from the
 * list in memory. Extraction and TargetPaths share one function for placing an entry, so both
 * judge names alike. Failures are thrown as VumoError.
 */
#include "core/archives/zlbarchive.h"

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

const QString kListError = ReportText(Report::ZlbListError);
// Size of the input and output buffers, and so also the step at which progress is reported.
constexpr qint64 kChunk = 4096;

// Ends the inflate state however the step ends.
struct Inflater {
    // Zeroed before inflateInit, which reads these fields: null allocators select zlib's own, and
    // avail_in 0 makes InflateExactly read from the file first.
    z_stream zs{};
    bool live = false;
    Inflater() { live = inflateInit(&zs) == Z_OK; }
    ~Inflater()
    {
        if (live)
            inflateEnd(&zs);
    }
};

// Fills `out` with exactly `want` inflated bytes, reading input from `file`
// through `in` as needed. False when the stream fails or ends short.
bool InflateExactly(Inflater &inf, QFile &file, char *in, qint64 inSize, char *out, qint64 want)
{
    // Unused input stays in `inf` between calls and points into `in`, so one stream must be given
    // the same buffer on each call.
    inf.zs.next_out = reinterpret_cast<Bytef *>(out);
    inf.zs.avail_out = uInt(want);
    while (inf.zs.avail_out > 0) {
        if (inf.zs.avail_in == 0) {
            const qint64 n = file.read(in, inSize);
            if (n <= 0)
                return false;
            inf.zs.next_in = reinterpret_cast<Bytef *>(in);
            inf.zs.avail_in = uInt(n);
        }
        const int rc = inflate(&inf.zs, Z_NO_FLUSH);
        // The end of the stream is a success only if it falls exactly on the last wanted byte: 100
        // wanted and 60 produced gives false.
        if (rc == Z_STREAM_END)
            return inf.zs.avail_out == 0;
        // Z_BUF_ERROR with no input left only means zlib needs more, so the loop goes round and
        // reads again.
        if (rc != Z_OK && !(rc == Z_BUF_ERROR && inf.zs.avail_in == 0))
            return false;
    }
    return true;
}

QByteArray LengthPrefixed(const char *field)
{
    // Through a signed char a length of 200 would come out as -56. As a byte it is at most 255, so
    // the name stays within its 256-byte field.
    const auto length = static_cast<unsigned char>(field[0]);
    return QByteArray(field + 1, length);
}

// "folder + '/' + name" adds the one separator.
QString WithoutSlash(const QString &destination)
{
    QString dest = destination;
    // The size test keeps the root: "/out//" becomes "/out", but "/" stays "/".
    while (dest.size() > 1 && dest.endsWith(QLatin1Char('/')))
        dest.chop(1);
    return dest;
}

// `r` must point to RecordSize readable bytes. Numbers are little-endian, and the bytes at 516 to
// 519 and after 528 are not used.
TZLBEntry ParseRecord(const char *r)
{
    TZLBEntry e;
    e.entryName = LengthPrefixed(r);
    e.entryFolder = LengthPrefixed(r + 256);
    e.unpackedSize = qFromLittleEndian<qint32>(r + 512);
    e.dataOffset = qFromLittleEndian<quint32>(r + 520);
    e.dataCrc = qFromLittleEndian<quint32>(r + 524);
    e.storedFlag = quint8(r[528]);
    return e;
}

} // namespace

TZLBArchive::~TZLBArchive()
{
    // Close() is not called here because it runs OnProgress, and an exception leaving a destructor
    // ends the program.
    m_entries.clear();
    m_path.clear();
}

int TZLBArchive::Percentage(qint64 done, qint64 total)
{
    if (total <= 0)
        return 0;
    const qint64 scaled = done * 100;
    qint64 q = scaled / total;
    const qint64 twice = (scaled % total) * 2;
    // Twice the remainder is compared with the total to stay in whole numbers. 1 of 200 is 0.5 and
    // gives 0; 3 of 200 is 1.5 and gives 2.
    if (twice > total || (twice == total && (q & 1)))
        ++q;
    return int(q);
}

void TZLBArchive::progress(const QString &msg, int percentage)
{
    if (OnProgress)
        OnProgress(msg, percentage);
}

void TZLBArchive::Close()
{
    m_entries.clear();
    m_trailer = TZLBTrailer();
    m_path.clear();
    m_open = false;
    progress(QString(), 0);
}

int TZLBArchive::EntryCount() const
{
    if (!m_open)
        throw VumoError(ReportText(Report::ZlbNotOpen));
    return int(m_entries.size());
}

TZLBEntry TZLBArchive::GetEntry(int index) const
{
    // A negative index is refused before EntryCount() runs, so it gives the out-of-bounds text
    // even when no archive is open.
    if (index < 0 || index >= EntryCount())
        throw VumoError(ReportText(Report::ZlbIndexOutOfBounds));
    return m_entries.at(index);
}

bool TZLBArchive::Open(const QString &path)
{
    // Comes before every check, so a failed Open also leaves the earlier archive closed.
    Close();
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw VumoError(ReportText(Report::ZlbNotFound));
    QFile file(path);
    // Only regular files: opening a fifo for reading would block the window.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw VumoError(ReportText(Report::ZlbCannotOpen).arg(path));

    const qint64 size = file.size();
    bool intact = size >= TrailerSize;
    char trailer[TrailerSize] = {};
    if (intact) {
        uLong crc = crc32(0L, Z_NULL, 0);
        char block[10240];
        // Stops just before the trailer, which leaves the file positioned for the trailer read
        // that follows.
        for (qint64 left = size - TrailerSize; left > 0 && intact;) {
            const qint64 n = file.read(block, qMin<qint64>(left, sizeof(block)));
            if (n <= 0)
                intact = false;
            else
                crc = crc32(crc, reinterpret_cast<const Bytef *>(block), uInt(n));
            left -= n;
        }
        intact = intact && file.read(trailer, TrailerSize) == TrailerSize
                 && quint32(crc) == qFromLittleEndian<quint32>(trailer);
    }
    if (!intact)
        throw VumoError(ReportText(Report::ZlbCorrupted));
    m_trailer.archiveCrc = qFromLittleEndian<quint32>(trailer);
    m_trailer.entryCount = qFromLittleEndian<qint32>(trailer + 4);
    m_trailer.listOffset = qFromLittleEndian<quint32>(trailer + 16);
    m_trailer.listPacked = quint8(trailer[20]);

    m_path = path;
    try {
        readEntryList(file, size);
    } catch (const VumoError &) {
        Close();
        throw VumoError(kListError);
    }
    // Set only once the whole list is read, and before the event, so that its handler can already
    // call EntryCount and GetEntry.
    m_open = true;
    if (OnArchiveOpened)
        OnArchiveOpened(*this);
    file.close();
    progress(m_path, 0);
    return true;
}

void TZLBArchive::readEntryList(QFile &file, qint64 fileSize)
{
    const qint32 count = m_trailer.entryCount;
    // The count comes from the file, so it is bounded before memory is reserved for it.
    if (count < 0 || count > MaxEntries || qint64(m_trailer.listOffset) > fileSize
        || !file.seek(m_trailer.listOffset))
        throw VumoError(kListError);
    m_entries.reserve(count);
    char record[RecordSize];
    if (m_trailer.listPacked == 0) {
        for (qint32 i = 0; i < count; ++i) {
            if (file.read(record, RecordSize) != RecordSize)
                throw VumoError(kListError);
            m_entries.append(ParseRecord(record));
        }
        return;
    }
    const qint64 total = qint64(count) * RecordSize;
    if (total == 0)
        return;
    Inflater inf;
    if (!inf.live)
        throw VumoError(kListError);
    char in[kChunk];
    QByteArray pending; // inflated bytes not yet making up a whole record
    char chunk[kChunk];
    for (qint64 done = 0; done < total;) {
        const qint64 n = qMin(kChunk, total - done);
        if (!InflateExactly(inf, file, in, sizeof(in), chunk, n))
            throw VumoError(kListError);
        done += n;
        progress(QStringLiteral("Extracting archive registry"), Percentage(done, total));
        pending.append(chunk, n);
        qsizetype used = 0;
        // Records do not line up with chunks: the first 4096 bytes hold 7 records of 532 (3724
        // bytes), and the other 372 wait in `pending` for the next chunk.
        for (; pending.size() - used >= RecordSize; used += RecordSize)
            m_entries.append(ParseRecord(pending.constData() + used));
        pending.remove(0, used);
    }
}

void TZLBArchive::ExtractAll(const QString &destination)
{
    if (!m_open)
        throw VumoError(ReportText(Report::ZlbNotOpen));
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly))
        throw VumoError(ReportText(Report::ZlbCannotOpen).arg(m_path));
    // The closing report is made however the extraction ends; not from a
    // destructor, as a handler may throw.
    const auto closing = [&] {
        file.close();
        progress(m_path, 0);
    };
    try {
        extractEntries(file, destination);
    } catch (...) {
        closing();
        throw;
    }
    closing();
}

void TZLBArchive::extractEntries(QFile &file, const QString &destination)
{
    const QString dest = WithoutSlash(destination);
    const qint64 size = file.size();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (!TakeEntry || TakeEntry(i))
            extractEntry(file, size, i, dest);
    }
}

QStringList TZLBArchive::TargetPaths(const QString &destination) const
{
    const QString dest = WithoutSlash(destination);
    QStringList targets;
    for (const TZLBEntry &e : m_entries) {
        QStringList folderParts, nameParts;
        const bool ok = targetOf(e, dest, &folderParts, &nameParts) && !nameParts.isEmpty();
        // An entry that cannot be written still adds an empty string, so position i in the result
        // always belongs to entry i.
        targets << (ok ? (folderParts + nameParts).join(QLatin1Char('/')) : QString());
    }
    return targets;
}

bool TZLBArchive::targetOf(const TZLBEntry &e, const QString &destination,
                           QStringList *folderParts, QStringList *nameParts) const
{
    // Without ExtractWithPath the stored folder is not even examined and `folderParts` is left as
    // passed, so callers hand in empty lists. After false the lists may be partly filled.
    return (!ExtractWithPath || SplitRelativeName(DecodeWindows1252(e.entryFolder), folderParts))
           && SplitRelativeName(DecodeWindows1252(e.entryName), nameParts)
           && FitsBelow(destination, *folderParts + *nameParts);
}

void TZLBArchive::extractEntry(QFile &file, qint64 fileSize, int index, const QString &destination)
{
    const TZLBEntry &e = m_entries.at(index);
    const QString name = DecodeWindows1252(e.entryName);
    QStringList folderParts, nameParts;
    if (!targetOf(e, destination, &folderParts, &nameParts))
        return; // outside the destination or too long there: skipped, nothing created
    if (!MakeFolders(destination, folderParts))
        throw VumoError(ReportText(Report::ZlbNoDestination));
    const QStringList targetParts = folderParts + nameParts;
    QString target = JoinPath(destination, folderParts);
    target += QLatin1Char('/') + nameParts.join(QLatin1Char('/'));

    if (OnReplaceFile && EntryExists(destination, targetParts)) {
        // Starts as false, so a handler that leaves it alone keeps the existing file.
        bool replace = false;
        OnReplaceFile(target, replace);
        if (!replace)
            return;
    }
    OutputFile out;
    if (!out.open(destination, targetParts))
        throw VumoError(ReportText(Report::CannotCreateFile).arg(target));

    const VumoError corrupt(ReportText(Report::ZlbEntryCorrupt).arg(index));
    // An offset equal to the file size passes, since an empty entry may lie at the very end.
    if (qint64(e.dataOffset) > fileSize || !file.seek(e.dataOffset))
        throw corrupt;
    const QString msg = ReportText(Report::Extracting).arg(name);
    const qint64 total = e.unpackedSize;
    uLong crc = crc32(0L, Z_NULL, 0);
    char chunk[kChunk];
    char in[kChunk];
    Inflater inf;
    // Raw and empty entries never use the inflate state, so its failure matters only to packed
    // data.
    if (!e.storedFlag && !inf.live && total > 0)
        throw corrupt;
    for (qint64 done = 0; done < total;) {
        // 10000 bytes go in steps of 4096, 4096 and 1808, reported as 41, 82 and 100 percent.
        const qint64 want = qMin(kChunk, total - done);
        qint64 got = want;
        if (e.storedFlag) {
            got = file.read(chunk, want);
            if (got < 0)
                throw corrupt;
            if (got == 0)
                break; // a raw entry cut by the end of the file is just shorter
        } else if (!InflateExactly(inf, file, in, sizeof(in), chunk, want)) {
            throw corrupt;
        }
        done += got;
        progress(msg, Percentage(done, total));
        if (!out.write(chunk, got))
            throw WriteRefused(destination, out.error());
        crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk), uInt(got));
    }
    // The sum covers the bytes actually written, so a raw entry cut short is noticed only here,
    // and only with CheckCRC on. With no data the sum is 0.
    if (CheckCRC && quint32(crc) != e.dataCrc)
        throw corrupt;
    out.close();
    if (OnFileExtracted)
        OnFileExtracted(JoinPath(destination, nameParts));
}
