// The 7z branch (.cb7, .7z): 7zz extracts every file of the book straight
// into the workspace while the window stays alive; its end sets the flag the
// wait looks at, then the workspace is scanned for pages.
#include "book/bookopener.h"

#include "app/tfrmreader.h"
#include "archives/sevenzipprocess.h"
#include "book/booksession.h"
#include "book/booksink.h"

namespace {

// The archiver's end, on the GUI thread.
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
    // The process component belongs to the main window and lives as long as
    // it does, so a run still going is known to the next open.
    const QString name = QStringLiteral("sysCreateP");
    auto *sysCreateP = m_reader.findChild<SevenZipProcess *>(name, Qt::FindDirectChildrenOnly);
    if (!sysCreateP) {
        sysCreateP = new SevenZipProcess(&m_reader);
        sysCreateP->setObjectName(name);
        BookState *book = &m_reader.book;
        BookSink *sink = &m_sink;
        QObject::connect(sysCreateP, &SevenZipProcess::terminated, sysCreateP,
                         [book, sink, sysCreateP](quint32 code) {
                             sysCreatePTerminate(*book, *sink, *sysCreateP, code);
                         });
    }
    // Throws with the system's reason when 7zz cannot be started, which ends
    // the open before the wait.
    sysCreateP->Execute(SevenZipProcess::ArchiverPath(m_reader.environment().programFile), F,
                        m_reader.book.FWorkDir);
    m_session.WaitForExtraction();
    m_session.CollectPages();
}
