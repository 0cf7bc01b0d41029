#pragma once

#include "core/archives/workerprotocol.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The worker side of extraction. The reader never runs libarchive itself: it
// starts `vumo-extract --worker KIND BOOK DIR [OPTIONS]` (see ExtractionClient
// and WorkerProtocol::Request), and RunWorker() below runs the back-end for
// KIND, which writes the book's files into DIR and tells the reader what it
// does through a WorkerReport.
//
// Adding a back-end: write one unit, worker_<kind>.cpp, with a function of
// the WorkerBackEnd shape, declare it at the end of this header and add one
// row to the table in worker.cpp. Use extractsafety.h for every stored name
// and CopyArchiveData() (workercommon.h) for the data, report every entry
// with entry()/started(), each file complete for good with done(), and
// return the result; RunWorker writes End.

// What a back-end reports while it works; each call writes one record to
// standard output at once (the reader reads them as they come).
class WorkerReport {
public:
    explicit WorkerReport(int fd) : m_fd(fd) {}
    void hello();
    // An entry of the book, as a path relative to DIR (see SafeRelativePath).
    void entry(const QString &relativePath, bool folder = false);
    // An entry the back-end will meet, told before any data is unpacked.
    void planned(const QString &relativePath, bool folder);
    // The entry whose data is being written now.
    void started(const QString &relativePath);
    // The stored path (folders included) of the entry just listed, when the
    // back-end writes it without its folders.
    void stored(const QString &relativePath);
    // A file now complete that this run does not write again: the reader
    // may show it while the rest of the book unpacks.
    void done(const QString &relativePath);
    void progress(qint64 done, qint64 total);
    // A message the reader shows the user, in the order reported.
    void message(const QString &text);
    // Tells the reader the worker is still busy (the reader stops a worker
    // that stays silent for long); CopyArchiveData sends it during big entries.
    void alive();
    void end(bool ok, const QString &error);
    void writeRaw(const QByteArray &bytes);

    // The system refused to write a file of the book (`error` is errno): the
    // disk is full, a quota or a size limit is reached. The back-end stops;
    // RunWorker then takes away what the run wrote and ends the open with a
    // message. The first failure is kept.
    void writeFailed(int error);
    // Called with the errno of a write or a file creation that failed: keeps
    // it when it says there is no room.
    void writeFailedIfFull(int error);
    int writeFailure() const { return m_writeFailure; }

private:
    int m_fd;
    int m_writeFailure = 0;
};

// The result of a back-end: `ok` for the whole extraction; a non-empty
// `error` ends the reader's open with that text.
struct WorkerOutcome {
    bool ok = false;
    QString error;
};

// A back-end given `options.keepFolders` writes below the stored folders; the
// ZIP back-end drops them otherwise, the others keep them always.
using WorkerBackEnd = WorkerOutcome (*)(const QString &book, const QString &dir,
                                        const BookOptions &options, WorkerReport &report);

// A back-end of a library that only the worker program links (the PDF
// engine), handed to RunWorker by that program.
struct WorkerBackEndOf {
    QString kind;
    std::function<WorkerOutcome(const QString &book, const QString &dir,
                                const BookOptions &options, WorkerReport &report)>
        run;
};

// Worker mode of vumo-extract: runs the back-end for `kind` ("zip", "cab", ...,
// or one of `more`) and returns the process exit status. Unknown kinds end
// with a failure.
int RunWorker(const QString &kind, const QString &book, const QString &dir,
              const BookOptions &options = {}, const QList<WorkerBackEndOf> &more = {});

// The back-ends.
WorkerOutcome RunZipBackEnd(const QString &book, const QString &dir, const BookOptions &options,
                            WorkerReport &report);
WorkerOutcome RunCabBackEnd(const QString &book, const QString &dir, const BookOptions &options,
                            WorkerReport &report);
WorkerOutcome RunRarBackEnd(const QString &book, const QString &dir, const BookOptions &options,
                            WorkerReport &report);
