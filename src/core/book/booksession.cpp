#include "core/book/booksession.h"

#include "core/archives/failuretexts.h"
#include "core/archives/sevenzipprocess.h"
#include "core/base/diskspace.h"
#include "core/base/workspace.h"
#include "core/book/bookkind.h"
#include "core/book/bookopener.h"
#include "core/book/booksink.h"
#include "core/book/leftout.h"
#include "core/book/pdflock.h"
#include "core/book/samenames.h"
#include "core/book/workspacefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <utility>

// The session's side of a branch's context.
class BookSession::OpenContext : public BranchContext {
public:
    explicit OpenContext(BookSession &session)
        : BranchContext(session.m_openOptions, session.m_book.FWorkDir, session.m_sink,
                        session.m_programs),
          m_session(session)
    {
        password = session.m_openPassword;
    }
    SevenZipProcess &archiver() override { return m_session.archiver(); }
    void branchStarts() override
    {
        BookState &book = m_session.m_book;
        book.FLastIndex = 0;
        book.FExtractDone = false;
        book.FPages.clear();
        book.FExtractedFiles.clear();
    }
    void setStop(std::function<void()> stop) override { m_session.m_stopBackEnd = std::move(stop); }
    bool stopped() const override { return m_session.m_stopped; }
    void pagesKnown(const QStringList &pages) override { m_session.pagesKnown(pages); }
    void pageWritten(const QString &path) override { m_session.m_unpacked.written(path); }

private:
    BookSession &m_session;
};

BookSession::BookSession(BookState &book, BookSink &sink, Workspace *workspace,
                         Programs programs, QObject *parent)
    : QObject(parent), m_book(book), m_sink(sink), m_workspace(workspace),
      m_programs(std::move(programs))
{
    // A later open may have been asked for already: its book replaces this one.
    connect(&m_unpacked, &UnpackedPages::firstPageReady, this, [this] {
        if (isCurrentOpen() && !m_stopped)
            emit firstPageReady(m_current);
    });
}

BookSession::~BookSession() = default;

void BookSession::OpenBook(const QString &F, Origin origin, std::function<void()> then)
{
    const Request request{F, origin, false};
    // A request that will be refused leaves a running open as it is.
    if (m_opening && refuses(request))
        return;
    if (m_opening) {
        const bool sameBook = !m_current.folder && m_current.path == F && !m_hasPending && !m_stopped;
        if (sameBook && then) {
            if (m_unpacked.isUnpacking())
                then();
            else
                m_currentThen = std::move(then);
            return;
        }
        queue(request, std::move(then));
        return;
    }
    if (runOpen(request) && then)
        then();
    runPending();
}

void BookSession::queue(const Request &request, std::function<void()> then)
{
    // We are inside the running open's event pump: remember the request and
    // let the running open end first, so two books never mix. Its back-end
    // is stopped, as its book is about to go.
    m_hasPending = true;
    m_pending = request;
    m_pendingThen = std::move(then);
    emit openQueued(request);
    stopOpen();
}

void BookSession::stopOpen()
{
    if (!m_opening || !m_stopBackEnd)
        return;
    m_stopped = true;
    const std::function<void()> stop = std::move(m_stopBackEnd);
    m_stopBackEnd = nullptr;
    stop();
    // The back-end is gone: whatever lies in the workspace is what it wrote.
    if (m_workspace)
        m_book.FExtractedFiles = FilesBelow(m_book.FWorkDir);
}

void BookSession::pagesKnown(const QStringList &pages)
{
    m_book.FPages.clear();
    for (const QString &page : pages)
        m_book.FPages.add(page);
    m_book.FLastIndex = m_book.FPages.count() - 1;
    // As at the open's end: page commands so far moved over the old list.
    keepPageInBook();
    m_unpacked.begin(m_book.FPages.isEmpty() ? QString() : m_book.FPages.at(0));
    if (m_currentThen)
        std::exchange(m_currentThen, nullptr)();
}

void BookSession::keepPageInBook()
{
    if (m_book.FPageIndex < 0 || m_book.FPageIndex > m_book.FLastIndex)
        m_book.FPageIndex = 0;
}

