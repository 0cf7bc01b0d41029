// ZIP books in the worker. Our own directory reader (zipdirectory.h) gives the
// entry list in directory order with decoded names and the directory's
// messages; libarchive's seekable ZIP reader extracts the data. Entries are
// written without their folders, straight into DIR, replacing what is there.
#include "archives/extractsafety.h"

#include "archives/failuretexts.h"
#include "archives/worker.h"
#include "archives/workercommon.h"
#include "archives/zipdirectory.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <unistd.h>

namespace {
const QString MsgNoFile = QStringLiteral("Error - no zip file specified!");
const QString MsgEncrypted =
    QStringLiteral("This book holds pages that are encrypted. They were left out.");

struct Plan {
    QList<QString> names;   // per directory entry: the file it is written to, "" = skipped
    bool encrypted = false;
};

Plan PlanEntries(const ZipDirectory &zd)
{
    Plan plan;
    for (const ZipDirEntry &e : zd.entries) {
        QString target;
        if (!e.isDirectory() && !e.isSpecial()) {
            if (e.isEncrypted())
                plan.encrypted = true;   // no password dialog: left out, told once
            else
                target = SafeFileNamePart(e.name);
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

// libarchive visits entries by local header offset, dropping repeated
// offsets; this is the directory index of each entry it will hand over.
QList<qsizetype> LibarchiveOrder(const ZipDirectory &zd)
{
    QList<qsizetype> order;
    for (qsizetype i = 0; i < zd.entries.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return zd.entries.at(a).localOffset < zd.entries.at(b).localOffset;
    });
    order.erase(std::unique(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
                    return zd.entries.at(a).localOffset == zd.entries.at(b).localOffset;
                }),
                order.end());
    return order;
}

// Returns false when the library failed.
bool Extract(const QString &archivePath, const QString &dir, const ZipDirectory &zd,
             Plan &plan, WorkerReport &report, bool *vanished)
{
    struct archive *a = archive_read_new();
    archive_read_support_format_zip_seekable(a);
    const QByteArray path = QFile::encodeName(archivePath);
    if (archive_read_open_filename(a, path.constData(), 64 * 1024) != ARCHIVE_OK) {
        *vanished = !QFileInfo::exists(archivePath);
        archive_read_free(a);
        return false;
    }
    const QList<qsizetype> order = LibarchiveOrder(zd);
    bool ok = true;
    qsizetype visited = 0;
    for (;;) {
        struct archive_entry *entry = nullptr;
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r == ARCHIVE_FATAL) {
            ok = false;
            break;
        }
        const qsizetype index = visited < order.size() ? order.at(visited) : -1;
        ++visited;
        if (r == ARCHIVE_FAILED) {
            ok = false;
            continue;
        }
        if (index < 0 || plan.names.at(index).isEmpty())
            continue;
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;   // never a link or device, whatever the directory said
        if (archive_entry_is_encrypted(entry)) {
            plan.encrypted = true;
            continue;
        }
        const QString &name = plan.names.at(index);
        report.started(name);
        const int fd = OpenExtractTarget(dir, name, true);
        if (fd < 0)
            continue;
        const int rc = CopyArchiveData(a, fd, nullptr, &report);
        ::close(fd);
        if (rc != ARCHIVE_OK)
            ok = false;
        if (rc == ARCHIVE_FATAL)
            break;
    }
    archive_read_free(a);
    return ok;
}
}   // namespace

WorkerOutcome RunZipBackEnd(const QString &book, const QString &dir, WorkerReport &report)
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
    QString archivePath = book;
    QString joined;
    if (zd.opened && zd.lastDisk != 0) {
        for (const QString &m : std::as_const(zd.messages))
            report.message(m);
        QString error;
        joined = JoinSpannedSet(book, zd.lastDisk, dir, &error);
        if (joined.isEmpty()) {
            report.message(error);
            return outcome;
        }
        QFile joinedFile(joined);
        joinedFile.open(QIODevice::ReadOnly);
        zd = ReadZipDirectory(joinedFile, {});
        archivePath = joined;
    }
    for (const QString &m : std::as_const(zd.messages))
        report.message(m);

    Plan plan = PlanEntries(zd);
    // An encrypted central directory cannot be read at all; say why.
    if (zd.entries.isEmpty() && FirstLocalHeaderEncrypted(archivePath))
        plan.encrypted = true;
    bool any = false;
    for (const QString &name : std::as_const(plan.names)) {
        if (!name.isEmpty()) {
            report.entry(name);
            any = true;
        }
    }
    if (any) {
        bool vanished = false;
        const bool ok = Extract(archivePath, dir, zd, plan, report, &vanished);
        // A directory we could not read fully was reported already.
        if (vanished)
            report.message(MsgNoFile);
        else if (!ok && zd.complete)
            report.message(FailureText::ZipLibraryFailed);
    }
    if (plan.encrypted)
        report.message(MsgEncrypted);
    if (!joined.isEmpty())
        QFile::remove(joined);
    return outcome;
}
