/*
 * Runs the reader's bookmark menu, which is rebuilt from the bookmark files on disk each time it
 * is about to show. Add writes the current book and page to a file, and Delete opens a selection
 * dialog. Choosing an entry reads its file, asks the opener for the book and sets the page from a
 * callback once the book is open.
 */
#include "aids/bookmarkmenu.h"

#include "aids/bookmarkfile.h"
#include "aids/tfrmselect.h"
#include "app/menubelow.h"
#include "app/prompter.h"
#include "app/tfrmreader.h"
#include "app/vumo_error.h"
#include "book/booksession.h"
#include "viewer/pageviewer.h"

#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

// The reader's ToolButton9 must exist by now, because its click is connected here.
BookmarkMenu::BookmarkMenu(TfrmReader &reader) : m_reader(reader)
{
    popBookmarks = new QMenu(&m_reader);
    popBookmarks->setObjectName(QStringLiteral("popBookmarks"));
    popBookmarks->setToolTipsVisible(true);
    connect(popBookmarks, &QMenu::aboutToShow, this, &BookmarkMenu::popBookmarksPopup);
    connect(m_reader.ToolButton9, &QToolButton::clicked, this, &BookmarkMenu::ToolButton9Click);
    sysBookmarks.FileMask = QStringLiteral("*.bmk");
    sysBookmarks.Recursive = false;
}

QString BookmarkMenu::folder() const
{
    return BookmarkFolder(m_reader.environment().programFile);
}

void BookmarkMenu::ToolButton9Click()
{
    ShowMenuBelow(m_reader.ToolButton9, popBookmarks);
}

void BookmarkMenu::popBookmarksPopup()
{
    FBookmarkFiles = FindBookmarkFiles(sysBookmarks, BookmarkFolders(m_reader.environment().programFile));
    // Clearing also deletes the old actions, which the menu owns, and their connections go with
    // them.
    popBookmarks->clear();
    connect(popBookmarks->addAction(QStringLiteral("Add")), &QAction::triggered, this,
            &BookmarkMenu::Add1Click);
    connect(popBookmarks->addAction(QStringLiteral("Delete")), &QAction::triggered, this,
            &BookmarkMenu::Delete1Click);
    popBookmarks->addSeparator();
    for (const QString &path : FBookmarkFiles) {
        // A "&" in a file name is shown as itself, not as an accelerator mark.
        QString caption = BookmarkCaption(path);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = popBookmarks->addAction(caption);
        entry->setToolTip(path);
        entry->setStatusTip(path);
        // The full path travels with the action because the caption has lost the folder and the
        // extension.
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, entry] { Dummny1Click(entry); });
    }
}

void BookmarkMenu::Add1Click()
{
    const BookState &book = m_reader.book;
    // Without an open book, or with a folder open as one, Add does nothing.
    if (book.FBookFile.isEmpty() || book.FIsFolder)
        return;
    try {
        // Folder and name are joined as they are, so folder() has to end in a separator. The name
        // drops the book's extension: a.cbz and a.cbr share a.bmk, and the later bookmark replaces
        // the earlier.
        WriteBookmark(folder() + BookmarkFileName(book.FBookFile), book.FBookFile, book.FPageIndex);
    } catch (const VumoError &e) {
        m_reader.prompter().showError(&m_reader, e.text());
    }
}

void BookmarkMenu::Delete1Click()
{
    TfrmSelect frmSelect(m_reader);
    // Blocks until the dialog closes; the menu picks up deletions the next time it shows.
    frmSelect.exec();
}

void BookmarkMenu::Dummny1Click(QAction *entry)
{
    OpenBookmark(entry->data().toString());
}

void BookmarkMenu::OpenBookmark(const QString &bookmarkPath)
{
    const Bookmark mark = ReadBookmark(bookmarkPath);
    // A bookmark without a file name, or one whose path is now a folder, gets the same message as
    // a missing file.
    if (mark.Filename.isEmpty() || !QFileInfo(mark.Filename).isFile()) {
        m_reader.prompter().showMessage(&m_reader,
                                        QStringLiteral("Bookmark references a file that no longer exists"));
        return;
    }
    // The page is set once this book is open, also when the request had to
    // wait for an open that was running.
    const QString file = mark.Filename;
    const int index = mark.Index;
    // File and index are captured by value, since the callback may run after this method has
    // returned.
    m_reader.opener().OpenBook(file, BookSession::Origin::Command, [this, file, index] {
        BookState &book = m_reader.book;
        // Another book may be open by then, or this one may have no pages, which would leave
        // qBound an upper limit below 0.
        if (book.FBookFile != file || book.FLastIndex < 0)
            return;
        // The book may have fewer pages than when it was bookmarked, or the
        // file was edited: bring the index into the book rather than fail.
        book.FPageIndex = qBound(0, index, book.FLastIndex);
        // Shows the page just set: with a last index of 24, a stored 40 becomes 24 and a stored -3
        // becomes 0.
        m_reader.viewer().ShowPage();
    });
}
