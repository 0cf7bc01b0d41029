// The RAR branch (.cbr, .rar): the worker extracts the book with its folders
// and reports every entry before writing it; the handlers below fill the page
// list and the extracted-files list from those reports. The worker tells the
// book's entries from their headers before any data, so the pages are put in
// the book state early and each one can be shown once its file is written;
// the lists the reports build replace them at the end.
#include "core/book/bookopener.h"

#include "core/archives/extractionclient.h"
#include "core/archives/failuretexts.h"
#include "core/book/booksink.h"
#include "core/pages/pagekind.h"

#include <climits>

namespace {

// One entry reported, folders included, before it is extracted; the pages
// are counted after each.
void sysRARFileProcessing(const BranchContext &context, BranchResult &result,
                          const QString &FileName, bool folder)
{
    const QString P = context.workDir + FileName;
    result.extractedFiles.append(P);
    if (!folder && IsPageName(FileName, context.options.allPictureKinds))
        result.pages.append(P);
    result.counted = true;
}

void sysRARProgress(BookSink &sink, qint64 FilesProcessed, qint64 FileCount)
{
    // Continuation headers of a volume set can take the count past the
    // total; the bar then stays full instead of stopping short.
    const qint64 maximum = qMax(FileCount, FilesProcessed);
    sink.progress(int(qMin<qint64>(FilesProcessed, INT_MAX)),
                  int(qMin<qint64>(maximum, INT_MAX)));
}

struct ReportedEntry {
    QString name;
    bool folder = false;
};

// The lists as the reports `entries` make them, from empty lists: an
// archive that reported no entry leaves the pages uncounted.
void BuildRarLists(const BranchContext &context, BranchResult &result,
                   const QList<ReportedEntry> &entries)
{
    result.pages.clear();
    result.extractedFiles.clear();
    result.counted = false;
    for (const ReportedEntry &e : entries)
        sysRARFileProcessing(context, result, e.name, e.folder);
}

} // namespace

void BookOpener::runRarBranch(const QString &F)
{
    startBranch();
    ExtractionClient sysRAR;
    // The entries the headers announce, then those reported in their turn.
    QList<ReportedEntry> planned, reported;
    QObject::connect(&sysRAR, &ExtractionClient::entryPlanned,
                     [&planned](const QString &name, bool folder) {
                         planned.append({name, folder});
                     });
    // The announced pages go into the book state before any file is written.
    bool known = false;
    auto knowPages = [&] {
        if (known || planned.isEmpty())
            return;
        known = true;
        BuildRarLists(m_context, m_result, planned);
        m_context.pagesKnown(m_result.pages);
    };
    QObject::connect(&sysRAR, &ExtractionClient::entryListed,
                     [&](const QString &name, bool folder) {
                         knowPages();
                         reported.append({name, folder});
                     });
    QObject::connect(&sysRAR, &ExtractionClient::entryDone, [&](const QString &name) {
        knowPages();
        m_context.pageWritten(m_context.workDir + name);
    });
    QObject::connect(&sysRAR, &ExtractionClient::progressed,
                     [this](qint64 done, qint64 total) {
                         sysRARProgress(m_sink, done, total);
                     });
    // The worker's one message: the archive cannot be opened.
    bool told = false;
    QObject::connect(&sysRAR, &ExtractionClient::messageRaised, [this, &told](const QString &text) {
        told = true;
        m_sink.message(text);
    });
    // The worker's first page is the page list's: same kinds, same order.
    if (!runWorker(sysRAR, QStringLiteral("rar"), F, m_context.options))
        return;
    BuildRarLists(m_context, m_result, reported);
    // A worker that crashed or hung is a library failure.
    if (sysRAR.libraryFailure() && !told)
        m_sink.message(FailureText::RarCannotOpen);
    // waitForEnd returned once the worker ended: the extraction is over
    // whatever the last progress report counted, and nothing is left to wait for.
    m_result.extractDone = true;
    m_sink.progressDone();
}
