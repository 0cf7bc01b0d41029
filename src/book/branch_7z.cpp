// The 7z branch (.cb7, .7z): 7zz extracts every file of the book straight
// into the workspace (below its folders when they are kept) while the program
// stays alive; its end sets the flag the wait looks at, then the workspace is
// scanned for pages.
#include "book/bookopener.h"

#include "archives/sevenziplisting.h"
#include "archives/sevenzipprocess.h"
#include "book/booksession.h"
#include "book/booksink.h"

namespace {

// The archiver's end, on the thread that runs the open.
void sysCreatePTerminate(BookState &book, BookSink &sink, SevenZipProcess &process,
                         quint32 ExitCode)
{
    if (process.stoppedForSize())
        sink.message(SevenZipProcess::SizeLimitMessage(process.sizeLimit()));
    else if (ExitCode != 0)
        sink.message(QStringLiteral("Term %1").arg(ExitCode));
    book.FExtractDone = true;
}

} // namespace

void BookOpener::run7zBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    SevenZipProcess &sysCreateP = m_session.archiver();
    // Connected for this run only: the process outlives the open.
    struct Connection {
        QMetaObject::Connection c;
        ~Connection() { QObject::disconnect(c); }
    } terminate{QObject::connect(&sysCreateP, &SevenZipProcess::terminated, &sysCreateP,
                                 [this, &book, &sysCreateP](quint32 code) {
                                     sysCreatePTerminate(book, m_sink, sysCreateP, code);
                                 })};
    const bool keepFolders = m_session.openOptions().keepFolders;
    sysCreateP.setKeepFolders(keepFolders);
    const QString archiver = SevenZipProcess::ArchiverPath(m_session.programs().programFile);
    // Throws with the system's reason when 7zz cannot be started, which ends
    // the open before the wait.
    sysCreateP.Execute(archiver, F, book.FWorkDir);
    // Without the folders, the stored paths tell what the extraction left
    // out; they are listed while it runs.
    SevenZipListing listing;
    if (!keepFolders)
        listing.start(archiver, F);
    m_session.WaitForExtraction();
    m_session.CollectPages();
    if (!keepFolders)
        m_session.setStoredPaths(listing.files());
}
