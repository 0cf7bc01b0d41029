/*
 * Runs one worker process at a time and turns its output into signals. Bytes pass through the
 * decoder into a queue, which deliver() empties one item at a time. A process exit, a stall, bad
 * output and a cancel become an item of the same queue, so ended() comes from that one loop, after
 * the reports parsed earlier. Handlers may pump events or start another run, so the loop guards
 * itself with a flag and a run number.
 */
#include "core/archives/extractionclient.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <sys/resource.h>

using namespace WorkerProtocol;

ExtractionClient::ExtractionClient(QObject *parent)
    : QObject(parent)
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &ExtractionClient::stalled);
}

ExtractionClient::~ExtractionClient()
{
    stopProcess();
}

QString ExtractionClient::defaultWorkerProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vumo-extract");
}

void ExtractionClient::stopProcess()
{
    m_stallTimer.stop();
    if (!m_process)
        return;
    QProcess *p = m_process;
    // Cleared and disconnected before the kill, because waitForFinished() can emit finished() and
    // processFinished() would then run for a stopped run.
    m_process = nullptr;
    p->disconnect(this);
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
    }
    // Not deleted directly, as this can run inside one of the process's own signals.
    p->deleteLater();
}

void ExtractionClient::start(const QString &kind, const QString &book, const QString &dir,
                             const BookOptions &options)
{
    stopProcess();
    // A handler may call start() while an older deliver() is on the stack; the changed number ends
    // that loop without touching the new run's queue or m_delivering.
    ++m_generation;
    m_queue.clear();
    m_decoder = Decoder();
    m_started = true;
    m_ended = m_sawEnd = m_ok = m_libraryFailure = m_startFailed = false;
    m_delivering = false;   // a run started from a handler of the previous one
    m_error.clear();

    m_process = new QProcess(this);
    m_process->setProgram(m_program.isEmpty() ? defaultWorkerProgram() : m_program);
    const bool password = !m_password.isEmpty();
    m_process->setArguments(RequestArguments({kind, book, dir, options, password}));
    if (!password)
        m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#if !defined(__SANITIZE_ADDRESS__)
    // An archive whose headers claim absurd sizes must end in a failed
    // allocation in the worker, not in a swapped-out machine.
    m_process->setChildProcessModifier([] {
        // Runs in the child between fork and exec, so the 1 GiB limit binds the worker and not
        // this process; only async-signal-safe calls belong here.
        struct rlimit rl { rlim_t(kMemoryLimit), rlim_t(kMemoryLimit) };
        ::setrlimit(RLIMIT_AS, &rl);
    });
#endif
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ExtractionClient::readOutput);
    connect(m_process, &QProcess::finished, this, &ExtractionClient::processFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // A crash also emits finished() and gets its text there; a failed start does not, so it is
        // handled here.
        if (e != QProcess::FailedToStart)
            return;
        m_startFailed = true;
        failRun(tr("The extraction program could not be started: %1")
                    .arg(m_process ? m_process->errorString() : QString()));
    });
    // Armed before start(), since a start that fails at once may run failRun() inside the call,
    // and a timer armed afterwards would keep running.
    m_stallTimer.start(m_stallTimeout);
    m_process->start();
    if (password && m_process) {
        // A pipe holds far more than a password: the write does not wait for
        // the worker to read it.
        m_process->write(m_password + '\n');
        m_process->closeWriteChannel();
        m_password.fill('\0');
        m_password.clear();
    }
}

void ExtractionClient::readOutput()
{
    if (!m_process)
        return;
    const QByteArray bytes = m_process->readAllStandardOutput();
    if (bytes.isEmpty())
        return;
    // The limit is on the silence between outputs, not on the whole run: with 20000 ms, a worker
    // reporting every 5 seconds can run for hours.
    m_stallTimer.start(m_stallTimeout);
    m_decoder.feed(bytes);
    while (auto rec = m_decoder.next()) {
        if (m_sawEnd) {   // nothing may follow End
            failRun(tr("The extraction program sent data after its end."));
            return;
        }
        m_sawEnd = rec->type == Record::End;
        m_queue.push_back({false, *rec});
    }
    if (m_decoder.failed()) {
        failRun(tr("The extraction program sent a malformed report (%1).").arg(m_decoder.failure()));
        return;
    }
    deliver();
}

