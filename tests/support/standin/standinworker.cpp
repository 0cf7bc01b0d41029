// standin-worker --worker KIND BOOK DIR [OPTIONS]: the extraction worker as the tests
// want it. With VUMO_WORKER_TEST_HOOK set it misbehaves as the hook names, to
// prove that the reader survives a worker that crashes, hangs, runs out of
// memory, talks nonsense or stops halfway; without it, it is the real worker. Tests hand it
// to the reader or to ExtractionClient as their worker program.
#include "core/archives/worker.h"
#include "core/archives/workerprotocol.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace WorkerProtocol;

namespace {

// Each known hook ends the process (or never returns); false for an unknown one.
bool Misbehave(const QByteArray &hook, WorkerReport &report)
{
    if (hook == "abort") {
        report.entry(QStringLiteral("before-abort.jpg"));
        std::abort();
    }
    if (hook == "hang") {
        for (;;)
            ::pause();
    }
    if (hook == "garbage") {
        report.writeRaw(QByteArray("\x7f" "ELF garbage \xff\xfe\x00\x01 on the pipe", 30));
        std::_Exit(0);
    }
    if (hook == "oversize") {
        report.writeRaw(QByteArray("E\xff\xff\xff\x7f", 5));
        std::_Exit(0);
    }
    if (hook == "unknown") {
        report.writeRaw(Encode(Record('Z'), "?"));
        std::_Exit(0);
    }
    if (hook == "traversal") {
        report.writeRaw(EncodeEntry(QStringLiteral("../outside.jpg"), false));
        std::_Exit(0);
    }
    if (hook == "bigalloc") {
        // Shows the memory limit: 2 GiB must be refused.
        void *p = std::malloc(size_t(2) << 30);
        report.message(p ? QStringLiteral("allocated") : QStringLiteral("refused"));
        std::free(p);
        report.end(true, {});
        std::_Exit(0);
    }
    if (hook == "busy") {
        // Silent longer than a short stall limit in total, but never between
        // two Alive records.
        for (int i = 0; i < 15; ++i) {
            ::usleep(100 * 1000);
            report.alive();
        }
        report.end(true, {});
        std::_Exit(0);
    }
    if (hook == "noend") {
        report.entry(QStringLiteral("only.jpg"));
        std::_Exit(0);
    }
    return false;
}

bool ReadFully(int fd, char *p, size_t n)
{
    while (n > 0) {
        const ssize_t r = ::read(fd, p, n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

// "pauseafterfirstpage": the real worker, whose records are passed on up to
// its first Done (the book's first page is complete); then it is stopped and
// the stand-in goes silent for good, like a worker busy with the rest of a
// big book for as long as the reader lets it.
int RelayUntilFirstDone(const Request &request)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return 2;
    const pid_t child = ::fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        std::_Exit(RunWorker(request.kind, request.book, request.dir, request.options));
    }
    ::close(fds[1]);
    WorkerReport out(STDOUT_FILENO);
    for (;;) {
        char header[HeaderSize];
        if (!ReadFully(fds[0], header, sizeof header))
            break;
        const quint32 len = qFromLittleEndian<quint32>(header + 1);
        QByteArray record(header, HeaderSize);
        record.resize(HeaderSize + qsizetype(len));
        if (!ReadFully(fds[0], record.data() + HeaderSize, len))
            break;
        // The real worker is gone before the reader hears of the first
        // page, so whatever the reader then does meets no writer.
        if (Record(header[0]) == Record::Done) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            out.writeRaw(record);
            break;
        }
        out.writeRaw(record);
    }
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto request = ParseRequest(args.mid(1));
    if (!request) {
        std::fprintf(stderr, "usage: standin-worker --worker KIND BOOK DIR [OPTIONS]\n");
        return 2;
    }
    const QByteArray hook = qgetenv("VUMO_WORKER_TEST_HOOK");
    if (hook.isEmpty())
        return RunWorker(request->kind, request->book, request->dir, request->options);
    if (hook == "pauseafterfirstpage")
        return RelayUntilFirstDone(*request);
    WorkerReport report(STDOUT_FILENO);
    report.hello();
    Misbehave(hook, report);
    std::fprintf(stderr, "standin-worker: unknown VUMO_WORKER_TEST_HOOK %s\n", hook.constData());
    return 2;
}
