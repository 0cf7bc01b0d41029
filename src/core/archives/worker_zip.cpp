// ZIP books in the worker. Our own directory reader (zipdirectory.h) gives the
// entry list in directory order with decoded names and the directory's
// messages; libarchive's seekable ZIP reader unpacks the data. libarchive gets
// one entry at a time, through a view that starts at the local header the
// entry's record names and holds a directory of that entry alone, so the data
// written under a name is that entry's whatever order or count the book's own
// directory has. Entries are written without their folders, straight into
// DIR, replacing what is there (below their stored folders when these are
// kept); the book's first page goes first, and every file is reported done
// once it is written for good.
#include "core/archives/extractsafety.h"

#include "core/archives/failuretexts.h"
#include "core/archives/firstpage.h"
#include "core/archives/worker.h"
#include "core/archives/workercommon.h"
#include "core/archives/zipdirectory.h"
#include "core/base/reporttexts.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
const QString MsgEncrypted = ReportText(Report::ZipEncrypted);
const QString MsgUnpaired = ReportText(Report::ZipUnpaired);

struct Plan {
    QList<QString> names;   // per directory entry: the file it is written to, "" = skipped
    bool encrypted = false;
    bool unpaired = false;
};

// The data at a local header belongs to the entry the header names. Some
// writers put a placeholder name there (the real one in an extra field), so
// a header naming no entry of the directory is taken as the record's own.
bool PairsWithItsHeader(QFile &file, const ZipDirEntry &e, const QSet<QByteArray> &names)
{
    QByteArray local;
    return ReadLocalHeaderName(file, e, &local) && (local == e.rawName || !names.contains(local));
}

Plan PlanEntries(QFile &file, const ZipDirectory &zd, const QString &dir, bool keepFolders)
{
    Plan plan;
    QSet<QByteArray> names;
    for (const ZipDirEntry &e : zd.entries)
        names.insert(e.rawName);
    for (const ZipDirEntry &e : zd.entries) {
        QString target;
        if (!e.isDirectory() && !e.isSpecial()) {
            if (e.isEncrypted())
                plan.encrypted = true;   // no password dialog: left out, told once
            else
                target = keepFolders ? SafeRelativePathIn(dir, e.name) : SafeFileNamePart(e.name);
        }
        // Data under another name (or none at all) is never written as this entry.
        if (!target.isEmpty() && !PairsWithItsHeader(file, e, names)) {
            plan.unpaired = true;
            target.clear();
        }
        plan.names.append(target);
    }
    return plan;
}

bool FirstLocalHeaderEncrypted(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray h = f.read(8);
    return h.size() == 8 && h.startsWith("PK\x03\x04") && (uchar(h[6]) & 0x41) != 0;
}

// What libarchive reads for one entry: the book's bytes from the entry's
// local header up to `dataEnd`, then a directory naming that entry alone.
class EntryView {
public:
    EntryView(QFile &file, const ZipDirEntry &e, qint64 dataEnd)
        : m_fd(file.handle()), m_start(e.localOffset), m_dataSize(qMax<qint64>(0, dataEnd - e.localOffset)),
          m_tail(SingleEntryDirectory(file, e, m_dataSize)), m_buffer(64 * 1024)
    {
    }
    bool isValid() const { return m_fd >= 0 && !m_tail.isEmpty(); }

    static la_ssize_t Read(struct archive *, void *self, const void **buffer)
    {
        return static_cast<EntryView *>(self)->read(buffer);
    }
    static la_int64_t Seek(struct archive *, void *self, la_int64_t offset, int whence)
    {
        return static_cast<EntryView *>(self)->seek(offset, whence);
    }

private:
    qint64 size() const { return m_dataSize + m_tail.size(); }

    la_ssize_t read(const void **buffer)
    {
        if (m_pos >= size())
            return 0;
        if (m_pos >= m_dataSize) {
            *buffer = m_tail.constData() + (m_pos - m_dataSize);
            const qint64 n = size() - m_pos;
            m_pos = size();
            return la_ssize_t(n);
        }
        const qint64 want = qMin<qint64>(qint64(m_buffer.size()), m_dataSize - m_pos);
        ssize_t n;
        do
            n = ::pread(m_fd, m_buffer.data(), size_t(want), off_t(m_start + m_pos));
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return ARCHIVE_FATAL;   // the book shrank under us
        *buffer = m_buffer.data();
        m_pos += n;
        return la_ssize_t(n);
    }

    la_int64_t seek(la_int64_t offset, int whence)
    {
        const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m_pos : size();
        if (offset < -base || offset > size() - base)
            return ARCHIVE_FATAL;
        m_pos = base + offset;
        return m_pos;
    }

    int m_fd;
    qint64 m_start;
    qint64 m_dataSize;
    QByteArray m_tail;
    std::vector<char> m_buffer;
    qint64 m_pos = 0;
};

// How an entry's data is taken: written and announced, written before its
// turn without a word (the first page), or read through and thrown away (an
// entry that a later one of the same name would replace).
enum class Take { Write, WriteQuietly, Discard };

