// The reader's side of the worker pipe end to end: ExtractionClient runs a
// stand-in worker that writes the input on its standard output and ends.
// Whatever arrives, the client must end the run exactly once, hand out only
// entries inside the workspace, and report success only for a run that sent
// its End record.
#include "sandbox.h"

#include "core/archives/extractionclient.h"
#include "core/archives/extractsafety.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "*** %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sandbox box;
    static const QString worker = [] {
        const QString path = box.root() + QStringLiteral("/fake-worker");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\nexec cat \"$3\"\n") < 0)
            Fail("cannot write the stand-in worker");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }();
    const QString input = box.put(QStringLiteral("pipe.bin"), data, size);
    box.begin();
    {
        ExtractionClient client;
        client.setWorkerProgram(worker);
        client.setStallTimeout(10000);
        int ends = 0;
        QObject::connect(&client, &ExtractionClient::entryListed,
                         [](const QString &path, bool) {
                             if (path.isEmpty() || SafeRelativePath(path) != path)
                                 Fail("an unsafe entry reached the reader");
                         });
        QObject::connect(&client, &ExtractionClient::ended,
                         [&](bool ok, bool libraryFailure, const QString &) {
                             ++ends;
                             if (ok && libraryFailure)
                                 Fail("a failed worker was taken as a success");
                         });
        client.start(QStringLiteral("zip"), input, box.work());
        client.waitForEnd();
        if (ends != 1)
            Fail("the run did not end exactly once");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    box.end();
    return 0;
}
