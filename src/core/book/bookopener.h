#pragma once

#include "core/book/bookkind.h"
#include "core/book/branch.h"

#include <QString>

class ExtractionClient;

// Runs the back-end that a book file's kind selects, with what its context
// gives it, and returns what it left of the book. One branch per back-end,
// each in its own branch_<kind>.cpp and named by its row of BookKinds(); a
// branch fills m_result as it goes, so a VumoError it throws ends the open
// with what it had written by then.
class BookOpener {
public:
    explicit BookOpener(BranchContext &context);

    BranchResult run(const BookKindRow &kind, const QString &F);

    void runZipBranch(const QString &F);
    void runRarBranch(const QString &F);
    void run7zBranch(const QString &F);
    void runCbvBranch(const QString &F);
    void runZlbBranch(const QString &F);
    void runShcBranch(const QString &F);
    void runCabBranch(const QString &F);
    void runPdfBranch(const QString &F);

private:
    // How every branch but ZIP starts: FLastIndex 0, FExtractDone false,
    // both lists cleared (the ZIP page-list builder clears them itself).
    void startBranch();
    // How the zip, rar and cab branches run their worker: `client`, its
    // handlers connected, extracts F into the workspace with the back-end
    // for `kind`, told `options`; another open or the window's close stops
    // it at once. False when it was stopped. A worker that ends the open
    // with an error ends the branch with it, unless the text is one of
    // `handled`, which the branch answers itself.
    bool runWorker(ExtractionClient &client, const QString &kind, const QString &F,
                   const BookOptions &options = {}, const QStringList &handled = {});

    BranchContext &m_context;
    BookSink &m_sink;
    BranchResult m_result;
};
