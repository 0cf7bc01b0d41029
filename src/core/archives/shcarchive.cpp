/*
 * Walks an archive of records, each a stored name, a DOS time and a stream of blocks, and writes
 * the chosen files below a destination folder. RestoreAll reads the header and hands over to
 * restoreRecords; restoreRecord settles the target, and restoreFile and readBlockStream write or
 * skip the blocks. A NEXT:DISK record makes changeVolume open the next volume, which goes on with
 * the last file, kept in m_current. ListRecords finds targets and offsets without inflating a
 * block, and RestoreRecord starts at one such offset. Errors end a restore as exceptions or
 * through stop(), which clears m_continue.
 */
#include "core/archives/shcarchive.h"

#include "core/archives/dostime.h"
#include "core/archives/failuretexts.h"
#include "core/archives/ownnames.h"
#include "core/archives/safeoutput.h"
#include "core/archives/storednames.h"
#include "core/base/reporttexts.h"
#include "core/base/vumo_error.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <unistd.h>
#include <zlib.h>

namespace {

const QString kNextDisk = QStringLiteral("NEXT:DISK");
const QString kFileList = QStringLiteral("FILE:LIST");

// The path with the extension of its file name replaced by `ext`.
QString ReplaceExtension(const QString &path, const QString &ext)
{
    // A dot before the last slash belongs to a folder: with ".002", "/b/set.001" gives
    // "/b/set.002" and "/b.1/set" gives "/b.1/set.002".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + ext;
}

// The part of a stored name after its last separator or drive colon.
QString FileNamePart(const QString &storedName)
{
    // The last separator of the three kinds wins; without one, cut stays -1 and the whole name is
    // returned. In "C:\Books\a.txt" it is at 8, which leaves "a.txt".
    qsizetype cut = -1;
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
        cut = qMax(cut, storedName.lastIndexOf(c));
    return storedName.mid(cut + 1);
}

// Links are resolved, so two paths to one file are equal in m_visited. A file that is not there
// has no canonical path and goes by its absolute one.
QString CanonicalOrAbsolute(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QString TSHCArchive::ErrorText(int code)
{
    switch (code) {
    case errCannotReadFile:
        return ReportText(Report::ShcCannotReadFile);
    case errOverwriteFailed:
        return ReportText(Report::ShcOverwriteFailed);
    case errCannotReadArchive:
        return ReportText(Report::ShcCannotReadArchive);
    case errCannotWriteArchive:
        return ReportText(Report::ShcCannotWriteArchive);
    case errInvalidArchiveType:
        return ReportText(Report::ShcInvalidType);
    case errCompression:
        return ReportText(Report::ShcCompression);
    case errTempFile:
        return ReportText(Report::ShcTempFile);
    default:
        return QString();
    }
}

// Both buffers hold BlockArea bytes and serve the blocks in turn: m_in takes the bytes from the
// volume, m_out what they inflate to.
TSHCArchive::TSHCArchive()
    : m_in(new char[BlockArea]), m_out(new char[BlockArea])
{
}

TSHCArchive::~TSHCArchive() = default;

qint32 TSHCArchive::readInt32()
{
    char b[4];
    if (m_volume->read(b, 4) != 4)
        throw VumoError(FailureText::StreamReadError);
    return qFromLittleEndian<qint32>(b);
}

QByteArray TSHCArchive::readBytes(qint64 count)
{
    // Checked against what is left, so a forged length allocates nothing.
    if (count < 0 || count > m_volume->size() - m_volume->pos())
        throw VumoError(FailureText::StreamReadError);
    QByteArray bytes = m_volume->read(count);
    if (bytes.size() != count)
        throw VumoError(FailureText::StreamReadError);
    return bytes;
}

// A file can be sought beyond its end, so the new position is compared with the size first.
// `count` must not be negative; the callers see to that.
void TSHCArchive::skipBytes(qint64 count)
{
    const qint64 to = m_volume->pos() + count;
    if (to > m_volume->size() || !m_volume->seek(to))
        throw VumoError(FailureText::StreamReadError);
}

// Ends the restore without an exception: the loops over blocks and records test m_continue, and
// RestoreAll reports m_error after them.
void TSHCArchive::stop(int code)
{
    m_error = code;
    m_continue = false;
}

bool TSHCArchive::openVolume(const QString &path)
{
    m_volume = std::make_unique<QFile>(path);
    if (!QFileInfo(path).isFile() || !m_volume->open(QIODevice::ReadOnly))
        return false;
    m_visited.insert(CanonicalOrAbsolute(path));
    return true;
}

bool TSHCArchive::visited(const QString &path) const
{
    return m_visited.contains(CanonicalOrAbsolute(path));
}

// Marks a restore as running for as long as it lives; the volume goes with it.
struct TSHCArchive::Running {
    TSHCArchive &self;
    explicit Running(TSHCArchive &s) : self(s) { self.m_busy = true; }
    // Runs when an exception leaves the restore too, so the object does not stay busy.
    ~Running()
    {
        self.m_busy = false;
        self.m_volume.reset();
        self.m_visited.clear();
    }
};

void TSHCArchive::begin(const QString &destination)
{
    m_destination = destination;
    m_error = errNone;
    m_restored = 0;
    m_storedNames.clear();
    m_done = 0;
    m_continue = true;
    m_current = Target();
    m_visited.clear();
}

bool TSHCArchive::RestoreAll(const QString &archivePath, const QString &destination)
{
    if (m_busy)
        return false; // one restore at a time, also from inside its own pump
    // The busy test has to come first: begin() wipes state that a restore under way still uses.
    begin(destination);
    if (!QFileInfo(archivePath).isFile())
        return false;

    const Running running(*this);
    m_archivePath = archivePath;
    const VumoError cannotRead(ErrorText(errCannotReadArchive));
    if (!openVolume(archivePath))
        throw cannotRead;
    try {
        const qint32 titleLength = readInt32();
        if (titleLength < 0)
            throw cannotRead;
        skipBytes(titleLength); // the title is not used when restoring
        m_totalSize = readInt32();
        // Read only to get past it to the first record.
        readInt32();
    } catch (const VumoError &) {
        throw cannotRead;
    }

    restoreRecords();
    m_volume.reset();

    // Settled before the closing handlers run. m_busy is still set while they do, so a restore
    // started from one of them returns false.
    const bool result = m_error == errNone && m_continue;
    if (OnProgress) {
        bool ignored = true;
        OnProgress(*this, QString(), 100, ignored);
    }
    if (m_error != errNone) {
        if (OnError)
            OnError(*this, m_error, ErrorText(m_error));
        else if (ShowError)
            ShowError(ErrorText(m_error));
    }
    return result;
}

void TSHCArchive::restoreRecords()
{
    // Lives across records, because a volume change needs the choice made for the file before it.
    bool restore = true;
    qint32 nameLength = 0;
    int record = 0;
    do {
        nameLength = restoreRecord(restore, record);
    } while (nameLength != 0 && m_continue);
}

qint32 TSHCArchive::restoreRecord(bool &restore, int &record)
{
    const qint32 nameLength = readInt32();
    // Zero ends the records. After a negative length nothing more is read here, and restoreRecords
    // takes the next four bytes as a new length.
    if (nameLength <= 0)
        return nameLength;
    // No path is longer than Windows' 32767 characters; a longer name
    // marks a damaged record and is never read into memory.
    if (nameLength > MaxStoredName)
        throw VumoError(FailureText::StreamReadError);
    const QString storedName = DecodeWindows1252(readBytes(nameLength));
    if (storedName.startsWith(kNextDisk)) {
        changeVolume(storedName, restore);
        return nameLength;
    }
    const qint32 fileAge = readInt32();
    bool inside = false;
    QStringList parts = targetParts(storedName, &inside);
    const bool exists = inside && EntryExists(m_destination, parts);
    // A name outside the destination counts as not existing and may get `true` here; the test of
    // `inside` further down takes that back.
    switch (RestoreMode) {
    case rmAll:
        restore = true;
        break;
    case rmNoOverwrite:
        restore = !exists;
        break;
    case rmNewer:
        restore = !exists || older(parts, fileAge);
        break;
    case rmExisting:
        restore = exists;
        break;
    case rmExistingNewer:
        restore = exists && older(parts, fileAge);
        break;
    }
    QString path = JoinPath(m_destination, parts);
    if (storedName != kFileList)
        m_storedNames << storedName;
    // The file list is not written and OnRestoreFile does not see it, but it takes a record number
    // and its blocks are read past.
    if (storedName == kFileList) {
        restore = false;
    } else if (OnRestoreFile) {
        const QString before = path;
        OnRestoreFile(*this, path, fileAge, restore);
        if (path != before) {
            // A handler may rename the target, but only within the destination.
            QString dest = m_destination;
            if (!dest.isEmpty() && !dest.endsWith(QLatin1Char('/')))
                dest += QLatin1Char('/');
            inside = path.startsWith(dest) && SplitRelativeName(path.mid(dest.size()), &parts)
                     && FitsBelow(m_destination, parts);
        }
    }
    if (!inside)
        restore = false; // would lead outside the destination: passed over
    // Numbers start at 0 and include the file list but not volume changes, so they match the
    // positions in ListRecords' lists. A record turned down here still has its blocks read past.
    if (TakeRecord && !TakeRecord(record))
        restore = false;
    ++record;
    // The last part is the file itself: for a/b/c.txt the folders a and a/b are made. When that
    // fails, the file is passed over.
    if (restore && !parts.isEmpty())
        restore = MakeFolders(m_destination, parts.mid(0, parts.size() - 1));
    // Set for skipped files as well, since changeVolume looks here for the file whose stream goes
    // on in the next volume.
    m_current = Target{parts, path, fileAge, true};
    restoreFile(restore);
    return nameLength;
}

namespace {
// The little-endian 32-bit value at `pos` of the open file `fd` of `size`
// bytes; false past its end or when it cannot be read.
bool ReadInt32At(int fd, qint64 pos, qint64 size, qint32 *value)
{
    char b[4];
    // The last place for a whole value is size - 4: in a file of 100 bytes, 96 can be read and 97
    // cannot.
    if (pos < 0 || pos > size - 4)
        return false;
    ssize_t n;
    do
        n = ::pread(fd, b, sizeof b, off_t(pos));
    while (n < 0 && errno == EINTR);
    if (n != sizeof b)
        return false;
    *value = qFromLittleEndian<qint32>(b);
    return true;
}
} // namespace

// Follows the records as restoreRecord does, reading names and lengths but no block contents. Each
// record adds one target and one offset, the target empty where nothing would be written. The
// early returns leave `complete` false and keep the records found so far.
TSHCArchive::Listing TSHCArchive::ListRecords(const QString &archivePath,
                                              const QString &destination)
{
    Listing listing;
    if (m_busy || !QFileInfo(archivePath).isFile())
        return listing;
    // targetParts works from m_destination, so it has to be set before the walk.
    m_destination = destination;
    // Unbuffered: the walk reads a few bytes per block and seeks past the rest.
    m_volume = std::make_unique<QFile>(archivePath);
    const struct Closing {
        std::unique_ptr<QFile> &volume;
        ~Closing() { volume.reset(); }
    } closing{m_volume};
    if (!m_volume->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return listing;
    const int fd = m_volume->handle();
    const qint64 size = m_volume->size();
    try {
        const qint32 titleLength = readInt32();
        if (titleLength < 0)
            return listing;
        skipBytes(titleLength);
        readInt32();
        readInt32();
        for (;;) {
            const qint64 offset = m_volume->pos();
            const qint32 nameLength = readInt32();
            if (nameLength == 0)
                break;
            if (nameLength < 0)
                continue;
            if (nameLength > MaxStoredName)
                return listing;
            const QString storedName = DecodeWindows1252(readBytes(nameLength));
            // A book in volumes asks for each of them as it comes.
            if (storedName.startsWith(kNextDisk))
                return listing;
            readInt32();
            bool inside = false;
            const QStringList parts = targetParts(storedName, &inside);
            const bool writes = inside && storedName != kFileList && !parts.isEmpty();
            listing.targets << (writes ? parts.join(QLatin1Char('/')) : QString());
            listing.offsets << offset;
            if (QByteArray(readBytes(4).constData()) != "EC2")
                return listing;
            // A record of a big page has thousands of blocks: only their
            // lengths are read, one read each, where each one lies.
            qint64 pos = m_volume->pos();
            // `pos` stands at a length; 4 is added for it, then the block's own size. From 100, a
            // block of -50 leads to 104 and on to 154. pread does not move the file position,
            // hence the seek after the loop.
            for (qint32 block = 0;; pos += qAbs(qint64(block))) {
                if (!ReadInt32At(fd, pos, size, &block))
                    return listing;
                pos += 4;
                if (block == 0)
                    break;
                if (qAbs(qint64(block)) > BlockArea)
                    return listing;
            }
            if (!m_volume->seek(pos))
                return listing;
        }
    } catch (const VumoError &) {
        return listing;
    }
    listing.complete = true;
    return listing;
}

// `offset` must be where a record's name length stands, as in Listing::offsets. The header is not
// read, and TakeRecord gets 0 as the number. A record that is passed over sets no error, so
// m_restored is what makes the result false then.
bool TSHCArchive::RestoreRecord(const QString &archivePath, const QString &destination,
                                qint64 offset)
{
    if (m_busy || !QFileInfo(archivePath).isFile())
        return false;
    begin(destination);
    const Running running(*this);
    m_archivePath = archivePath;
    if (!openVolume(archivePath) || !m_volume->seek(offset))
        return false;
    bool restore = true;
    int record = 0;
    restoreRecord(restore, record);
    return m_error == errNone && m_continue && m_restored == 1;
}

QStringList TSHCArchive::targetParts(const QString &storedName, bool *inside) const
{
    // RestoreFolders goes before RestoreFullPath, which drops the first three characters:
    // "C:\Books\a.txt" becomes "Books\a.txt". With both off, or without a destination, only the
    // file name counts.
    QStringList parts;
    if (RestoreFolders && !m_destination.isEmpty())
        *inside = SplitRelativeName(StoredFolderPath(storedName), &parts);
    else if (RestoreFullPath && !m_destination.isEmpty())
        *inside = SplitRelativeName(storedName.mid(3), &parts);
    else
        *inside = SplitRelativeName(FileNamePart(storedName), &parts);
    // Too long to name below the destination: passed over like a name outside it.
    *inside = *inside && FitsBelow(m_destination, parts);
    return parts;
}

bool TSHCArchive::older(const QStringList &parts, qint32 fileAge) const
{
    qint64 mtime = 0;
    if (!EntryExists(m_destination, parts, &mtime))
        return false;
    // Equal DOS times are not older, so rmNewer and rmExistingNewer keep such a file.
    return EpochToDosTime(mtime) < fileAge;
}

void TSHCArchive::restoreFile(bool restore)
{
    // The next record starts only after this one's blocks, so they are read past even when nothing
    // is written.
    if (!restore) {
        readBlockStream(nullptr);
        return;
    }
    OutputFile out;
    try {
        if (!out.open(m_destination, m_current.parts))
            throw VumoError(ErrorText(errCannotReadFile));
        readBlockStream(&out);
        // Also reached when stop() ended the stream early, which is why RestoreRecord tests
        // m_error as well.
        ++m_restored;
    } catch (const WriteRefused &) {
        throw;   // the disk is full: the whole restore ends, not this file
    } catch (const VumoError &) {
        stop(errCannotReadFile);
    }
    if (out.isOpen())
        finishTarget(out);
}

void TSHCArchive::finishTarget(OutputFile &out)
{
    if (OnFileRestored)
        OnFileRestored(*this, m_current.path, out.size());
    // The time is set after the last write, which would change it again. For a file spread over
    // volumes this method runs once per part.
    qint64 secs = 0;
    if (DosTimeToEpoch(m_current.fileAge, &secs))
        out.setModified(secs);
    out.close();
}

void TSHCArchive::changeVolume(const QString &storedName, bool restore)
{
    m_volume.reset();
    // "NEXT:DISK002" gives "002": book.001 is followed by book.002, and disk 2 is asked for.
    const QString number = storedName.mid(kNextDisk.size(), 3);
    bool digits = number.size() == 3;
    for (const QChar c : number)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const QString next = ReplaceExtension(m_archivePath, QLatin1Char('.') + number);
    // Only three digits may change the extension; a set that names a volume
    // it has already read would go round for ever.
    if (!digits || visited(next)) {
        stop(errCannotReadArchive);
        return;
    }
    const int disk = number.toInt();
    // The question comes at least once, even if the volume is already there, and again while it is
    // missing. A handler that leaves `ok` alone agrees; with neither handler set, the restore ends
    // without an error code.
    do {
        bool ok = false;
        if (OnNeedDisk) {
            ok = true;
            OnNeedDisk(*this, disk, ok);
        } else if (AskOkCancel) {
            ok = AskOkCancel(ReportText(Report::ShcInsertDisk)
                                 .arg(disk));
        }
        m_continue = ok;
        m_archivePath = next;
    } while (!QFileInfo(m_archivePath).isFile() && m_continue);
    if (!m_continue)
        return;
    // Looked up again now that the file exists: its path may resolve through a link to a volume
    // already read, which the absolute path did not show.
    if (visited(m_archivePath)) {
        stop(errCannotReadArchive);
        return;
    }
    if (!openVolume(m_archivePath))
        throw VumoError(ErrorText(errCannotReadArchive));

    // The volume starts with the rest of the last file's block stream.
    if (!restore || !m_current.valid) {
        // The rest of a file that is not being restored still lies before the volume's first
        // record.
        readBlockStream(nullptr);
        return;
    }
    OutputFile out;
    try {
        // Append keeps the part written from the earlier volume. m_restored is not raised again
        // for the same file.
        if (!out.open(m_destination, m_current.parts, OutputFile::Mode::Append))
            throw VumoError(ErrorText(errCannotReadFile));
        readBlockStream(&out);
    } catch (const WriteRefused &) {
        throw;   // the disk is full: the whole restore ends, not this file
    } catch (const VumoError &) {
        stop(errCannotReadFile);
    }
    if (out.isOpen())
        finishTarget(out);
}

// Reads one stream: the magic, then blocks of a length and its bytes, up to a length of 0. A
// positive length marks zlib data, a negative one plain bytes. With `out` null the blocks are only
// skipped.
void TSHCArchive::readBlockStream(OutputFile *out)
{
    const QByteArray magic = readBytes(4);
    if (QByteArray(magic.constData()) != "EC2") // the text up to the first zero byte
        throw VumoError(ErrorText(errInvalidArchiveType));
    qint32 blockLength = 0;
    do {
        blockLength = readInt32();
        if (blockLength == 0)
            break;
        // Widened before qAbs, because the smallest qint32 has no positive counterpart in 32 bits.
        const qint64 size = qAbs(qint64(blockLength));
        if (size > BlockArea) {
            // Damaged: never read into the block area, with or without a target.
            stop(errCannotReadArchive);
            break;
        }
        qint64 written = 0;
        if (out) {
            if (m_volume->read(m_in.get(), size) != size)
                throw VumoError(FailureText::StreamReadError);
            const char *data = m_in.get();
            written = size;
            if (blockLength > 0) {
                z_stream zs{};
                written = 0;
                if (inflateInit(&zs) != Z_OK) {
                    stop(errCompression);
                } else {
                    zs.next_in = reinterpret_cast<Bytef *>(m_in.get());
                    zs.avail_in = uInt(size);
                    zs.next_out = reinterpret_cast<Bytef *>(m_out.get());
                    zs.avail_out = BlockArea;
                    // Each block is a zlib stream of its own, inflated in one call to at most
                    // BlockArea bytes. Z_BUF_ERROR is not taken as a failure: what has been
                    // inflated by then is written.
                    const int rc = inflate(&zs, Z_NO_FLUSH);
                    written = BlockArea - zs.avail_out;
                    if (rc == Z_NEED_DICT || (rc < 0 && rc != Z_BUF_ERROR))
                        stop(errCompression);
                    inflateEnd(&zs);
                }
                data = m_out.get();
            }
            if (!out->write(data, written))
                throw WriteRefused(m_destination, out->error());
        } else {
            skipBytes(size);
        }
        if (ProcessMessages)
            ProcessMessages();
        if (out) {
            // Only written bytes count, after inflating, so skipped files do not move the
            // progress. With a total of 2000, 500 bytes done give 25; a total of 0 or less gives
            // 100.
            m_done += written;
            if (OnProgress) {
                const qint64 percent = m_totalSize > 0 ? m_done * 100 / m_totalSize : 100;
                OnProgress(*this, m_current.path, int(qMin<qint64>(percent, INT_MAX)),
                           m_continue);
            }
        }
    } while (blockLength != 0 && m_continue);
}
