#pragma once

#include "core/archives/workerprotocol.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <deque>

// Runs one extraction in the worker process (`vumo-extract --worker KIND BOOK
// DIR`) and turns its reports into signals on the thread that owns the client
// (the GUI thread in the reader). Signals come in the worker's order and one
// at a time: while a handler runs (a message box, a pump), later reports wait
// their turn, so a handler never sees a later report of the same run before it
// returns. ended() comes exactly once per start().
//
// The worker runs with a memory limit; a worker that crashes, aborts, is
// killed, sends anything but well-formed records, or makes no progress for
// stallTimeout ms (it is killed then) ends with libraryFailure set.
class ExtractionClient : public QObject {
    Q_OBJECT
public:
    explicit ExtractionClient(QObject *parent = nullptr);
    ~ExtractionClient() override;

    // The worker program; "" means vumo-extract beside the running program.
    void setWorkerProgram(const QString &program) { m_program = program; }
    void setStallTimeout(int ms) { m_stallTimeout = ms; }
    // The book's password for the next start(): written to the worker's
    // standard input (never its arguments) and forgotten once handed over.
    void setPassword(const QByteArray &password) { m_password = password; }

    // Starts extracting `book` into `dir` with the back-end for `kind`
    // ("zip", "cab", ...), telling it `options`. A run still going is
    // stopped first (without ended()).
    void start(const QString &kind, const QString &book, const QString &dir,
               const BookOptions &options = {});
    bool isRunning() const { return m_started && !m_ended; }
    // Runs the event loop until ended() has been delivered. It sleeps in the
    // event loop between events, so a slow worker costs no processor time.
    void waitForEnd();
    // Stops the worker; ended() follows with libraryFailure set.
    void cancel();

    bool ok() const { return m_ok; }
    bool libraryFailure() const { return m_libraryFailure; }
    // The worker program could not be started at all (a library failure too).
    bool startFailed() const { return m_startFailed; }
    const QString &error() const { return m_error; }

    static QString defaultWorkerProgram();

signals:
    // An entry the back-end will meet, before any data (the RAR worker's
    // header pass); entryListed still comes for it in its turn.
    void entryPlanned(const QString &relativePath, bool folder);
    void entryListed(const QString &relativePath, bool folder);
    void entryStarted(const QString &relativePath);
    // The stored path, folders included, of the entry listed just before,
    // which is written without its folders.
    void entryStored(const QString &storedPath);
    // The file is complete on disk and this run does not write it again.
    void entryDone(const QString &relativePath);
    void progressed(qint64 done, qint64 total);
    void messageRaised(const QString &text);
    // ok: the back-end's result; libraryFailure: the worker failed as a
    // process; error: the text that ends the open ("" when none).
    void ended(bool ok, bool libraryFailure, const QString &error);

private:
    struct Item {
        bool exit = false;                  // the process is gone
        WorkerProtocol::Parsed record;
    };
    void readOutput();
    void processFinished();
    void stalled();
    void deliver();
    void failRun(const QString &why);
    void finish(bool ok, bool libraryFailure, const QString &error);
    void stopProcess();

    QString m_program;
    QByteArray m_password;
    int m_stallTimeout = 20000;
    // The worker's address space: room for any real page, not for a forged size.
    static constexpr qint64 kMemoryLimit = qint64(1) << 30;
    QProcess *m_process = nullptr;
    QTimer m_stallTimer;
    WorkerProtocol::Decoder m_decoder;
    std::deque<Item> m_queue;
    bool m_started = false;
    bool m_ended = false;
    bool m_delivering = false;
    bool m_sawEnd = false;
    bool m_ok = false;
    bool m_libraryFailure = false;
    bool m_startFailed = false;
    QString m_error;
    quint64 m_generation = 0;
};
