#pragma once

#include "gui/library/librarywindow.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;

// The library's place in the reader: the "&Library..." entry of the Open
// menu and the window it opens, made the first time it is asked for, so a
// reader whose library is never opened does nothing more than before.
class LibraryEntry : public QObject {
    Q_OBJECT
public:
    // `open` opens a book of the library in the reader.
    LibraryEntry(QMenu *openMenu, LibraryWindow::Parts parts,
                 std::function<void(const QString &path, bool rightToLeft)> open,
                 QWidget *owner);
    ~LibraryEntry() override;

    QAction *action() const { return m_action; }
    // Shows the window (made now if it is not yet), scanning the folders
    // once per run.
    void show();
    LibraryWindow *window() const { return m_window.get(); }
    // The reader's window closes: the library's goes with it, so the
    // program ends as it does without a library.
    void closeWindow();

private:
    QAction *m_action = nullptr;
    LibraryWindow::Parts m_parts;
    std::function<void(const QString &, bool)> m_open;
    QWidget *m_owner;
    std::unique_ptr<LibraryWindow> m_window;
};
