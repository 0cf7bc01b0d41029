#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"
#include "core/book/booksession.h"

BookOpener::BookOpener(BookSession &session) : m_session(session), m_sink(session.sink()) {}

void BookOpener::run(const BookKindRow &kind, const QString &F)
{
    (this->*kind.branch)(F);
}

void BookOpener::startBranch()
{
    BookState &book = m_session.book();
    book.FLastIndex = 0;
    book.FExtractDone = false;
    book.FPages.clear();
    book.FExtractedFiles.clear();
}

bool BookOpener::runWorker(ExtractionClient &client, const QString &kind, const QString &F,
                           const BookOptions &options)
{
    client.setWorkerProgram(m_session.programs().workerProgram);
    // Stoppable from the start: a handler may pump events even while the
    // worker is being started (one that cannot start ends the run there).
    m_session.setBackEndStop([&client] { client.cancel(); });
    client.start(kind, F, m_session.book().FWorkDir, options);
    client.waitForEnd();
    m_session.setBackEndStop({});
    return !m_session.wasStopped();
}
