// Cabinet books in the worker: libarchive's cabinet reader (MSZIP, LZX, ...),
// every file written to DIR + its stored name with its folders. The result is
// true or false for the whole extraction; a cabinet that belongs to a set
// fails (libarchive reads no multi-cabinet sets). There are no messages.
//
// The files are listed from the cabinet's own headers before any is written,
// and each one is reported done once it is written for good, so the reader
// can show the first page while the rest unpacks.
#include "core/archives/cabheaders.h"
#include "core/archives/extractsafety.h"
#include "core/archives/worker.h"
#include "core/archives/workercommon.h"

#include <QFile>
#include <QHash>

#include <archive.h>
#include <cerrno>
#include <archive_entry.h>
#include <unistd.h>

namespace {

// Where each file of the cabinet lands below `dir`, in the cabinet's order
// ("" for a name that is not written); empty when the headers cannot tell.
QStringList PlannedNames(const QString &book, const QString &dir)
{
    QFile file(book);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &raw : ReadCabFileNames(file))
        names << SafeRelativePathIn(dir, DecodeStoredName(raw));
    return names;
}

// Tells which written files are there for good: a file is, unless a later
// one of the cabinet writes the same name. Known only while libarchive hands
// over the files the headers listed, in their order; past the first
// difference nothing more is told.
class DoneTeller {
public:
    explicit DoneTeller(QStringList planned) : m_planned(std::move(planned))
    {
        for (qsizetype i = 0; i < m_planned.size(); ++i)
            m_last.insert(m_planned.at(i), i);
    }
    // The cabinet's next file is `name`.
    void next(const QString &name)
    {
        ++m_index;
        m_known = m_known && m_index < m_planned.size() && m_planned.at(m_index) == name;
    }
    bool isFinal() const { return m_known && m_last.value(m_planned.at(m_index)) == m_index; }

private:
    QStringList m_planned;
    QHash<QString, qsizetype> m_last;
    qsizetype m_index = -1;
    bool m_known = true;
};

} // namespace

WorkerOutcome RunCabBackEnd(const QString &book, const QString &dir, const BookOptions &,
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
    const QStringList planned = PlannedNames(book, dir);
    for (const QString &name : planned)
        if (!name.isEmpty())
            report.entry(name);
    DoneTeller teller(planned);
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
        teller.next(name);
        if (name.isEmpty())
            continue;   // a name leading outside DIR, or too long there, is not extracted
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            MakeExtractFolder(dir, name);
            continue;
        }
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        if (planned.isEmpty())
            report.entry(name);
        report.started(name);
        const int fd = OpenExtractTarget(dir, name, true);
        if (fd < 0) {
            report.writeFailedIfFull(errno);
            if (report.writeFailure())
                break;
            continue;
        }
        const int rc = CopyArchiveData(a, fd, nullptr, &report);
        ::close(fd);
        // One bad file does not end the extraction; a broken cabinet does.
        if (rc == ARCHIVE_FATAL) {
            ok = false;
            break;
        }
        if (rc == ARCHIVE_OK && teller.isFinal())
            report.done(name);
    }
    archive_read_free(a);
    outcome.ok = ok;
    return outcome;
}
