// The cabinet branch (.cbc, .cab): the worker extracts every file with its
// folders; on success the workspace is scanned for pages.
#include "book/bookopener.h"

#include "archives/extractionclient.h"
#include "book/booksession.h"

void BookOpener::runCabBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    QStringList written;
    ExtractionClient sysCAB;
    sysCAB.setWorkerProgram(m_session.programs().workerProgram);
    QObject::connect(&sysCAB, &ExtractionClient::entryStarted,
                     [&](const QString &path) { written << book.FWorkDir + path; });
    sysCAB.start(QStringLiteral("cab"), F, book.FWorkDir);
    // Another open or the window's close stops the worker at once.
    m_session.setBackEndStop([&sysCAB] { sysCAB.cancel(); });
    sysCAB.waitForEnd();
    m_session.setBackEndStop({});
    if (m_session.wasStopped())
        return;
    if (sysCAB.ok() && !sysCAB.libraryFailure())
        m_session.CollectPages();
    else
        // What a failed cabinet left behind goes with the next book.
        book.FExtractedFiles = written;
}
