#include "book/bookopener.h"

#include "aids/thumbnailbrowser.h"
#include "app/apptitle.h"
#include "app/prompter.h"
#include "app/tfrmreader.h"
#include "app/vumo_error.h"
#include "book/booksession.h"
#include "book/booksink.h"
#include "viewer/pageviewer.h"

#include <QFileInfo>
#include <QScrollArea>

BookOpener::BookOpener(TfrmReader &reader, BookSession &session)
    : m_reader(reader), m_session(session), m_sink(session.sink())
{
}

void BookOpener::OpenBook(const QString &F, Origin origin, std::function<void()> then)
{
    if (m_opening) {
        // We are inside the running open's event pump: remember the request
        // and let the running open finish first, so two books never mix.
        m_hasPending = true;
        m_pendingIsFolder = false;
        m_pendingPath = F;
        m_pendingOrigin = origin;
        m_pendingThen = std::move(then);
        return;
    }
    runOpen(F, origin);
    if (then)
        then();
    runPending();
}

void BookOpener::OpenFolder(const QString &folder)
{
    if (m_opening) {
        m_hasPending = true;
        m_pendingIsFolder = true;
        m_pendingPath = folder;
        m_pendingThen = nullptr;
        return;
    }
    runFolderOpen(folder);
    runPending();
}

void BookOpener::runPending()
{
    while (m_hasPending) {
        m_hasPending = false;
        const QString path = m_pendingPath;
        const std::function<void()> then = std::move(m_pendingThen);
        m_pendingThen = nullptr;
        if (m_pendingIsFolder) {
            runFolderOpen(path);
        } else {
            runOpen(path, m_pendingOrigin);
            if (then)
                then();
        }
    }
}

void BookOpener::beginOpen(const QString &F)
{
    BookState &book = m_reader.book;
    m_session.DeleteExtractedFiles();
    m_reader.ScrollBox1->setCursor(Qt::WaitCursor);
    m_reader.setWindowTitle(QStringLiteral("Vumo - Reader ( -- Loading -- )"));
    book.FPageIndex = 0;
    book.FBookFile = F;
    book.FIsFolder = false;
    m_reader.adjust.ResetAdjustments();
    try {
        m_reader.thumbs().ClearThumbnails();
    } catch (...) {
        // A failure to clear the strip does not stop the open.
    }
}

void BookOpener::startBranch()
{
    BookState &book = m_reader.book;
    book.FLastIndex = 0;
    book.FExtractDone = false;
    book.FPages.clear();
    book.FExtractedFiles.clear();
}

void BookOpener::commonTail(const QString &F)
{
    // Page commands that ran in the open's event pumps moved over the old
    // list; a position the new book does not have starts it at its first page.
    BookState &book = m_reader.book;
    if (book.FPageIndex < 0 || book.FPageIndex > book.FLastIndex)
        book.FPageIndex = 0;
    m_reader.viewer().ShowPage();
    // A book without pages shows none, not the previous book's under its name.
    if (book.FPages.isEmpty())
        m_reader.viewer().ClearPage();
    m_reader.ScrollBox1->unsetCursor();
    m_reader.enablePageControls();
    m_reader.setWindowTitle(QStringLiteral("Vumo - Reader ( ---Creating Thumbs --- )"));
    m_reader.thumbs().BuildThumbnails();
    const QString name = QFileInfo(F).fileName();
    m_reader.setWindowTitle(QStringLiteral("Vumo - Reader (") + name + QLatin1Char(')'));
    SetApplicationTitle(name);
}

void BookOpener::runOpen(const QString &F, Origin origin)
{
    const BookKindRow *kind = BookKindOf(F);
    if (!kind) {
        // Refused before anything is deleted: the open book stays as it was.
        m_sink.message(QStringLiteral("Unknown Format for that file"));
        return;
    }
    // Likewise refused when there is nowhere to extract to.
    if (!m_session.haveWorkspace())
        return;
    m_opening = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_opening};

    beginOpen(F);
    try {
        if (kind->backEnd != BookKind::Zip)
            startBranch();
        switch (kind->backEnd) {
        case BookKind::Zip: runZipBranch(F); break;
        case BookKind::Rar: runRarBranch(F); break;
        case BookKind::SevenZip: run7zBranch(F); break;
        case BookKind::Cbv: runCbvBranch(F); break;
        case BookKind::Zlb: runZlbBranch(F); break;
        case BookKind::Shc: runShcBranch(F); break;
        case BookKind::Cab: runCabBranch(F); break;
        }
    } catch (const VumoError &e) {
        // The open ends here; the loading caption and the hourglass stay.
        if (origin != Origin::Drop)
            m_reader.prompter().showError(&m_reader, e.text());
        return;
    } catch (const std::exception &e) {
        if (origin != Origin::Drop)
            m_reader.prompter().showError(&m_reader, QString::fromLocal8Bit(e.what()));
        return;
    }
    try {
        commonTail(F);
    } catch (const VumoError &e) {
        if (origin != Origin::Drop)
            m_reader.prompter().showError(&m_reader, e.text());
    }
}

void BookOpener::runFolderOpen(const QString &folder)
{
    m_opening = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_opening};

    BookState &book = m_reader.book;
    book.FIsFolder = true;
    m_session.DeleteExtractedFiles();
    // Removes the workspace only when it is empty; a book file opened later
    // makes it again.
    m_session.RemoveWorkspaceFolder();
    m_reader.ScrollBox1->setCursor(Qt::WaitCursor);
    m_reader.setWindowTitle(QStringLiteral("Vumo - Reader ( --- Loading --- )"));
    book.FPageIndex = 0;
    book.FLastIndex = 0;
    book.FBookFile = QStringLiteral("Directory");
    m_reader.adjust.ResetAdjustments();
    m_reader.thumbs().ClearThumbnails();
    book.FPages.clear();
    TTreeScanner &scan = m_session.scanner();
    scan.InitialDirectory = folder;
    scan.FileMask = QStringLiteral("*.jpg");
    scan.Scan();
    scan.FileMask = QStringLiteral("*.png");
    scan.Scan();
    book.FPageIndex = 0;
    book.FLastIndex = book.FPages.count() - 1;
    try {
        m_reader.viewer().ShowPage();
    } catch (const VumoError &e) {
        m_reader.prompter().showError(&m_reader, e.text());
    }
    if (book.FPages.isEmpty())
        m_reader.viewer().ClearPage();
    m_reader.setWindowTitle(QStringLiteral("Vumo - Reader ( --- Creating Thumbs --- )"));
    m_reader.thumbs().BuildThumbnails();
    m_reader.setWindowTitle(QStringLiteral("Vumo - Reader (") + folder + QLatin1Char(')'));
    m_reader.enablePageControls();
    m_reader.ScrollBox1->unsetCursor();
}
