#pragma once

#include "core/adjust/adjustments.h"
#include "core/base/workspace.h"
#include "core/book/bookstate.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QSlider;
class QStatusBar;
class QToolBar;
class QToolButton;
class BookOpenView;
class BookReopen;
class ContinuousView;
class BookSession;
class BookSink;
class OpenCommands;
class PageView;
class PageDisplay;
class PageJump;
class Navigation;
class NextBook;
class LibraryEntry;
class Prompter;
class HookedPrompter;
class ThumbnailBrowser;
class BookmarkMenu;
class CommandKeys;
class Effects;
class Presentation;
class ReadingView;
class ReadingHistory;
class RecentMenu;
class SpaceReading;

// The reader's main window and composition root. It owns the widgets (named
// as the rest of the code knows them), the book state, the adjustment state
// and one object per subsystem, and wires events to their handlers.
class TfrmReader : public QMainWindow {
    Q_OBJECT
public:
    struct Environment {
        QString programFile;     // decides the settings file and the BMK folder
        QStringList arguments;   // the command line without the program name
        Prompter *prompter = nullptr;   // null: real message boxes and dialogs
        QString tempFolder;      // null: the system's temporary folder
        QString workerProgram;   // null: vumo-extract beside the running program
        // The desktop's colour scheme for a first Dark Window; null: the settings portal.
        std::function<std::optional<unsigned>()> askColorScheme;
        // The Open menu's "&Library..." entry and `--library` (the program
        // turns it on; off, the menu is the reader's without a library).
        bool library = false;
    };
    explicit TfrmReader(Environment env, QWidget *parent = nullptr);
    ~TfrmReader() override;

    // --- state ---
    BookState book;
    AdjustmentState adjust;

    // --- widgets ---
    QToolBar *ToolBar1 = nullptr;
    QToolButton *ToolButton25 = nullptr;   // Open (popFile)
    QToolButton *ToolButton26 = nullptr;   // Close
    QToolButton *ToolButton19 = nullptr;   // first
    QToolButton *ToolButton20 = nullptr;   // back
    QToolButton *ToolButton21 = nullptr;   // next
    QToolButton *ToolButton22 = nullptr;   // last
    QToolButton *ToolButton4 = nullptr;    // rotate
    QToolButton *ToolButton7 = nullptr;    // effects (popImage)
    QToolButton *btnBrowser = nullptr;     // thumbnails (checkable)
    QToolButton *btnOptions = nullptr;     // options (popOptions)
    QToolButton *ToolButton9 = nullptr;    // bookmarks (popBookmarks)
    QToolButton *ToolButton5 = nullptr;    // help (popMenu)
    QLabel *Label1 = nullptr;
    QSlider *TrackBar1 = nullptr;
    QProgressBar *pbar = nullptr;
    QLabel *lblPage = nullptr;
    QFrame *pnlBrowser = nullptr;          // left panel for the thumbnail strip
    QScrollArea *ScrollBox1 = nullptr;     // the viewing area
    PageView *imgPage = nullptr;
    QStatusBar *sb = nullptr;
    QMenu *popSystem = nullptr;
    QAction *First1 = nullptr, *Back1 = nullptr, *Next1 = nullptr, *Last1 = nullptr;
    QAction *HideControls1 = nullptr;
    // Beside the Rotate button: a quarter right (as the button), a quarter
    // left, half a turn; usable while the button is.
    QAction *Rotate1 = nullptr, *RotateLeft1 = nullptr, *RotateHalf1 = nullptr;
    QAction *GoToPage1 = nullptr;   // asks for a page by number or name (Ctrl+G)
    QMenu *popFile = nullptr;
    QAction *File1 = nullptr, *Directory1 = nullptr;
    QAction *KeyboardShortcuts1 = nullptr;   // Options: the keys of every command

    // --- parts ---
    Prompter &prompter() { return *m_prompter; }
    BookSession &opener() { return *m_session; }
    OpenCommands &openCommands() { return *m_openCommands; }
    PageDisplay &display() { return *m_display; }
    Navigation &navigation() { return *m_navigation; }
    ThumbnailBrowser &thumbs() { return *m_thumbs; }
    BookmarkMenu &bookmarks() { return *m_bookmarks; }
    Effects &effects() { return *m_effects; }
    Presentation &presentation() { return *m_presentation; }
    ReadingView &readingView() { return *m_readingView; }
    ContinuousView &continuous() { return *m_continuous; }
    ReadingHistory &history() { return *m_history; }
    CommandKeys &commandKeys() { return *m_commandKeys; }
    const Environment &environment() const { return m_env; }
    // The run's workspace; book.FWorkDir is its path.
    Workspace &workspace() { return m_workspace; }


    void FormCreate();
    // Opens the book named first on the command line, which FormCreate
    // leaves for after the settings are applied. `show` runs as soon as its
    // first page is in the page view, or once the open has ended without
    // one (also when no book was named): the window appears with the page
    // already on it, and the strip builds with the window up.
    void OpenStartBook(const std::function<void()> &show = {});
    void FormClose();
    void ToolButton26Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildViewingArea();
    void buildMenus();
    // The Open menu's library entries (with Environment::library).
    void buildLibrary();
    void wireEvents();
    // Every command with its keys, the stored keys applied, and the
    // options menu's entry that changes them.
    void buildCommandKeys();
    void KeyboardShortcuts1Click();
    void readSettings();    // the settings store fills these steps
    void writeSettings();
    void ApplyViewSettings();
    // Runs a step of the start; an error it raises goes to the error report.
    void startStep(const std::function<void()> &step);
    // The tool bar's pictures for a light or a dark (Dark Window) tool bar.
    void showToolbarPictures(bool onDark);
    // A wheel notch as it reaches the focused control (the viewing area's rule).
    void focusedWheel(QWheelEvent *event);

    Environment m_env;
    Workspace m_workspace;
    std::unique_ptr<Prompter> m_ownPrompter;
    // Every part asks through this one, so the start-up can show the window
    // before a box.
    std::unique_ptr<HookedPrompter> m_hookedPrompter;
    Prompter *m_prompter = nullptr;
    std::unique_ptr<BookSink> m_bookSink;
    std::unique_ptr<BookSession> m_session;
    std::unique_ptr<OpenCommands> m_openCommands;
    std::unique_ptr<PageDisplay> m_display;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<PageJump> m_pageJump;
    std::unique_ptr<ThumbnailBrowser> m_thumbs;
    std::unique_ptr<BookmarkMenu> m_bookmarks;
    std::unique_ptr<Effects> m_effects;
    std::unique_ptr<Presentation> m_presentation;
    std::unique_ptr<ReadingView> m_readingView;
    ContinuousView *m_continuous = nullptr;   // a widget of the viewing area's row
    std::unique_ptr<ReadingHistory> m_history;
    std::unique_ptr<RecentMenu> m_recentMenu;
    std::unique_ptr<SpaceReading> m_spaceReading;
    std::unique_ptr<BookOpenView> m_openView;   // listens to m_session
    std::unique_ptr<BookReopen> m_reopen;
    std::unique_ptr<NextBook> m_nextBook;
    std::unique_ptr<LibraryEntry> m_library;   // null without Environment::library
    bool m_showLibrary = false;                // --library: shown once the window is
    CommandKeys *m_commandKeys = nullptr;   // a child of the window
    std::vector<std::pair<QToolButton *, int>> m_pictured;   // tool bar buttons, their picture
    bool m_closed = false;
    QString m_startBook;   // the command line's book, until OpenStartBook
};
