// The cabinet branch (.cbc, .cab): the worker extracts every file with its
// folders; on success the workspace is scanned for pages. The worker lists
// the files before it writes any, so the pages are known early and the first
// one is shown as soon as it is written; the scan at the end makes the lists.
#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"
#include "core/book/booksession.h"

void BookOpener::runCabBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    QStringList written;
    QStringList listed;
    bool known = false;
    auto knowPages = [&] {
        if (known)
            return;
        known = true;
        m_session.pagesKnown(listed);
    };
    ExtractionClient sysCAB;
    QObject::connect(&sysCAB, &ExtractionClient::entryListed,
                     [&listed, &known](const QString &path, bool folder) {
                         if (!folder && !known)
                             listed << path;
                     });
    QObject::connect(&sysCAB, &ExtractionClient::entryStarted,
                     [&](const QString &path) { written << book.FWorkDir + path; });
    // Only a worker that listed the files first tells of files done.
    QObject::connect(&sysCAB, &ExtractionClient::entryDone, [&](const QString &path) {
        knowPages();
        m_session.pageWritten(book.FWorkDir + path);
    });
    if (!runWorker(sysCAB, QStringLiteral("cab"), F))
        return;
    // The lists are made as they always were; the early ones only showed pages.
    book.FPages.clear();
    book.FLastIndex = 0;
    if (sysCAB.ok() && !sysCAB.libraryFailure())
        m_session.CollectPages();
    else
        // What a failed cabinet left behind goes with the next book.
        book.FExtractedFiles = written;
}
