#pragma once

#include "core/archives/workerprotocol.h"

#include <QString>
#include <QStringList>

// Runs the real extraction worker (bin/vumo-extract) through ExtractionClient
// and keeps everything it reported.
struct WorkerRun {
    QStringList planned;     // told before any data; folders carry a trailing "/"
    QStringList entries;     // folders carry a trailing "/"
    QStringList started;
    QStringList done;        // files reported complete for good, in order
    QStringList messages;
    // "L:path" (planned), "E:path", "S:path", "D:path" (done), "M:text", "END"
    // in arrival order
    QStringList events;
    bool ended = false;
    bool ok = false;
    bool libraryFailure = false;
    QString error;
};

// The worker program built beside the tests.
QString WorkerProgramForTests();
// The stand-in worker (support/standin): the real worker, unless
// VUMO_WORKER_TEST_HOOK asks it to misbehave.
QString StandInWorkerForTests();

// Runs `program` (the real worker unless told otherwise) on `book`, telling
// it `options`.
WorkerRun RunWorkerForTest(const QString &kind, const QString &book, const QString &dir,
                           int stallTimeoutMs = 20000,
                           const QString &program = WorkerProgramForTests(),
                           const BookOptions &options = {}, const QByteArray &password = {});
