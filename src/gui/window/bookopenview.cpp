#include "gui/window/bookopenview.h"

#include "core/adjust/adjustments.h"
#include "core/base/apptitle.h"
#include "core/base/vumo_error.h"
#include "core/book/readinghistory.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/base/bookreports.h"
#include "gui/base/prompter.h"
#include "gui/viewer/pagedisplay.h"

#include <QFileInfo>
#include <QMainWindow>

BookOpenView::BookOpenView(BookSession &session, Parts parts)
    : m_session(session), m_parts(std::move(parts))
{
    connect(&session, &BookSession::opening, this, &BookOpenView::bookOpening);
    connect(&session, &BookSession::opened, this, &BookOpenView::bookOpened);
    connect(&session, &BookSession::failed, this, &BookOpenView::bookFailed);
    connect(&session, &BookSession::firstPageReady, this, &BookOpenView::firstPageReady);
    // The book being opened is about to go: its strip is not worth finishing.
    connect(&session, &BookSession::openQueued, m_parts.thumbs, &ThumbnailBrowser::StopBuild);
}

void BookOpenView::bookOpening(const BookSession::Request &request)
{
    m_parts.history->leaving();
    m_parts.display->bookOpening();
    m_parts.viewingArea->setCursor(Qt::WaitCursor);
    m_parts.window->setWindowTitle(request.folder ? WindowCaption(tr(" --- Loading --- "))
                                                  : WindowCaption(tr(" -- Loading -- ")));
    // The boxes of this open are about the book being opened.
    SetApplicationTitle(QFileInfo(request.path).fileName());
    m_parts.adjust->ResetAdjustments();
    try {
        m_parts.thumbs->ClearThumbnails();
    } catch (...) {
        // A failure to clear the strip does not stop the open.
    }
}

void BookOpenView::bookOpened(const BookSession::Request &request)
{
    // A book file that gave no pages (its back-end told why) is nothing to
    // come back to; a folder is, its pictures may come later.
    if (request.folder || !m_session.book().FPages.isEmpty())
        m_parts.history->opened(request.path, request.folder);
    if (request.folder) {
        folderTail(request.path);
        return;
    }
    try {
        commonTail(request.path);
    } catch (const VumoError &e) {
        if (request.origin != BookSession::Origin::Drop)
            m_parts.prompter->showError(m_parts.window, TranslatedReport(e.text()));
    }
}

void BookOpenView::firstPageReady()
{
    m_parts.display->ShowPage();
    m_parts.viewingArea->unsetCursor();
    enablePageControls();
}

void BookOpenView::bookFailed(const BookSession::Request &request, const QString &error)
{
    // The open ends here; the loading caption and the hourglass stay, and a
    // page of the failed book shown while it unpacked goes with its book
    // once the error is told. Errors of a dropped file are not reported.
    if (request.origin != BookSession::Origin::Drop)
        m_parts.prompter->showError(m_parts.window, TranslatedReport(error));
    m_parts.display->dropShownPage();
    // The book it replaced is gone too: later boxes are about no book.
    SetApplicationTitle(ProgramName());
}

void BookOpenView::commonTail(const QString &F)
{
    // The page shown while the book unpacked stays as the user left it.
    m_parts.display->RefreshPage();
    // A book without pages shows none, not the previous book's under its
    // name, nor one of its own under the page label.
    if (m_session.book().FPages.isEmpty()) {
        m_parts.display->dropShownPage();
        m_parts.display->ClearPage();
    }
    m_parts.viewingArea->unsetCursor();
    enablePageControls();
    m_parts.window->setWindowTitle(WindowCaption(tr(" ---Creating Thumbs --- ")));
    buildThumbnails({F, false, m_session.book().FWorkDir});
    const QString name = QFileInfo(F).fileName();
    m_parts.window->setWindowTitle(WindowCaption(name));
    SetApplicationTitle(name);
}

void BookOpenView::folderTail(const QString &folder)
{
    try {
        m_parts.display->ShowPage();
    } catch (const VumoError &e) {
        m_parts.prompter->showError(m_parts.window, TranslatedReport(e.text()));
    }
    if (m_session.book().FPages.isEmpty())
        m_parts.display->ClearPage();
    m_parts.window->setWindowTitle(WindowCaption(tr(" --- Creating Thumbs --- ")));
    buildThumbnails({folder, true, {}});
    m_parts.window->setWindowTitle(WindowCaption(folder));
    enablePageControls();
    m_parts.viewingArea->unsetCursor();
}

void BookOpenView::buildThumbnails(const StripBook &book)
{
    // With another open already waiting, this book is about to go: no strip.
    m_parts.thumbs->BuildThumbnails(
        m_session.isCurrentOpen() ? m_session.book().FPages.items() : QStringList(), book);
}

void BookOpenView::enablePageControls()
{
    for (QWidget *control : std::as_const(m_parts.pageControls))
        control->setEnabled(true);
}
