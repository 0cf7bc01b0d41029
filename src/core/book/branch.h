#pragma once

#include "core/pages/bookoptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class BookSink;
class SevenZipProcess;

// The programs a back-end may run.
struct BackEndPrograms {
    QString programFile;     // 7zz is looked for beside it first
    QString workerProgram;   // "": vumo-extract beside the running program
};

// What a branch is given to run its back-end with: the open's options and
// folder, where to report, and the open's controls. The book session makes
// one per open; a branch reaches nothing else of it.
class BranchContext {
public:
    BranchContext(BookOptions options, QString workDir, BookSink &sink, BackEndPrograms programs)
        : options(std::move(options)), workDir(std::move(workDir)), sink(sink),
          programs(std::move(programs))
    {
    }
    virtual ~BranchContext() = default;
    BranchContext(const BranchContext &) = delete;
    BranchContext &operator=(const BranchContext &) = delete;

    const BookOptions options;     // those the open began with
    const QString workDir;         // where the book's files go, with a trailing separator
    BookSink &sink;
    const BackEndPrograms programs;
    // A locked book's password, when it was asked before the open began;
    // the branch clears it once taken.
    QByteArray password;

    // The 7z back-end's process. It outlives the open, so a run still going
    // is known to the next one.
    virtual SevenZipProcess &archiver() = 0;
    // Every branch but ZIP starts with this: the previous book's lists are
    // forgotten before the back-end runs.
    virtual void branchStarts() = 0;
    // How to stop the back-end at once, for as long as it runs ({} once it
    // has ended). The open's stop calls it once.
    virtual void setStop(std::function<void()> stop) = 0;
    // Whether the open was stopped (another open, the window's close).
    virtual bool stopped() const = 0;
    // The book's pages (workspace paths), known before their data: they are
    // shown while the rest unpacks, each once pageWritten() named its file.
    virtual void pagesKnown(const QStringList &pages) = 0;
    // `path` (a workspace path) is complete and stays as it is.
    virtual void pageWritten(const QString &path) = 0;
};

// What a branch leaves of its book, however it ended; the session puts it
// into the book state.
struct BranchResult {
    enum class Ending { Done, Stopped, Failed };
    Ending ending = Ending::Done;
    QString error;                   // Failed: the text the open ends with
    QStringList pages;               // workspace paths, in the order found
    // The pages were counted: FLastIndex becomes their number - 1. A branch
    // that never came to its count leaves FLastIndex at 0.
    bool counted = false;
    QStringList extractedFiles;      // what the workspace holds for this book
    // The stored paths (folders included, relative) of a book written
    // without its folders, to tell what that left out.
    QStringList storedPaths;
    // FExtractDone as the back-end left it; none for a branch that never
    // touches it.
    std::optional<bool> extractDone;
};

// The page-kind paths among `relativePaths` (below the workspace), as
// workspace paths, in their order.
QStringList PagePaths(const BranchContext &context, const QStringList &relativePaths);
// `pages` in the page list's order of this open, equal paths (case aside) once.
QStringList SortedPages(const BranchContext &context, const QStringList &pages);
// The pages are what the workspace holds of the open's page kinds, found
// below it; they are also the extracted files.
void CollectPages(const BranchContext &context, BranchResult &result);
// The page-kind files of `folder` (and of its subfolders with `recursive`),
// in the order the scanner reports them.
QStringList ScanForPages(const QString &folder, bool recursive, bool allPictureKinds);
// Runs the events until `done` is set by one of them, sleeping between them.
void WaitFor(const BranchContext &context, const bool &done);
