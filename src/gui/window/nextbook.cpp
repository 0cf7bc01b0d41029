#include "gui/window/nextbook.h"

#include "core/book/booksession.h"
#include "core/book/neighbourbooks.h"
#include "gui/window/opencommands.h"

#include <QFileInfo>
#include <QStatusBar>

NextBook::NextBook(BookSession &session, OpenCommands &commands, QStatusBar *status)
    : m_session(session), m_commands(commands), m_status(status)
{
}

void NextBook::setOn(bool on)
{
    m_on = on;
    if (!on)
        withdraw();
}

QString NextBook::OfferText(int direction, const QString &name)
{
    if (direction > 0)
        return name.isEmpty() ? tr("Last page. No next book in this folder.")
                              : tr("Last page. Next: %1").arg(name);
    return name.isEmpty() ? tr("First page. No previous book in this folder.")
                          : tr("First page. Previous: %1").arg(name);
}

QString NextBook::currentBook() const
{
    const BookState &book = m_session.book();
    if (book.FPages.isEmpty())
        return {};
    // A folder book is named "Directory"; its pages are the folder's own.
    if (book.FIsFolder)
        return QFileInfo(book.FPages.at(0)).absolutePath();
    return QFileInfo(book.FBookFile).absoluteFilePath();
}

bool NextBook::pastEnd(int direction)
{
    // A book still unpacking has not reached its end yet.
    if (!m_on || m_session.isOpening())
        return false;
    const QString current = currentBook();
    if (current.isEmpty())
        return false;
    const QString neighbour = NeighbourBook(current, direction, m_session.book().allPictureKinds);
    // The second press of the same command opens the book it was offered,
    // if that is still the one beside this book.
    if (m_offered == direction && !neighbour.isEmpty() && neighbour == m_offeredBook) {
        withdraw();
        m_commands.OpenFromCommandLine(neighbour);
        return true;
    }
    m_offered = direction;
    m_offeredBook = neighbour;
    m_status->show();
    m_status->showMessage(
        OfferText(direction, neighbour.isEmpty() ? QString() : QFileInfo(neighbour).fileName()));
    return true;
}

void NextBook::pageShown()
{
    withdraw();
}

void NextBook::withdraw()
{
    if (m_offered == 0)
        return;
    m_offered = 0;
    m_offeredBook.clear();
    m_status->clearMessage();
    m_status->hide();
}