void BookSession::apply(const BranchResult &result)
{
    if (result.extractDone)
        m_book.FExtractDone = *result.extractDone;
    // A stopped open's book is gone: only its files matter, to be deleted
    // with the next book's start. With a workspace, stopOpen listed what
    // lies in it.
    if (result.ending == BranchResult::Ending::Stopped) {
        if (!m_workspace)
            m_book.FExtractedFiles = result.extractedFiles;
        return;
    }
    m_book.FPages.clear();
    for (const QString &page : result.pages)
        m_book.FPages.add(page);
    m_book.FLastIndex = result.counted ? m_book.FPages.count() - 1 : 0;
    m_book.FExtractedFiles = result.extractedFiles;
    m_storedPaths = result.storedPaths;
    // Page commands that ran in the open's event pumps moved over the old
    // list; a position the new book does not have starts it at its first page.
    keepPageInBook();
}

void BookSession::OpenFolder(const QString &folder)
{
    const Request request{folder, Origin::Command, true};
    if (m_opening) {
        queue(request, nullptr);
        return;
    }
    runFolderOpen(request);
    runPending();
}

void BookSession::runPending()
{
    while (m_hasPending) {
        m_hasPending = false;
        const Request request = m_pending;
        const std::function<void()> then = std::move(m_pendingThen);
        m_pendingThen = nullptr;
        if (request.folder) {
            runFolderOpen(request);
        } else {
            if (runOpen(request) && then)
                then();
        }
    }
}

