#pragma once

#include "book/bookkind.h"

#include <QString>
#include <functional>

class BookSession;
class BookSink;
class TfrmReader;

// Turns a book file into the open book: clears the previous one, runs the
// back-end its extension selects, collects the pages, shows the first one and
// names the book in the caption.
class BookOpener {
public:
    // Opens into `session`'s book state, reporting through its sink.
    BookOpener(TfrmReader &reader, BookSession &session);

    enum class Origin { Command, Drop };

    // Opens F. A request that arrives while an open is running (from inside
    // its event pumps) is run once the running open has finished; the latest
    // request wins.
    // `then` runs once this very request has been opened (a bookmark uses it
    // to go to its page), not when a later request replaced it.
    void OpenBook(const QString &F, Origin origin = Origin::Command,
                  std::function<void()> then = {});
    // Opens a folder of pictures as the folder command does (after its dialog).
    void OpenFolder(const QString &folder);

    bool isOpening() const { return m_opening; }
    // Whether another open waits for the running one to finish.
    bool hasPending() const { return m_hasPending; }

private:
    void runOpen(const QString &F, Origin origin);
    void runFolderOpen(const QString &folder);
    void runPending();
    // Steps 1 to 5: clear the previous book, loading caption, reset state.
    void beginOpen(const QString &F);
    void commonTail(const QString &F);
    void startBranch();   // FLastIndex 0, FExtractDone false, lists cleared

    // One branch per back-end, each in its own branch_<kind>.cpp. They may
    // throw VumoError to end the open with the application's error report.
    void runZipBranch(const QString &F);
    void runRarBranch(const QString &F);
    void run7zBranch(const QString &F);
    void runCbvBranch(const QString &F);
    void runZlbBranch(const QString &F);
    void runShcBranch(const QString &F);
    void runCabBranch(const QString &F);

    TfrmReader &m_reader;
    BookSession &m_session;
    BookSink &m_sink;
    bool m_opening = false;
    bool m_hasPending = false;
    bool m_pendingIsFolder = false;
    QString m_pendingPath;
    Origin m_pendingOrigin = Origin::Command;
    std::function<void()> m_pendingThen;
};
