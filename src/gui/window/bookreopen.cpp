/*
 * Opens the current book once more and puts the reader back on the page shown before. The page's
 * name, index and root are copied out first, because the book state belongs to the session and
 * goBack later reads the new page list from it. A book file returns through the callback given to
 * OpenBook; a folder goes through the open command and returns through the session's opened
 * signal. Both routes end in goBack, which looks the page up and shows it.
 */
#include "gui/window/bookreopen.h"

#include "core/book/booksession.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/window/opencommands.h"

#include <QFileInfo>

BookReopen::BookReopen(BookSession &session, OpenCommands &commands, PageDisplay &display,
                       QObject *parent)
    : QObject(parent), m_session(session), m_commands(commands), m_display(display)
{
}

int BookReopen::PageIndexFor(const QString &page, int index, const QStringList &names)
{
    // The bounds at the end need at least one name: an empty list would make the upper one -1.
    if (names.isEmpty())
        return 0;
    const qsizetype same = names.indexOf(page);
    if (same >= 0)
        return int(same);
    // An old "vol1/03.jpg" finds a new "03.jpg" here; when several folders hold that file name,
    // the earliest in the list wins.
    const QString file = QFileInfo(page).fileName();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (QFileInfo(names.at(i)).fileName() == file)
            return int(i);
    // With 5 names and index 7 this gives 4, the last page.
    return qBound(0, index, int(names.size()) - 1);
}

void BookReopen::reopen(bool folderToo)
{
    const BookState &book = m_session.book();
    // Nothing shown, or a book still on its way: the next open takes the
    // options as they are.
    if (book.FBookFile.isEmpty() || book.FPages.isEmpty() || m_session.isOpening())
        return;
    const int index = qBound(0, book.FPageIndex, book.FPages.count() - 1);
    if (!book.FIsFolder) {
        const QString page = PageName(book.FPages.at(index), book.FWorkDir);
        const QString root = book.FWorkDir;
        m_session.OpenBook(book.FBookFile, BookSession::Origin::Command,
                           [this, page, index, root] { goBack(page, index, root); });
        return;
    }
    if (!folderToo)
        return;
    // A folder book's pages are the folder's own pictures, never deeper.
    const QString folder = QFileInfo(book.FPages.at(0)).absolutePath();
    const QString root = folder + QLatin1Char('/');
    const QString page = PageName(book.FPages.at(index), root);
    // A second reopen before the first has ended must leave one pair of connections, or the page
    // would be set twice.
    disconnect(m_folderOpened);
    disconnect(m_otherOpening);
    // The folder command has no `then`: its own `opened` brings the page
    // back, unless another open comes first.
    m_folderOpened = connect(&m_session, &BookSession::opened, this,
                             [this, folder, page, index, root](const BookSession::Request &r) {
                                 if (!r.folder || QFileInfo(r.path) != QFileInfo(folder))
                                     return;
                                 disconnect(m_folderOpened);
                                 disconnect(m_otherOpening);
                                 goBack(page, index, root);
                             });
    // Connected before the command runs, so the opening signal of this very folder can arrive here
    // and must be let through; any other open drops the wait.
    m_otherOpening = connect(&m_session, &BookSession::opening, this,
                             [this, folder](const BookSession::Request &r) {
                                 if (r.folder && QFileInfo(r.path) == QFileInfo(folder))
                                     return;
                                 disconnect(m_folderOpened);
                                 disconnect(m_otherOpening);
                             });
    m_commands.OpenFromCommandLine(folder);
}

void BookReopen::goBack(const QString &page, int index, const QString &root)
{
    BookState &book = m_session.book();
    if (book.FPages.isEmpty())
        return;
    book.FPageIndex = PageIndexFor(page, index, PageNames(book.FPages, root));
    m_display.ShowPage();
}
