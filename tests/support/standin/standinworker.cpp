// standin-worker --worker KIND BOOK DIR: the extraction worker as the tests
// want it. With VUMO_WORKER_TEST_HOOK set it misbehaves as the hook names, to
// prove that the reader survives a worker that crashes, hangs, runs out of
// memory or talks nonsense; without it, it is the real worker. Tests hand it
// to the reader or to ExtractionClient as their worker program.
#include "archives/worker.h"
#include "archives/workerprotocol.h"

#include <QByteArray>
#include <QCoreApplication>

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto request = WorkerProtocol::ParseRequest(args.mid(1));
    if (!request) {
        std::fprintf(stderr, "usage: standin-worker --worker KIND BOOK DIR [--keep-folders]\n");
        return 2;
    }
    const QByteArray hook = qgetenv("VUMO_WORKER_TEST_HOOK");
    if (hook.isEmpty())
        return RunWorker(request->kind, request->book, request->dir, request->keepFolders);
    WorkerReport report(STDOUT_FILENO);
    report.hello();
    Misbehave(hook, report);
    std::fprintf(stderr, "standin-worker: unknown VUMO_WORKER_TEST_HOOK %s\n", hook.constData());
    return 2;
}
