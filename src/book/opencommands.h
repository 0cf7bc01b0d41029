#pragma once

#include <QStringList>

class TfrmReader;

// The ways a user starts reading: the Open button's menu (a book file or a
// folder), files dropped on the viewing area, and the command line.
class OpenCommands {
public:
    explicit OpenCommands(TfrmReader &reader);

    void ToolButton25Click();
    void File1Click();
    void Directory1Click();
    void sysDropDrop(const QStringList &paths);
    // The first command-line argument: a book file, or a folder opened as the
    // folder command opens one.
    void OpenFromCommandLine(const QString &path);

private:
    TfrmReader &m_reader;
};
