#pragma once

#include "gui/library/librarywindow.h"

#include <QObject>
#include <functional>
#include <memory>

class LibraryIndex;
class QAction;
class QMenu;

// The library's place in the reader: the "&Library..." and "Next in
// &Series" entries of the Open menu and the window the first opens, made the
// first time it is asked for, so a reader whose library is never opened does
// nothing more than before.
class LibraryEntry : public QObject {
    Q_OBJECT
public:
    // `open` opens a book of the library in the reader; `shownAtEnd` tells
    // the book on screen while its last page is shown ("" otherwise).
    LibraryEntry(QMenu *openMenu, LibraryWindow::Parts parts,
                 std::function<void(const QString &path, bool rightToLeft)> open,
                 std::function<QString()> shownAtEnd, QWidget *owner);
    ~LibraryEntry() override;

    QAction *action() const { return m_action; }
    QAction *nextInSeriesAction() const { return m_nextAction; }
    // Shows the window (made now if it is not yet), scanning the folders
    // once per run.
    void show();
    LibraryWindow *window() const { return m_window.get(); }
    // The reader's window closes: the library's goes with it, so the
    // program ends as it does without a library.
    void closeWindow();
    // A page was shown: "Next in Series" is enabled while the last page of
    // a book of the library is, and its series has a book after it.
    void pageShown();

private:
    void openNext();

    QAction *m_action = nullptr;
    QAction *m_nextAction = nullptr;
    LibraryWindow::Parts m_parts;
    std::function<void(const QString &, bool)> m_open;
    std::function<QString()> m_shownAtEnd;
    QWidget *m_owner;
    std::unique_ptr<LibraryWindow> m_window;
    // Asked for the next book; opened once an index file exists, never made.
    std::unique_ptr<LibraryIndex> m_index;
    QString m_next;        // the book "Next in Series" opens, "" for none
    bool m_nextRightToLeft = false;
};
