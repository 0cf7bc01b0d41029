#pragma once

// Runs one of the extraction worker's back-ends in-process on a fuzz input,
// the way RunWorker does in the worker, and checks what it reported: every
// record must be one the reader accepts.
#include "sandbox.h"

#include "core/archives/worker.h"
#include "core/archives/workerprotocol.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

inline void FuzzBackEnd(WorkerBackEnd run, const QString &bookName, const uint8_t *data,
                        size_t size, const BookOptions &options = {})
{
    static Sandbox box;
    static const int reports = [] {
        if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
            std::setlocale(LC_CTYPE, "C.utf8");
        return ::memfd_create("reports", 0);
    }();
    if (reports < 0 || ::ftruncate(reports, 0) != 0 || ::lseek(reports, 0, SEEK_SET) != 0)
        std::abort();
    const QString book = box.put(bookName, data, size);
    box.begin();
    WorkerReport report(reports);
    report.hello();
    const WorkerOutcome outcome = run(book, box.work(), options, report);
    report.end(outcome.ok, outcome.error);

    QByteArray written(qsizetype(::lseek(reports, 0, SEEK_END)), Qt::Uninitialized);
    if (::pread(reports, written.data(), size_t(written.size()), 0) != written.size())
        std::abort();
    WorkerProtocol::Decoder decoder;
    decoder.feed(written);
    while (decoder.next()) {
    }
    if (decoder.failed() || decoder.hasPendingBytes()) {
        std::fprintf(stderr, "the reader refuses the worker's report: %s\n",
                     qPrintable(decoder.failure()));
        std::abort();
    }
    box.end();
}
