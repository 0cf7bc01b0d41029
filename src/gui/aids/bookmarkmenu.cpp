#include "gui/aids/bookmarkmenu.h"

#include "core/aids/bookmarkfile.h"
#include "core/base/vumo_error.h"
#include "core/book/booksession.h"
#include "core/book/readingplaces.h"
#include "gui/aids/tfrmselect.h"
#include "gui/base/bookreports.h"
#include "gui/base/menubelow.h"
#include "gui/base/prompter.h"
#include "gui/viewer/pagedisplay.h"

#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

BookmarkMenu::BookmarkMenu(const Parts &parts) : m_parts(parts)
{
    popBookmarks = new QMenu(m_parts.window);
    popBookmarks->setObjectName(QStringLiteral("popBookmarks"));
    popBookmarks->setToolTipsVisible(true);
    connect(popBookmarks, &QMenu::aboutToShow, this, &BookmarkMenu::popBookmarksPopup);
    connect(m_parts.bookmarksButton, &QToolButton::clicked, this, &BookmarkMenu::ToolButton9Click);
    sysBookmarks.FileMask = QStringLiteral("*.bmk");
    sysBookmarks.Recursive = false;
}

QString BookmarkMenu::folder() const
{
    return BookmarkFolder(m_parts.programFile);
}

void BookmarkMenu::ToolButton9Click()
{
    ShowMenuBelow(m_parts.bookmarksButton, popBookmarks);
}

void BookmarkMenu::popBookmarksPopup()
{
    FBookmarkFiles = FindBookmarkFiles(sysBookmarks, BookmarkFolders(m_parts.programFile));
    popBookmarks->clear();
    connect(popBookmarks->addAction(tr("Add")), &QAction::triggered, this,
            &BookmarkMenu::Add1Click);
    connect(popBookmarks->addAction(tr("Delete")), &QAction::triggered, this,
            &BookmarkMenu::Delete1Click);
    popBookmarks->addSeparator();
    for (const QString &path : FBookmarkFiles) {
        // A "&" in a file name is shown as itself, not as an accelerator mark.
        QString caption = BookmarkCaption(path);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = popBookmarks->addAction(caption);
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, entry] { Dummny1Click(entry); });
    }
}

bool BookmarkMenu::mayReplace(const QString &bookFile)
{
    // The bookmark of that name as the menu lists it, from whichever folder.
    const QString name = BookmarkFileName(bookFile);
    const QStringList listed =
        FindBookmarkFiles(sysBookmarks, BookmarkFolders(m_parts.programFile));
    const auto same = std::find_if(listed.begin(), listed.end(), [&name](const QString &path) {
        return QFileInfo(path).fileName() == name;
    });
    if (same == listed.end())
        return true;
    const Bookmark mark = ReadBookmark(*same);
    // The same book moves its bookmark silently; one that names no book
    // has nothing to lose.
    if (mark.Filename.isEmpty() || QFileInfo(mark.Filename) == QFileInfo(bookFile))
        return true;
    return m_parts.prompter->askOkCancel(
        m_parts.window, tr("The bookmark %1 points to %2, page %3. Replace it?")
                            .arg(BookmarkCaption(*same), QFileInfo(mark.Filename).fileName())
                            .arg(mark.Index + 1));
}

void BookmarkMenu::Add1Click()
{
    const BookState &book = m_parts.session->book();
    if (book.FBookFile.isEmpty())
        return;
    if (book.FIsFolder) {
        m_parts.prompter->showMessage(m_parts.window, FolderNotBookmarked);
        return;
    }
    // One bookmark per book name: another book's bookmark of this name goes
    // only when the user says so.
    if (!mayReplace(book.FBookFile))
        return;
    // The page's name finds it again should the book's page order change.
    QString page;
    if (book.FPageIndex >= 0 && book.FPageIndex < book.FPages.count())
        page = PageName(book.FPages.at(book.FPageIndex), book.FWorkDir);
    try {
        WriteBookmark(folder() + BookmarkFileName(book.FBookFile), book.FBookFile, book.FPageIndex,
                      page);
    } catch (const VumoError &e) {
        m_parts.prompter->showError(m_parts.window, TranslatedReport(e.text()));
    }
}

void BookmarkMenu::Delete1Click()
{
    TfrmSelect frmSelect(m_parts.window, *m_parts.prompter, m_parts.programFile);
    frmSelect.exec();
}

void BookmarkMenu::Dummny1Click(QAction *entry)
{
    OpenBookmark(entry->data().toString());
}

void BookmarkMenu::OpenBookmark(const QString &bookmarkPath)
{
    const Bookmark mark = ReadBookmark(bookmarkPath);
    if (mark.Filename.isEmpty() || !QFileInfo(mark.Filename).isFile()) {
        m_parts.prompter->showMessage(m_parts.window,
                                      tr("Bookmark references a file that no longer exists"));
        return;
    }
    // The page is set once this book is open, also when the request had to
    // wait for an open that was running.
    const QString file = mark.Filename;
    m_parts.session->OpenBook(file, BookSession::Origin::Command, [this, file, mark] {
        BookState &book = m_parts.session->book();
        if (book.FBookFile != file || book.FLastIndex < 0)
            return;
        // The named page wherever the book's order puts it now; without it,
        // the index. The book may have fewer pages than when it was
        // bookmarked, or the file was edited: the index is brought into the
        // book rather than fail.
        book.FPageIndex =
            ReadingPlaces::PageFor({mark.Index, mark.Page}, PageNames(book.FPages, book.FWorkDir));
        m_parts.display->ShowPage();
    });
}
