// The RAR branch (.cbr, .rar): the worker extracts the book with its folders
// and reports every entry before writing it; the handlers below fill the page
// list and the extracted-files list from those reports as they come.
#include "book/bookopener.h"

#include "archives/extractionclient.h"
#include "archives/failuretexts.h"
#include "book/booksession.h"
#include "book/booksink.h"
#include "book/pagekind.h"

#include <climits>

namespace {

// One entry reported, folders included, before it is extracted.
void sysRARFileProcessing(BookState &book, const QString &FileName, bool folder, bool allKinds)
{
    const QString P = book.FWorkDir + FileName;
    book.FExtractedFiles.append(P);
    if (!folder && IsPageName(FileName, allKinds))
        book.FPages.add(P);
    book.FLastIndex = book.FPages.count() - 1;
}

void sysRARProgress(BookState &book, BookSink &sink, qint64 FilesProcessed, qint64 FileCount)
{
    if (FileCount <= FilesProcessed)
        book.FExtractDone = true;
    // Continuation headers of a volume set can take the count past the
    // total; the bar then stays full instead of stopping short.
    const qint64 maximum = qMax(FileCount, FilesProcessed);
    sink.progress(int(qMin<qint64>(FilesProcessed, INT_MAX)),
                  int(qMin<qint64>(maximum, INT_MAX)));
}

} // namespace

void BookOpener::runRarBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    ExtractionClient sysRAR;
    sysRAR.setWorkerProgram(m_session.programs().workerProgram);
    QObject::connect(&sysRAR, &ExtractionClient::entryListed,
                     [&book, allKinds = m_session.openOptions().allPictureKinds](
                         const QString &name, bool folder) {
                         sysRARFileProcessing(book, name, folder, allKinds);
                     });
    QObject::connect(&sysRAR, &ExtractionClient::progressed,
                     [this, &book](qint64 done, qint64 total) {
                         sysRARProgress(book, m_sink, done, total);
                     });
    // The worker's one message: the archive cannot be opened.
    bool told = false;
    QObject::connect(&sysRAR, &ExtractionClient::messageRaised, [this, &told](const QString &text) {
        told = true;
        m_sink.message(text);
    });
    sysRAR.start(QStringLiteral("rar"), F, book.FWorkDir);
    // Another open or the window's close stops the worker at once.
    m_session.setBackEndStop([&sysRAR] { sysRAR.cancel(); });
    sysRAR.waitForEnd();
    m_session.setBackEndStop({});
    if (m_session.wasStopped())
        return;
    // A worker that crashed or hung is a library failure.
    if (sysRAR.libraryFailure() && !told)
        m_sink.message(FailureText::RarCannotOpen);
    if (!book.FExtractDone)
        book.FExtractDone = true;
    m_session.WaitForExtraction();
    m_sink.progressDone();
}
