// RAR books (RAR 1.5-4 and RAR5, volume sets included) in the worker. The
// header pass (rarheaders.h) tells every entry it will meet before any data,
// so the reader knows the pages at once. Then one pass over the archive in
// its order, as libarchive hands the entries over, so a solid archive is
// decompressed once. Every entry is reported before it is written (its
// stored path, folders included) with the progress against the count the
// headers give, and every file once it is written for good; entries keep
// their stored folders, and a file that is already there stays as it is.
#include "archives/extractsafety.h"

#include "archives/failuretexts.h"
#include "archives/rarheaders.h"
#include "archives/worker.h"
#include "archives/workercommon.h"

#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool TargetExists(const QString &dir, const QString &relative)
{
    const QFileInfo fi(dir + QLatin1Char('/') + relative);
    return fi.exists() || fi.isSymLink();
}

// What happens to one entry after it was reported; false ends the pass.
bool ExtractEntry(struct archive *a, struct archive_entry *e, const QString &dir,
                  const QString &relative, WorkerReport &report)
{
    const auto type = archive_entry_filetype(e);
    if (type == AE_IFDIR) {
        MakeExtractFolder(dir, relative);
        return true;
    }
    // Links and devices are never made; their data is not even read (the
    // RAR5 reader of libarchive 3.6 crashes on some of them).
    if (type != AE_IFREG || archive_entry_hardlink(e))
        return true;
    if (TargetExists(dir, relative))
        return true;
    report.started(relative);
    const int fd = OpenExtractTarget(dir, relative, false);
    if (fd < 0)
        return false;
    // A bad entry (broken data, an encrypted one without its password, a
    // missing volume) ends the pass; what it half wrote does not stay.
    int rc = CopyArchiveData(a, fd, nullptr, &report);
    // libarchive's RAR5 reader ends a file quietly where a volume is missing.
    struct stat st {};
    if (rc == ARCHIVE_OK && archive_entry_size_is_set(e)
        && (::fstat(fd, &st) != 0 || st.st_size != archive_entry_size(e)))
        rc = ARCHIVE_FATAL;
    ::close(fd);
    if (rc != ARCHIVE_OK) {
        QFile::remove(dir + QLatin1Char('/') + relative);
        return false;
    }
    // Nothing writes it again: a later entry of the path finds it there.
    report.done(relative);
    return true;
}

// One libarchive reader over `volumes`; false when it cannot be opened.
struct Reader {
    struct archive *a = archive_read_new();
    ~Reader() { archive_read_free(a); }
    bool open(const QStringList &volumes)
    {
        archive_read_support_format_rar(a);
        archive_read_support_format_rar5(a);
        for (const QString &v : volumes)
            names.push_back(QFile::encodeName(v));
        for (const QByteArray &n : names)
            list.push_back(n.constData());
        list.push_back(nullptr);
        return archive_read_open_filenames(a, list.data(), 64 * 1024) == ARCHIVE_OK;
    }
    std::vector<QByteArray> names;
    std::vector<const char *> list;
};

// Reports and extracts the entries of one stretch of volumes; false when the
// pass ends early.
bool ExtractStretch(Reader &reader, const QString &dir, qint64 total, qint64 &processed,
                    WorkerReport &report)
{
    for (;;) {
        struct archive_entry *e = nullptr;
        const int r = archive_read_next_header(reader.a, &e);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN)   // a header that cannot be read ends the pass
            return false;
        const char *raw = archive_entry_pathname(e);
        const QString relative = raw ? SafeRelativePathIn(dir, DecodeStoredName(raw)) : QString();
        // A name that would lead outside the folder, or is too long there, is
        // counted but neither listed nor written.
        if (!relative.isEmpty())
            report.entry(relative, archive_entry_filetype(e) == AE_IFDIR);
        report.progress(++processed, total);
        if (!relative.isEmpty() && !ExtractEntry(reader.a, e, dir, relative, report))
            return false;
    }
}

} // namespace

WorkerOutcome RunRarBackEnd(const QString &book, const QString &dir, const WorkerOptions &,
                            WorkerReport &report)
{
    WorkerOutcome outcome;
    const QStringList volumes = RarVolumeSet(book);
    const RarHeaderCount count = CountRarEntries(volumes);
    if (count.opened)
        for (const RarHeaderEntry &e : count.entries)
            if (const QString relative = SafeRelativePathIn(dir, e.name); !relative.isEmpty())
                report.planned(relative, e.folder);
    qint64 processed = 0;
    for (qsizetype i = 0; i < count.stretches.size(); ++i) {
        const int from = count.stretches.at(i);
        const int to = i + 1 < count.stretches.size() ? count.stretches.at(i + 1)
                                                      : int(volumes.size());
        Reader reader;
        if (!count.opened || !reader.open(volumes.mid(from, to - from))) {
            if (i == 0)
                report.message(FailureText::RarCannotOpen);
            return outcome;
        }
        if (!ExtractStretch(reader, dir, count.files, processed, report))
            return outcome;
    }
    outcome.ok = true;
    return outcome;
}
