/*
 * Turns each way of choosing something to read into an absolute path and hands it to the reader's
 * opener, as a book or as a folder. The dialogs start at lastOpened(), and an empty answer leaves
 * the open book alone. Folders all pass through openFolder(), which keeps the path that
 * lastOpened() needs later.
 */
#include "book/opencommands.h"

#include "app/menubelow.h"
#include "app/prompter.h"
#include "app/tfrmreader.h"
#include "book/bookkind.h"
#include "book/booksession.h"

#include <QFileInfo>

OpenCommands::OpenCommands(TfrmReader &reader) : m_reader(reader) {}

void OpenCommands::ToolButton25Click()
{
    ShowMenuBelow(m_reader.ToolButton25, m_reader.popFile);
}

void OpenCommands::File1Click()
{
    const QString path = m_reader.prompter().chooseOpenFile(
        &m_reader, lastOpened(), OpenDialogDescriptions(), OpenDialogPatterns());
    if (path.isEmpty())
        return;
    m_reader.opener().OpenBook(QFileInfo(path).absoluteFilePath());
}

void OpenCommands::Directory1Click()
{
    const QString folder = m_reader.prompter().chooseFolder(&m_reader, lastOpened());
    if (folder.isEmpty())
        return;
    openFolder(QFileInfo(folder).absoluteFilePath());
}

void OpenCommands::openFolder(const QString &folder)
{
    // lastOpened() gives this out only while the book state says a folder is open.
    m_lastFolder = folder;
    m_reader.opener().OpenFolder(folder);
}

QString OpenCommands::lastOpened() const
{
    // A book's path stays in the book state whichever way it was opened
    // (bookmarks included); a folder's is only known here.
    const BookState &book = m_reader.book;
    return book.FIsFolder ? m_lastFolder : book.FBookFile;
}

void OpenCommands::sysDropDrop(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // Of several dropped paths only the first is opened.
    const QFileInfo first(paths.first());
    if (first.isDir())
        openFolder(first.absoluteFilePath());
    else
        m_reader.opener().OpenBook(first.absoluteFilePath(), BookSession::Origin::Drop);
}

void OpenCommands::OpenFromCommandLine(const QString &path)
{
    const QFileInfo info(path);
    // isDir() is also false for a path that does not exist, so such a path goes to OpenBook.
    if (info.isDir())
        openFolder(info.absoluteFilePath());
    else
        m_reader.opener().OpenBook(info.absoluteFilePath());
}