// Takes the entry `view` holds as `name`; false when the library failed.
// `written`: whether its data was written whole.
bool ExtractEntry(EntryView &view, const QString &dir, const QString &name, Take take,
                  Plan &plan, WorkerReport &report, bool *written = nullptr)
{
    if (!view.isValid())
        return false;
    struct archive *a = archive_read_new();
    archive_read_support_format_zip_seekable(a);
    archive_read_set_read_callback(a, EntryView::Read);
    archive_read_set_seek_callback(a, EntryView::Seek);
    archive_read_set_callback_data(a, &view);
    struct archive_entry *entry = nullptr;
    int r = archive_read_open1(a);
    if (r == ARCHIVE_OK)
        r = archive_read_next_header(a, &entry);
    bool ok = r == ARCHIVE_OK || r == ARCHIVE_WARN;
    if (!ok || archive_entry_filetype(entry) != AE_IFREG) {
        // never a link or device, whatever the directory said
    } else if (archive_entry_is_encrypted(entry)) {
        plan.encrypted = true;
    } else {
        if (take != Take::WriteQuietly)
            report.started(name);
        const int fd = take == Take::Discard ? ::open("/dev/null", O_WRONLY | O_CLOEXEC)
                                             : OpenExtractTarget(dir, name, true);
        if (fd >= 0) {
            ok = CopyArchiveData(a, fd, nullptr, &report) == ARCHIVE_OK;
            ::close(fd);
            if (written)
                *written = ok;
        } else {
            report.writeFailedIfFull(errno);
        }
    }
    archive_read_free(a);
    return ok;
}

// Returns false when the library failed on an entry.
bool Extract(QFile &file, const QString &dir, const ZipDirectory &zd, Plan &plan,
             const BookOptions &options, WorkerReport &report)
{
    // In the order of the data, so the book is read from front to back.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < zd.entries.size(); ++i)
        if (!plan.names.at(i).isEmpty())
            order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return zd.entries.at(a).localOffset < zd.entries.at(b).localOffset;
    });
    // Of entries that share a name, the last one written stays.
    QHash<QString, qsizetype> lastWriter;
    for (const qsizetype i : std::as_const(order))
        lastWriter.insert(plan.names.at(i), i);
    auto view = [&](qsizetype i) {
        const ZipDirEntry &e = zd.entries.at(i);
        // Data lies before the directory; an entry past it may run to the end.
        return EntryView(file, e, e.localOffset < zd.cdStart ? zd.cdStart : file.size());
    };

    // The first page is written before the rest, so the reader can show it
    // at once; at its turn it is only announced, and the other entries of
    // its name are read but not written, as it would replace them anyway.
    // Should it fail early, it is taken again at its turn as any entry.
    const QString first = FirstPageName(dir, plan.names, options);
    qsizetype early = -1;
    if (!first.isEmpty()) {
        const qsizetype i = lastWriter.value(first);
        EntryView v = view(i);
        bool written = false;
        if (ExtractEntry(v, dir, first, Take::WriteQuietly, plan, report, &written) && written) {
            early = i;
            report.done(first);
        }
    }

    bool ok = true;
    for (const qsizetype i : std::as_const(order)) {
        const QString &name = plan.names.at(i);
        if (i == early) {
            report.started(name);
            continue;
        }
        const Take take = early >= 0 && name == first ? Take::Discard : Take::Write;
        EntryView v = view(i);
        if (!ExtractEntry(v, dir, name, take, plan, report))
            ok = false;
        else if (take == Take::Write && lastWriter.value(name) == i)
            report.done(name);
        // Nothing more fits: the run ends here.
        if (report.writeFailure())
            return false;
    }
    return ok;
}
}   // namespace

WorkerOutcome RunZipBackEnd(const QString &book, const QString &dir, const BookOptions &options,
                            WorkerReport &report)
{
    // The opener never looks at a ZIP result; everything goes through messages.
    WorkerOutcome outcome;
    outcome.ok = true;
    QFile file(book);
    if (!file.open(QIODevice::ReadOnly)) {
        report.message(FailureText::ZipInputMissing);
        return outcome;
    }
    ZipDirectory zd = ReadZipDirectory(file);
    QString joined;
    QFile joinedFile;
    if (zd.opened && zd.lastDisk != 0) {
        for (const QString &m : std::as_const(zd.messages))
            report.message(m);
        QString error;
        joined = JoinSpannedSet(book, zd.lastDisk, dir, &error);
        if (joined.isEmpty()) {
            report.message(error);
            return outcome;
        }
        joinedFile.setFileName(joined);
        joinedFile.open(QIODevice::ReadOnly);
        zd = ReadZipDirectory(joinedFile, {});
    }
    QFile &archive = joined.isEmpty() ? file : joinedFile;
    for (const QString &m : std::as_const(zd.messages))
        report.message(m);

    Plan plan = PlanEntries(archive, zd, dir, options.keepFolders);
    if (plan.unpaired)
        report.message(MsgUnpaired);
    // An encrypted central directory cannot be read at all; say why.
    if (zd.entries.isEmpty() && FirstLocalHeaderEncrypted(archive.fileName()))
        plan.encrypted = true;
    bool any = false;
    for (qsizetype i = 0; i < plan.names.size(); ++i) {
        const QString &name = plan.names.at(i);
        if (name.isEmpty())
            continue;
        report.entry(name);
        any = true;
        // The reader tells what dropping the folders left out.
        const QString stored = SafeRelativePath(zd.entries.at(i).name);
        if (!stored.isEmpty() && stored != name)
            report.stored(stored);
    }
    // A directory we could not read fully was reported already.
    // A write the system refused is told once, by the run's end.
    if (any && !Extract(archive, dir, zd, plan, options, report) && zd.complete
        && !report.writeFailure())
        report.message(FailureText::ZipLibraryFailed);
    if (plan.encrypted)
        report.message(MsgEncrypted);
    if (!joined.isEmpty()) {
        joinedFile.close();
        QFile::remove(joined);
    }
    return outcome;
}
