#include "book/booksession.h"

#include "app/workspace.h"
#include "archives/sevenzipprocess.h"
#include "book/booksink.h"

BookSession::BookSession(BookState &book, BookSink &sink, Workspace *workspace,
                         Programs programs, QObject *parent)
    : QObject(parent), m_book(book), m_sink(sink), m_workspace(workspace),
      m_programs(std::move(programs))
{
    m_scan.Recursive = false;
    m_scan.OnFileFound = [this](TTreeScanner &sender) {
        sender.ContinueScan = true;
        m_book.FPages.add(sender.FileFound());
    };
}

BookSession::~BookSession() = default;

SevenZipProcess &BookSession::archiver()
{
    if (!m_archiver) {
        m_archiver = new SevenZipProcess(this);
        m_archiver->setObjectName(QStringLiteral("sysCreateP"));
    }
    return *m_archiver;
}

void BookSession::WaitForExtraction()
{
    // Sleeps between events instead of spinning: the flag is only ever set
    // by an event handler, after which we look again.
    while (!m_book.FExtractDone)
        m_sink.pump(true);
}

void BookSession::CollectPages()
{
    // The scanner takes "" for the current folder, which is never ours.
    if (m_book.FWorkDir.isEmpty())
        return;
    m_scan.InitialDirectory = m_book.FWorkDir;
    m_scan.Recursive = true;
    m_scan.FileMask = QStringLiteral("*.jpg");
    m_scan.Scan();
    m_scan.FileMask = QStringLiteral("*.png");
    m_scan.Scan();
    m_scan.Recursive = false;
    m_book.FExtractedFiles = m_book.FPages.items();
    m_sink.progressDone();
    m_book.FLastIndex = m_book.FPages.count() - 1;
}

bool BookSession::haveWorkspace()
{
    if (!m_workspace)
        return !m_book.FWorkDir.isEmpty();
    // The folder command may have removed the workspace, or it could not be
    // made at start; a back-end only ever gets a folder that is ours alone.
    const bool ok = m_workspace->EnsureWorkspaceFolder();
    m_book.FWorkDir = m_workspace->path();
    if (!ok)
        m_sink.message(m_workspace->failure());
    return ok;
}

void BookSession::DeleteExtractedFiles()
{
    if (m_workspace)
        m_workspace->DeleteExtractedFiles(m_book.FExtractedFiles);
}

void BookSession::RemoveWorkspaceFolder()
{
    if (m_workspace)
        m_workspace->RemoveWorkspaceFolder();
}
