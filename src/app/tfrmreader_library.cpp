// The library's entries in the reader: the window it opens, the books it
// opens (at their place, right to left when their ComicInfo.xml says so),
// and "Next in Series" at a book's last page.
#include "app/tfrmreader.h"

#include "core/base/userfolders.h"
#include "core/book/booksession.h"
#include "core/book/readinghistory.h"
#include "core/library/libraryindex.h"
#include "gui/library/libraryentry.h"
#include "gui/viewer/continuousview.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/readingview.h"
#include "gui/window/nextbook.h"
#include "gui/window/opencommands.h"

#include <QCoreApplication>

void TfrmReader::buildLibrary()
{
    if (!m_env.library)
        return;
    // The book on screen while no page command can go further in it (its
    // pages are known from its directory while it still unpacks).
    const auto shownAtEnd = [this]() -> QString {
        if (book.FPages.isEmpty() ||
            book.FPageIndex + m_readingView->stepForward(book.FPages, book.FPageIndex) <=
                book.FLastIndex)
            return {};
        return m_nextBook->currentBook();
    };
    m_library = std::make_unique<LibraryEntry>(
        popFile,
        LibraryWindow::Parts{m_prompter, LibraryIndex::DefaultFile(),
                             UserStateRoot() + QStringLiteral("/places.json"),
                             UserCacheRoot() + QStringLiteral("/covers"),
                             QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/vumo-thumbnailer"),
                             [this] { return m_session->options(); }},
        [this](const QString &path, bool rightToLeft) {
            m_history->resumeBook(path);
            m_readingView->readRightToLeft(rightToLeft ? path : QString());
            m_openCommands->OpenFromCommandLine(path);
        },
        shownAtEnd, this);
    connect(m_session.get(), &BookSession::opening, m_readingView.get(),
            [view = m_readingView.get()](const BookSession::Request &request) {
                view->bookOpening(request.path);
            });
    const auto pageShown = [library = m_library.get()] { library->pageShown(); };
    connect(m_display.get(), &PageDisplay::pageShown, m_library.get(), pageShown);
    connect(m_continuous, &ContinuousView::currentChanged, m_library.get(), pageShown);
    connect(m_session.get(), &BookSession::opened, m_library.get(), pageShown);
}
