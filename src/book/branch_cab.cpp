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
    sysCAB.waitForEnd();
    if (sysCAB.ok() && !sysCAB.libraryFailure())
        m_session.CollectPages();
    else
        // What a failed cabinet left behind goes with the next book.
        book.FExtractedFiles = written;
}
