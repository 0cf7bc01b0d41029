// RAR books (RAR 1.5-4 and RAR5, volume sets included) in the worker. The
// header pass (rarheaders.h) tells every entry it will meet before any data,
// so the reader knows the pages at once. Then one pass over the archive in
// its order, as libarchive hands the entries over, so a solid archive is
// decompressed once. Every entry is reported before it is written (its
// stored path, folders included) with the progress against the count the
// headers give, and every file once it is written for good; entries keep
// their stored folders, and a file that is already there stays as it is.
#include "core/archives/extractsafety.h"

#include "core/archives/failuretexts.h"
#include "core/archives/firstpage.h"
#include "core/archives/rarheaders.h"
#include "core/archives/worker.h"
#include "core/archives/workercommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <archive.h>
#include <cerrno>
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

bool IsPlainFile(struct archive_entry *e)
{
    return archive_entry_filetype(e) == AE_IFREG && !archive_entry_hardlink(e);
}

// Writes the data of the plain file `e` to `relative`, which is not there
// yet; false when it cannot be written whole.
bool WriteEntryData(struct archive *a, struct archive_entry *e, const QString &dir,
                    const QString &relative, WorkerReport &report)
{
    const int fd = OpenExtractTarget(dir, relative, false);
    if (fd < 0) {
        report.writeFailedIfFull(errno);
        return false;
    }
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
    return true;
}

// What happens to one entry after it was reported; false ends the pass.
bool ExtractEntry(struct archive *a, struct archive_entry *e, const QString &dir,
                  const QString &relative, WorkerReport &report)
{
    if (archive_entry_filetype(e) == AE_IFDIR) {
        MakeExtractFolder(dir, relative);
        return true;
    }
    // Links and devices are never made; their data is not even read (the
    // RAR5 reader of libarchive 3.6 crashes on some of them).
    if (!IsPlainFile(e) || TargetExists(dir, relative))
        return true;
    report.started(relative);
    if (!WriteEntryData(a, e, dir, relative, report))
        return false;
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

// The book's first page, written before the pass when it is not the first
// file anyway.
struct EarlyPage {
    QString name;             // "" when none was written
    qint64 header = -1;       // its header's place in the pass
    QStringList madeFolders;  // made for it, deepest first
};

// Takes the first page alone from a single-volume book that is not solid
// (where reaching it costs no decompression of the files before it): the
// entry the pass would write under its path, the first plain file of it.
// Nothing is written when it would not be; what a failure half made goes.
EarlyPage WriteFirstPageEarly(const QString &book, const QString &dir,
                              const RarHeaderCount &count, const BookOptions &options,
                              WorkerReport &report)
{
    if (count.volume || count.solid)
        return {};
    QStringList files;
    QList<QPair<QString, bool>> entries;
    for (const RarHeaderEntry &e : count.entries) {
        const QString relative = SafeRelativePathIn(dir, e.name);
        entries.append({relative, e.folder});
        if (!e.folder && !relative.isEmpty())
            files << relative;
    }
    const QString first = FirstPageName(dir, files, options);
    if (first.isEmpty() || files.indexOf(first) == 0 || TargetExists(dir, first))
        return {};
    // A file before it on the path to its folder keeps it from being written.
    for (const auto &[relative, folder] : std::as_const(entries)) {
        if (relative == first)
            break;
        if (!folder && first.startsWith(relative + QLatin1Char('/')))
            return {};
    }
    EarlyPage early;
    for (qsizetype slash = first.lastIndexOf(QLatin1Char('/')); slash > 0;
         slash = first.lastIndexOf(QLatin1Char('/'), slash - 1)) {
        if (!QFileInfo::exists(dir + QLatin1Char('/') + first.left(slash)))
            early.madeFolders << first.left(slash);
    }
    Reader reader;
    if (!reader.open({book}))
        return {};
    for (qint64 header = 0;; ++header) {
        struct archive_entry *e = nullptr;
        const int r = archive_read_next_header(reader.a, &e);
        if (r < ARCHIVE_WARN || r == ARCHIVE_EOF)
            break;
        const char *raw = archive_entry_pathname(e);
        if (!raw || SafeRelativePathIn(dir, DecodeStoredName(raw)) != first)
            continue;
        if (archive_entry_filetype(e) == AE_IFDIR)
            break;
        if (!IsPlainFile(e))
            continue;   // never made: the next entry of the path is the one
        if (!WriteEntryData(reader.a, e, dir, first, report))
            break;
        report.done(first);
        early.name = first;
        early.header = header;
        return early;
    }
    for (const QString &folder : std::as_const(early.madeFolders))
        QDir(dir).rmdir(folder);
    return {};
}

// The pass ended before it came to the early page: the page goes, as it
// would never have been written, and so do the folders made for it that
// the pass did not make itself.
void UndoEarlyPage(const QString &dir, const EarlyPage &early, const QStringList &passFolders)
{
    QFile::remove(dir + QLatin1Char('/') + early.name);
    for (const QString &folder : early.madeFolders) {
        const bool made = std::any_of(passFolders.cbegin(), passFolders.cend(),
                                      [&folder](const QString &f) {
                                          return f == folder
                                              || f.startsWith(folder + QLatin1Char('/'));
                                      });
        if (!made)
            QDir(dir).rmdir(folder);
    }
}

// Reports and extracts the entries of one stretch of volumes; false when the
// pass ends early. `folders` gathers the folder entries met.
bool ExtractStretch(Reader &reader, const QString &dir, qint64 total, qint64 &processed,
                    QStringList &folders, WorkerReport &report)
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
        const bool folder = archive_entry_filetype(e) == AE_IFDIR;
        if (!relative.isEmpty())
            report.entry(relative, folder);
        if (!relative.isEmpty() && folder)
            folders << relative;
        report.progress(++processed, total);
        if (!relative.isEmpty() && !ExtractEntry(reader.a, e, dir, relative, report))
            return false;
    }
}

} // namespace

WorkerOutcome RunRarBackEnd(const QString &book, const QString &dir, const BookOptions &options,
                            WorkerReport &report)
{
    WorkerOutcome outcome;
    // A book of one volume, the usual, has its headers walked once.
    RarHeaderCount count = CountRarEntries({book});
    const QStringList volumes = count.volume ? RarVolumeSet(book) : QStringList{book};
    if (volumes.size() > 1)
        count = CountRarEntries(volumes);
    if (count.opened)
        for (const RarHeaderEntry &e : count.entries)
            if (const QString relative = SafeRelativePathIn(dir, e.name); !relative.isEmpty())
                report.planned(relative, e.folder);
    const EarlyPage early =
        count.opened ? WriteFirstPageEarly(book, dir, count, options, report) : EarlyPage();
    qint64 processed = 0;
    QStringList folders;
    // However the pass ends, the early page stays only if the pass got to it.
    struct Undo {
        const QString &dir;
        const EarlyPage &early;
        const qint64 &processed;
        const QStringList &folders;
        ~Undo()
        {
            if (!early.name.isEmpty() && processed <= early.header)
                UndoEarlyPage(dir, early, folders);
        }
    } undo{dir, early, processed, folders};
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
        if (!ExtractStretch(reader, dir, count.files, processed, folders, report))
            return outcome;
    }
    outcome.ok = true;
    return outcome;
}
