// Cabinet books in the worker: libarchive's cabinet reader (MSZIP, LZX, ...),
// every file written to DIR + its stored name with its folders. The result is
// true or false for the whole extraction; a cabinet that belongs to a set
// fails (libarchive reads no multi-cabinet sets). There are no messages.
#include "archives/extractsafety.h"
#include "archives/worker.h"
#include "archives/workercommon.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>
#include <unistd.h>

WorkerOutcome RunCabBackEnd(const QString &book, const QString &dir, const WorkerOptions &,
                            WorkerReport &report)
{
    WorkerOutcome outcome;
    struct archive *a = archive_read_new();
    archive_read_support_format_cab(a);
    const QByteArray path = QFile::encodeName(book);
    if (archive_read_open_filename(a, path.constData(), 64 * 1024) != ARCHIVE_OK) {
        archive_read_free(a);
        return outcome;
    }
    bool ok = true;
    for (;;) {
        struct archive_entry *entry = nullptr;
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r == ARCHIVE_FATAL || r == ARCHIVE_FAILED) {
            ok = false;
            break;
        }
        const char *raw = archive_entry_pathname(entry);
        const QString name = SafeRelativePathIn(dir, DecodeStoredName(QByteArray(raw ? raw : "")));
        if (name.isEmpty())
            continue;   // a name leading outside DIR, or too long there, is not extracted
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            MakeExtractFolder(dir, name);
            continue;
        }
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        report.entry(name);
        report.started(name);
        const int fd = OpenExtractTarget(dir, name, true);
        if (fd < 0)
            continue;
        const int rc = CopyArchiveData(a, fd, nullptr, &report);
        ::close(fd);
        // One bad file does not end the extraction; a broken cabinet does.
        if (rc == ARCHIVE_FATAL) {
            ok = false;
            break;
        }
    }
    archive_read_free(a);
    outcome.ok = ok;
    return outcome;
}
