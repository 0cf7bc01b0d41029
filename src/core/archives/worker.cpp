#include "core/archives/worker.h"

#include "core/archives/failuretexts.h"
#include "core/archives/safeoutput.h"
#include "core/archives/workerprotocol.h"

#include <QByteArray>
#include <QDir>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdlib>
#include <unistd.h>

using namespace WorkerProtocol;

void WorkerReport::writeRaw(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            std::_Exit(3);   // the reader is gone; nobody wants the rest
        p += n;
        left -= n;
    }
}

void WorkerReport::hello() { writeRaw(Encode(Record::Hello, HelloText)); }
void WorkerReport::entry(const QString &path, bool folder) { writeRaw(EncodeEntry(path, folder)); }
void WorkerReport::planned(const QString &path, bool folder)
{
    writeRaw(EncodeEntry(path, folder, Record::Planned));
}
void WorkerReport::started(const QString &path) { writeRaw(Encode(Record::Started, path.toUtf8())); }
void WorkerReport::stored(const QString &path) { writeRaw(Encode(Record::Stored, path.toUtf8())); }
void WorkerReport::done(const QString &path) { writeRaw(Encode(Record::Done, path.toUtf8())); }
void WorkerReport::progress(qint64 done, qint64 total) { writeRaw(EncodeProgress(done, total)); }
void WorkerReport::message(const QString &text) { writeRaw(Encode(Record::Message, text.toUtf8())); }
void WorkerReport::alive() { writeRaw(Encode(Record::Alive, {})); }
void WorkerReport::end(bool ok, const QString &error) { writeRaw(EncodeEnd(ok, error)); }

void WorkerReport::writeFailed(int error)
{
    if (!m_writeFailure)
        m_writeFailure = error ? error : EIO;
}

void WorkerReport::writeFailedIfFull(int error)
{
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        writeFailed(error);
}

namespace {
struct BackEndRow {
    const char *kind;
    WorkerBackEnd run;
};
// One row per back-end.
const BackEndRow BackEnds[] = {
    {"zip", RunZipBackEnd},
    {"cab", RunCabBackEnd},
    {"rar", RunRarBackEnd},
};

WorkerBackEnd FindBackEnd(const QString &kind)
{
    for (const BackEndRow &row : BackEnds)
        if (kind == QLatin1String(row.kind))
            return row.run;
    return nullptr;
}

}   // namespace

int RunWorker(const QString &kind, const QString &book, const QString &dir,
              const BookOptions &options, const QList<WorkerBackEndOf> &more)
{
    // libarchive converts flagged UTF-8 names to the locale's charset; a
    // UTF-8 locale keeps them as they are.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
    // A file past the size limit is a write that fails (EFBIG), told and
    // cleaned up as a full disk is, not a signal that kills the worker.
    std::signal(SIGXFSZ, SIG_IGN);
    WorkerReport report(STDOUT_FILENO);
    report.hello();
    std::function<WorkerOutcome(const QString &, const QString &, const BookOptions &,
                                WorkerReport &)>
        run = FindBackEnd(kind);
    for (const WorkerBackEndOf &row : more)
        if (!run && row.kind == kind)
            run = row.run;
    if (!run) {
        report.end(false, FailureText::UnknownFormat);
        return 2;
    }
    QDir().mkpath(dir);
    const QSet<QString> before = EntriesBelow(dir);
    const WorkerOutcome outcome = run(book, dir, options, report);
    if (report.writeFailure()) {
        // Half a book is no use, and its files fill the disk the user must
        // free: whatever this run made goes, and the open ends saying why.
        RemoveNewEntries(dir, before);
        report.end(false, FailureText::WriteFailureText(dir, report.writeFailure()));
        return 0;
    }
    report.end(outcome.ok, outcome.error);
    return 0;
}
