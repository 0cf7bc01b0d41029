#pragma once

#include "core/book/treescanner.h"

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class BookSession;
class PageDisplay;
class Prompter;

// The bookmark menu of the tool bar: "Add" bookmarks the page shown, "Delete"
// opens the deletion dialog, and one entry per bookmark file opens its book
// at its page. The menu is made anew from the bookmark folder each time it
// opens.
class BookmarkMenu : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget *window;                // parent of the menu, dialog and messages
        Prompter *prompter;
        QString programFile;            // decides the bookmark folders
        QToolButton *bookmarksButton;   // drops the menu
        BookSession *session;           // the book shown; opens a bookmark's book
        PageDisplay *display;             // shows a bookmark's page
    };
    explicit BookmarkMenu(const Parts &parts);

    // Add's answer while a folder of pictures is open.
    static inline const QString FolderNotBookmarked = QStringLiteral(
        "A folder of pictures cannot be bookmarked; only a book file can.");

    QMenu *popBookmarks = nullptr;
    TTreeScanner sysBookmarks;
    // The bookmark files found when the menu last opened; entry k after the
    // separator belongs to line k.
    QStringList FBookmarkFiles;

    void ToolButton9Click();
    void popBookmarksPopup();
    void Add1Click();
    void Delete1Click();
    void Dummny1Click(QAction *entry);
    // Opens the book a bookmark file names, at its page.
    void OpenBookmark(const QString &bookmarkPath);

private:
    QString folder() const;
    // Whether a bookmark for `bookFile` may be written: asks first when it
    // would replace the bookmark of another book file of the same name.
    bool mayReplace(const QString &bookFile);

    Parts m_parts;
};
