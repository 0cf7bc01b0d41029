/*
 * Takes a path from a dialog, a drop or a caller, makes it absolute and hands it to the session as
 * a book file or a folder. Folders pass through one helper that also remembers the path, since the
 * dialogs start at the place last opened and the book state does not give it for a folder.
 * NextBook and BookReopen open their books through the command-line entry as well.
 */
#include "gui/window/opencommands.h"

#include "core/book/bookkind.h"
#include "core/book/booksession.h"
#include "gui/base/menubelow.h"
#include "gui/base/prompter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The names of the open dialog's file groups (core/book/bookkind.cpp), listed
// here for the translations; the patterns after a name ("Comic Book Zip
// (*.cbz)") stay as they are.
[[maybe_unused]] constexpr const char *kGroupNames[] = {
    QT_TRANSLATE_NOOP("OpenCommands", "All Known Files"),
    QT_TRANSLATE_NOOP("OpenCommands", "Comic Book Zip"),
    QT_TRANSLATE_NOOP("OpenCommands", "Comic Book Rar"),
    QT_TRANSLATE_NOOP("OpenCommands", "Comic Book 7z"),
    QT_TRANSLATE_NOOP("OpenCommands", "Comic Book Vumo"),
    QT_TRANSLATE_NOOP("OpenCommands", "Comic Book CAB"),
    QT_TRANSLATE_NOOP("OpenCommands", "WES Image Library"),
    QT_TRANSLATE_NOOP("OpenCommands", "qViewer Image Library"),
    QT_TRANSLATE_NOOP("OpenCommands", "All Files"),
};

// Works on its own copy of the list and keeps the order of the entries.
QStringList TranslatedGroups(QStringList descriptions)
{
    for (QString &description : descriptions) {
        // "Comic Book Zip (*.cbz)" gives the name "Comic Book Zip"; its 14 characters are replaced
        // and " (*.cbz)" stays. A description without " (" is translated whole.
        const QString name = description.section(QStringLiteral(" ("), 0, 0);
        description.replace(0, name.size(),
                            QCoreApplication::translate("OpenCommands", name.toUtf8().constData()));
    }
    return descriptions;
}

} // namespace

OpenCommands::OpenCommands(QWidget *window, Prompter &prompter, BookSession &session,
                           QToolButton *openButton, QMenu *fileMenu)
    : m_window(window), m_prompter(prompter), m_session(session), m_openButton(openButton),
      m_fileMenu(fileMenu)
{
}

void OpenCommands::ToolButton25Click()
{
    ShowMenuBelow(m_openButton, m_fileMenu);
}

void OpenCommands::File1Click()
{
    const QString path = m_prompter.chooseOpenFile(
        m_window, lastOpened(), TranslatedGroups(OpenDialogDescriptions()), OpenDialogPatterns());
    // An empty path means nothing was chosen; the book on screen stays.
    if (path.isEmpty())
        return;
    m_session.OpenBook(QFileInfo(path).absoluteFilePath());
}

void OpenCommands::Directory1Click()
{
    const QString folder = m_prompter.chooseFolder(m_window, lastOpened());
    if (folder.isEmpty())
        return;
    openFolder(QFileInfo(folder).absoluteFilePath());
}

void OpenCommands::openFolder(const QString &folder)
{
    // Noted before the open and whatever its outcome; lastOpened() uses it only while the
    // session's book is a folder.
    m_lastFolder = folder;
    m_session.OpenFolder(folder);
}

QString OpenCommands::lastOpened() const
{
    // A book's path stays in the book state whichever way it was opened
    // (bookmarks included); a folder's is only known here.
    const BookState &book = m_session.book();
    return book.FIsFolder ? m_lastFolder : book.FBookFile;
}

void OpenCommands::sysDropDrop(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // Only the first of several dropped paths is opened.
    const QFileInfo first(paths.first());
    if (first.isDir())
        openFolder(first.absoluteFilePath());
    else
        m_session.OpenBook(first.absoluteFilePath(), BookSession::Origin::Drop);
}

void OpenCommands::OpenFromCommandLine(const QString &path)
{
    // isDir() is false for a path that does not exist, so such a path goes to OpenBook.
    const QFileInfo info(path);
    if (info.isDir())
        openFolder(info.absoluteFilePath());
    else
        m_session.OpenBook(info.absoluteFilePath());
}