namespace {
// Marks an open as running for as long as it lives.
struct Running {
    bool &flag;
    explicit Running(bool &f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
};

// Ends an unpacking however the branch ends; nothing is left to stop then.
struct Unpacking {
    UnpackedPages &pages;
    std::function<void()> &stop;
    ~Unpacking()
    {
        stop = nullptr;
        pages.end();
    }
};
} // namespace

bool BookSession::refuses(const Request &request)
{
    // Refused before anything is deleted: the open book stays as it was.
    if (!BookKindOf(request.path)) {
        m_sink.message(FailureText::UnknownFormat);
        emit refused(request);
        return true;
    }
    // Likewise refused when there is nowhere to extract to.
    if (!haveWorkspace()) {
        emit refused(request);
        return true;
    }
    return false;
}

bool BookSession::lacksSpace(const Request &request)
{
    // The open book's files go before the new one is written: their room
    // counts as free.
    qint64 freed = 0;
    if (m_workspace)
        for (const QString &file : std::as_const(m_book.FExtractedFiles))
            freed += qMax<qint64>(QFileInfo(file).size(), 0);
    const QString shortage =
        SpaceShortage(m_book.FWorkDir, BookKindOf(request.path)->unpackedSize(request.path), freed);
    if (shortage.isEmpty())
        return false;
    // Nothing is written and the book on screen stays.
    m_sink.message(shortage);
    emit refused(request);
    return true;
}

bool BookSession::unlocked(const Request &request)
{
    m_openPassword.clear();
    const BookKindRow *kind = BookKindOf(request.path);
    if (!kind->locked || !kind->locked(request.path))
        return true;
    m_stopped = false;
    const PdfUnlock unlock =
        UnlockPdf(request.path, m_book.FWorkDir, m_sink, m_programs,
                  [this](std::function<void()> stop) { m_stopBackEnd = std::move(stop); });
    if (m_stopped || m_hasPending)
        return false;
    if (unlock.cancelled) {
        m_sink.message(FailureText::PdfNoPassword);
        emit refused(request);
        return false;
    }
    m_openPassword = unlock.password;
    return true;
}

bool BookSession::runOpen(const Request &request)
{
    const QString &F = request.path;
    if (refuses(request) || lacksSpace(request))
        return false;
    const BookKindRow *kind = BookKindOf(F);
    const Running running(m_opening);
    if (!unlocked(request))
        return false;
    beginOpen(request);
    m_extractedWithFolders = m_openOptions.keepFolders;
    m_storedPaths.clear();
    m_book.FBookFile = F;
    BranchResult result;
    {
        const Unpacking unpacking{m_unpacked, m_stopBackEnd};
        OpenContext context(*this);
        m_openPassword.fill('\0');
        m_openPassword.clear();
        result = BookOpener(context).run(*kind, F);
        // In before the unpacking ends, so the book is whole when it is told.
        apply(result);
    }
    if (result.ending == BranchResult::Ending::Failed) {
        emit failed(request, result.error);
        return false;
    }
    // Stopped for another open or the window's close: this book is gone.
    if (result.ending == BranchResult::Ending::Stopped)
        return false;
    emit opened(request);
    if (m_currentThen)
        std::exchange(m_currentThen, nullptr)();
    tellLeftOut(request);
    tellSameNames();
    return true;
}

void BookSession::tellSameNames()
{
    if (m_openOptions.keepFolders)
        return;
    const int lost = SameNamePagesLeftOut(m_storedPaths, m_openOptions.allPictureKinds);
    // As for left-out kinds: a book about to be replaced tells nothing.
    if (lost > 0 && !m_hasPending)
        m_sink.notice(SameNamesMessage(lost));
}

void BookSession::beginOpen(const Request &request)
{
    m_openOptions = m_options;
    m_current = request;
    m_stopped = false;
    // A `then` of an earlier open that never came to its pages is not this one's.
    m_currentThen = nullptr;
    emit opening(request);
    m_book.FIsFolder = request.folder;
    DeleteExtractedFiles();
    m_book.allPictureKinds = m_openOptions.allPictureKinds;
    m_book.FPageIndex = 0;
    // A book's previous pages stay listed until its branch clears them;
    // they follow this open's order meanwhile.
    m_book.FPages.setNumberOrder(m_openOptions.numberOrder);
}

void BookSession::runFolderOpen(const Request &request)
{
    const Running running(m_opening);
    beginOpen(request);
    // Removes the workspace only when it is empty; a book file opened later
    // makes it again.
    RemoveWorkspaceFolder();
    m_book.FLastIndex = 0;
    m_book.FBookFile = QStringLiteral("Directory");
    m_book.FPages.clear();
    // Only the folder's own pictures, not its subfolders'.
    for (const QString &page : ScanForPages(request.path, false, m_openOptions.allPictureKinds))
        m_book.FPages.add(page);
    m_book.FPageIndex = 0;
    m_book.FLastIndex = m_book.FPages.count() - 1;
    emit opened(request);
    if (m_currentThen)
        std::exchange(m_currentThen, nullptr)();
    tellLeftOut(request);
}

void BookSession::tellLeftOut(const Request &request)
{
    if (m_openOptions.allPictureKinds)
        return;
    QStringList found;
    if (request.folder) {
        // The folder's own pictures, as its page scan sees them.
        const QDir folder(request.path);
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            found << folder.filePath(name);
    } else if (!m_book.FWorkDir.isEmpty()) {
        // Whatever the branch wrote: the workspace holds no earlier book's
        // pictures, since these go with this book's files.
        found = FilesBelow(m_book.FWorkDir);
    }
    const QStringList left = LeftOutPictures(found);
    if (!request.folder) {
        // Left in the workspace, the next book opened with every kind would
        // take them for its own pages.
        QSet<QString> listed(m_book.FExtractedFiles.cbegin(), m_book.FExtractedFiles.cend());
        for (const QString &f : left)
            if (!listed.contains(f))
                m_book.FExtractedFiles.append(f);
    }
    // A book about to be replaced leaves the telling to the next one.
    if (!left.isEmpty() && !m_hasPending)
        m_sink.notice(LeftOutMessage(left.size()));
}

SevenZipProcess &BookSession::archiver()
{
    if (!m_archiver) {
        m_archiver = new SevenZipProcess(this);
        m_archiver->setObjectName(QStringLiteral("sysCreateP"));
    }
    return *m_archiver;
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
        m_workspace->DeleteExtractedFiles(m_book.FExtractedFiles, m_extractedWithFolders);
}

void BookSession::RemoveWorkspaceFolder()
{
    if (m_workspace)
        m_workspace->RemoveWorkspaceFolder();
}

// The meta-object is compiled here, not in the library's shared moc file,
// so a program links only the classes it uses (the worker needs no decoder).
#include "moc_booksession.cpp"
