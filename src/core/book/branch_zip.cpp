// The ZIP branch (.cbz, .zip): the worker extracts the book without folders
// (with them when they are kept) into the workspace while the status line
// names each file, then the page list and the extracted-files list are built
// from the archive's entries (paths with folders when these are kept).
#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"
#include "core/archives/failuretexts.h"
#include "core/archives/worker.h"
#include "core/base/reporttexts.h"
#include "core/book/booksink.h"

#include <QFileInfo>

namespace {

// The page list builder: every entry goes into the extracted files, the .JPG
// and .PNG ones into the pages, each as the workspace path it was written to.
void BuildZipLists(const BranchContext &context, BranchResult &result, const QStringList &entries)
{
    result.pages = PagePaths(context, entries);
    result.extractedFiles.clear();
    for (const QString &name : entries)
        result.extractedFiles.append(context.workDir + name);
    result.counted = true;
}

} // namespace

void BookOpener::runZipBranch(const QString &F)
{
    const QString &workDir = m_context.workDir;
    m_sink.showStatus(QString());

    QStringList entries;
    QStringList stored;   // the entries' paths as stored, folders included
    ExtractionClient sysZIP;
    QObject::connect(&sysZIP, &ExtractionClient::entryListed,
                     [&entries, &stored](const QString &name, bool folder) {
                         if (folder)
                             return;
                         entries << name;
                         stored << name;
                     });
    QObject::connect(&sysZIP, &ExtractionClient::entryStored,
                     [&stored](const QString &path) {
                         if (!stored.isEmpty())
                             stored.last() = path;
                     });
    // The worker lists every entry before it writes any: at the first file
    // it writes, the lists are what they will be, and the pages can be shown
    // as their files arrive.
    bool known = false;
    auto knowPages = [&] {
        if (known)
            return;
        known = true;
        BuildZipLists(m_context, m_result, entries);
        m_context.pagesKnown(m_result.pages);
    };
    QObject::connect(&sysZIP, &ExtractionClient::entryDone, [&](const QString &name) {
        knowPages();
        m_context.pageWritten(workDir + name);
    });
    auto report = [this](const QString &name) {
        m_sink.showStatus(ReportText(Report::Extracting).arg(QFileInfo(name).fileName()));
        m_sink.pump();
    };
    QObject::connect(&sysZIP, &ExtractionClient::entryStarted, [&](const QString &name) {
        knowPages();
        report(name);
    });
    // Reports without a name (progress, the end of the batch) show "Extracting " alone.
    QObject::connect(&sysZIP, &ExtractionClient::progressed, [report] { report(QString()); });
    QObject::connect(&sysZIP, &ExtractionClient::ended, [report] { report(QString()); });
    QObject::connect(&sysZIP, &ExtractionClient::messageRaised,
                     [this](const QString &text) { m_sink.message(text); });
    // The worker's first page is the page list's: same kinds, same order.
    if (!runWorker(sysZIP, QStringLiteral("zip"), F, m_context.options)) {
        m_sink.hideStatus();
        return;
    }
    if (sysZIP.libraryFailure())
        m_sink.message(sysZIP.startFailed() ? FailureText::ZipLibraryMissing
                                               : FailureText::ZipLibraryFailed);

    BuildZipLists(m_context, m_result, entries);
    m_result.storedPaths = stored;
    m_sink.hideStatus();
}