void ExtractionClient::processFinished()
{
    if (!m_process)
        return;
    // The process can be gone while its last reports are still unread.
    readOutput();
    if (!m_process)   // readOutput failed the run
        return;
    m_stallTimer.stop();
    Item item;
    item.exit = true;
    if (m_decoder.hasPendingBytes() && !m_sawEnd)
        item.record.text = tr("The extraction program ended in the middle of a report.");
    else if (m_process->exitStatus() == QProcess::CrashExit)
        item.record.text = tr("The extraction program crashed.");
    else
        item.record.text = tr("The extraction program ended without a result.");
    // While a handler pumps events, End may still wait in the queue; this item then lies behind it
    // and finish() drops it.
    m_queue.push_back(item);
    deliver();
}

void ExtractionClient::stalled()
{
    failRun(tr("The extraction program stopped responding."));
}

void ExtractionClient::failRun(const QString &why)
{
    if (m_ended)
        return;
    stopProcess();
    // Reports already parsed are still handed out; the failure comes last.
    Item item;
    item.exit = true;
    item.record.text = why;
    m_sawEnd = false;
    // A queued End would be delivered first and hide the failure: Entry, End and then a stray
    // record must give Entry and then the exit item.
    std::erase_if(m_queue, [](const Item &i) { return i.exit || i.record.type == Record::End; });
    m_queue.push_back(item);
    deliver();
}

void ExtractionClient::deliver()
{
    // Reached again when a handler pumps events; the outer loop picks up the new items once that
    // handler returns, which keeps their order.
    if (m_delivering)
        return;
    m_delivering = true;
    const quint64 generation = m_generation;
    while (!m_queue.empty() && !m_ended && generation == m_generation) {
        // A copy, because a handler can clear the queue through start() while the signal still
        // refers to this text.
        const Item item = m_queue.front();
        m_queue.pop_front();
        if (item.exit) {
            stopProcess();
            finish(false, true, item.record.text);
            break;
        }
        const Parsed &r = item.record;
        switch (r.type) {
        case Record::Hello:
        case Record::Alive:
            break;
        case Record::Entry:
            emit entryListed(r.text, r.flag);
            break;
        case Record::Planned:
            emit entryPlanned(r.text, r.flag);
            break;
        case Record::Started:
            emit entryStarted(r.text);
            break;
        case Record::Stored:
            emit entryStored(r.text);
            break;
        case Record::Done:
            emit entryDone(r.text);
            break;
        case Record::Progress:
            emit progressed(r.done, r.total);
            break;
        case Record::Message:
            emit messageRaised(r.text);
            break;
        case Record::End:
            // The result is known, so a worker still shutting down is killed and its exit status
            // no longer counts.
            stopProcess();
            finish(r.flag, false, r.text);
            break;
        }
    }
    if (generation == m_generation)
        m_delivering = false;
}

void ExtractionClient::finish(bool ok, bool libraryFailure, const QString &error)
{
    // Set before the signal, so a handler of ended() already sees the result and may call start().
    m_ended = true;
    m_ok = ok;
    m_libraryFailure = libraryFailure;
    m_error = error;
    m_queue.clear();
    emit ended(ok, libraryFailure, error);
}

void ExtractionClient::cancel()
{
    if (isRunning())
        failRun(tr("The extraction was stopped."));
}

void ExtractionClient::waitForEnd()
{
    // Not to be called from a handler of a run still going: deliver() hands nothing on until that
    // handler returns, so m_ended would stay false.
    while (m_started && !m_ended)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The meta-object is compiled here, not in the library's shared moc file,
// so a program links only the classes it uses (the worker needs no decoder).
#include "moc_extractionclient.cpp"
