/*
 * Runs one extraction through ExtractionClient and gathers its signals into a plain WorkerRun that
 * a test can compare afterwards. The handler for each signal fills its own list or fields and also
 * adds a tagged line to events, which keeps the order across the kinds. The two path functions
 * only name worker programs and check nothing on disk.
 */
#include "support/workerrun.h"

#include "core/archives/extractionclient.h"

QString WorkerProgramForTests()
{
    return QStringLiteral(VUMO_BIN_DIR "/vumo-extract");
}

QString StandInWorkerForTests()
{
    return QStringLiteral(VUMO_BIN_DIR "/standin-worker");
}

WorkerRun RunWorkerForTest(const QString &kind, const QString &book, const QString &dir,
                           int stallTimeoutMs, const QString &program,
                           const BookOptions &options, const QByteArray &password)
{
    // Declared before client, so it outlives the client and the handlers that hold it by
    // reference.
    WorkerRun run;
    ExtractionClient client;
    client.setWorkerProgram(program);
    client.setPassword(password);
    client.setStallTimeout(stallTimeoutMs);
    QObject::connect(&client, &ExtractionClient::entryPlanned, [&](const QString &p, bool folder) {
        // A folder "art" is kept as "art/" here but as "L:art" in events.
        run.planned << (folder ? p + QLatin1Char('/') : p);
        run.events << QStringLiteral("L:") + p;
    });
    QObject::connect(&client, &ExtractionClient::entryListed, [&](const QString &p, bool folder) {
        run.entries << (folder ? p + QLatin1Char('/') : p);
        run.events << QStringLiteral("E:") + p;
    });
    QObject::connect(&client, &ExtractionClient::entryStarted, [&](const QString &p) {
        run.started << p;
        run.events << QStringLiteral("S:") + p;
    });
    QObject::connect(&client, &ExtractionClient::entryDone, [&](const QString &p) {
        run.done << p;
        run.events << QStringLiteral("D:") + p;
    });
    QObject::connect(&client, &ExtractionClient::messageRaised, [&](const QString &t) {
        run.messages << t;
        run.events << QStringLiteral("M:") + t;
    });
    QObject::connect(&client, &ExtractionClient::ended,
                     [&](bool ok, bool libraryFailure, const QString &error) {
                         // Stays false unless this signal arrives, so a test can tell a run
                         // without an end from one that failed.
                         run.ended = true;
                         run.ok = ok;
                         run.libraryFailure = libraryFailure;
                         run.error = error;
                         run.events << QStringLiteral("END");
                     });
    // Started only after the handlers are connected, so no early signal is missed.
    client.start(kind, book, dir, options);
    client.waitForEnd();
    return run;
}
