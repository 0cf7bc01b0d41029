#pragma once

#include "core/book/bookkind.h"
#include "core/pages/bookoptions.h"

#include <QString>

class BookSession;
class ExtractionClient;
class BookSink;

// Runs the back-end that a book file's kind selects and leaves the book's
// pages in the session's book state. One branch per back-end, each in its own
// branch_<kind>.cpp and named by its row of BookKinds(). A branch may throw
// VumoError, which ends the open with the application's error report.
class BookOpener {
public:
    explicit BookOpener(BookSession &session);

    void run(const BookKindRow &kind, const QString &F);

    void runZipBranch(const QString &F);
    void runRarBranch(const QString &F);
    void run7zBranch(const QString &F);
    void runCbvBranch(const QString &F);
    void runZlbBranch(const QString &F);
    void runShcBranch(const QString &F);
    void runCabBranch(const QString &F);

private:
    // How every branch but ZIP starts: FLastIndex 0, FExtractDone false,
    // both lists cleared (the ZIP page-list builder clears them itself).
    void startBranch();
    // How the zip, rar and cab branches run their worker: `client`, its
    // handlers connected, extracts F into the workspace with the back-end
    // for `kind`, told `options`; another open or the window's close stops
    // it at once. False when it was stopped.
    bool runWorker(ExtractionClient &client, const QString &kind, const QString &F,
                   const BookOptions &options = {});

    BookSession &m_session;
    BookSink &m_sink;
};
