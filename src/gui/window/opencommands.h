#pragma once

#include <QString>
#include <QStringList>

class BookSession;
class Prompter;
class QMenu;
class QToolButton;
class QWidget;

// The ways a user starts reading: the Open button's menu (a book file or a
// folder), files dropped on the viewing area, and the command line.
class OpenCommands {
public:
    // The dialogs are `window`'s; `openButton` drops `fileMenu`.
    OpenCommands(QWidget *window, Prompter &prompter, BookSession &session,
                 QToolButton *openButton, QMenu *fileMenu);

    void ToolButton25Click();
    void File1Click();
    void Directory1Click();
    void sysDropDrop(const QStringList &paths);
    // The first command-line argument: a book file, or a folder opened as the
    // folder command opens one.
    void OpenFromCommandLine(const QString &path);

    // The book or folder last opened in this run ("" before the first),
    // where the open dialogs start.
    QString lastOpened() const;

private:
    void openFolder(const QString &folder);

    QWidget *m_window;
    Prompter &m_prompter;
    BookSession &m_session;
    QToolButton *m_openButton;
    QMenu *m_fileMenu;
    QString m_lastFolder;
};
