#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"
#include "core/base/vumo_error.h"

#include <exception>

BookOpener::BookOpener(BranchContext &context) : m_context(context), m_sink(context.sink) {}

BranchResult BookOpener::run(const BookKindRow &kind, const QString &F)
{
    m_result = {};
    try {
        (this->*kind.branch)(F);
    } catch (const VumoError &e) {
        m_result.ending = BranchResult::Ending::Failed;
        m_result.error = e.text();
    } catch (const std::exception &e) {
        m_result.ending = BranchResult::Ending::Failed;
        m_result.error = QString::fromLocal8Bit(e.what());
    }
    // A branch returns early once its open was stopped, with what it has.
    if (m_result.ending == BranchResult::Ending::Done && m_context.stopped())
        m_result.ending = BranchResult::Ending::Stopped;
    return std::move(m_result);
}

void BookOpener::startBranch()
{
    m_context.branchStarts();
    m_result.extractDone = false;
}

bool BookOpener::runWorker(ExtractionClient &client, const QString &kind, const QString &F,
                           const BookOptions &options, const QStringList &handled)
{
    client.setWorkerProgram(m_context.programs.workerProgram);
    // Stoppable from the start: a handler may pump events even while the
    // worker is being started (one that cannot start ends the run there).
    m_context.setStop([&client] { client.cancel(); });
    client.start(kind, F, m_context.workDir, options);
    client.waitForEnd();
    m_context.setStop({});
    if (m_context.stopped())
        return false;
    // The worker itself ended the open with an error (it could not write
    // the book, and took away what it wrote): the open fails with it.
    if (!client.libraryFailure() && !client.error().isEmpty() &&
        !handled.contains(client.error()))
        throw VumoError(client.error());
    return true;
}
