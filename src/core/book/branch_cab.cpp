// The cabinet branch (.cbc, .cab): the worker extracts every file with its
// folders; on success the workspace is scanned for pages. The worker lists
// the files before it writes any, so the pages are known early and the first
// one is shown as soon as it is written; the scan at the end makes the lists.
#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"

void BookOpener::runCabBranch(const QString &F)
{
    startBranch();
    const QString &workDir = m_context.workDir;
    QStringList written;
    QStringList listed;
    bool known = false;
    auto knowPages = [&] {
        if (known)
            return;
        known = true;
        m_context.pagesKnown(PagePaths(m_context, listed));
    };
    ExtractionClient sysCAB;
    QObject::connect(&sysCAB, &ExtractionClient::entryListed,
                     [&listed, &known](const QString &path, bool folder) {
                         if (!folder && !known)
                             listed << path;
                     });
    QObject::connect(&sysCAB, &ExtractionClient::entryStarted,
                     [&](const QString &path) { written << workDir + path; });
    // Only a worker that listed the files first tells of files done.
    QObject::connect(&sysCAB, &ExtractionClient::entryDone, [&](const QString &path) {
        knowPages();
        m_context.pageWritten(workDir + path);
    });
    if (!runWorker(sysCAB, QStringLiteral("cab"), F))
        return;
    // The lists are made as they always were; the early ones only showed pages.
    if (sysCAB.ok() && !sysCAB.libraryFailure())
        CollectPages(m_context, m_result);
    else
        // What a failed cabinet left behind goes with the next book.
        m_result.extractedFiles = written;
}
