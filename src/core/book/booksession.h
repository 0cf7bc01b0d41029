#pragma once

#include "core/book/bookstate.h"
#include "core/book/branch.h"
#include "core/book/unpackedpages.h"
#include "core/pages/bookoptions.h"

#include <QObject>
#include <QString>
#include <functional>

class BookSink;
class SevenZipProcess;
class Workspace;

// Opens books and folders of pictures into the book state: OpenBook and the
// folder command's open, one at a time, with what they work with (the
// workspace, the programs the back-ends run). A book file's branch runs with
// a BranchContext the session makes for it and returns a BranchResult the
// session puts into the book state. It reports while it runs through a
// BookSink and tells its listeners, by its signals, when an open begins and
// how it ended. The reader's window and vumo-extract each hold one.
class BookSession : public QObject {
    Q_OBJECT
public:
    using Programs = BackEndPrograms;

    enum class Origin { Command, Drop };
    struct Request {
        QString path;            // the book file, or the folder
        Origin origin = Origin::Command;
        bool folder = false;     // the folder command's open
    };

    // With a workspace, every book file goes into the workspace's folder
    // (made again when it is missing) and the previous book's files are
    // deleted from it first. Without one, books go into book.FWorkDir as the
    // caller set it and nothing is ever deleted.
    BookSession(BookState &book, BookSink &sink, Workspace *workspace, Programs programs,
                QObject *parent = nullptr);
    ~BookSession() override;

    // Opens F. A request that arrives while an open is running (from inside
    // its event pumps) stops the running one's back-end and is run once that
    // open has ended; the latest request wins. One that will be refused is
    // refused at once and leaves the running open alone. `then` runs once this very
    // request has been opened (a bookmark uses it to go to its page), not
    // when a later one replaced it. The book being opened asked for again
    // with a `then` is not opened again: `then` runs as soon as its pages are
    // known, and a page not yet written shows once it is.
    void OpenBook(const QString &F, Origin origin = Origin::Command,
                  std::function<void()> then = {});
    // Opens a folder of pictures as the folder command does (after its dialog).
    void OpenFolder(const QString &folder);

    bool isOpening() const { return m_opening; }
    // Whether the open running now is still the latest one asked for: false
    // once another waits to replace it, whose work is then wasted on this one.
    bool isCurrentOpen() const { return !m_hasPending; }
    // Stops the running open's back-end, if it has one that can be stopped,
    // at once: what it wrote is listed in FExtractedFiles, and the open ends
    // without `opened`. The window's close uses it.
    void stopOpen();
    // Which files of the book being unpacked are complete.
    const UnpackedPages &unpacked() const { return m_unpacked; }

    BookState &book() { return m_book; }
    const BookState &book() const { return m_book; }
    // The options the next open runs with; an open keeps those it began with.
    void setOptions(const BookOptions &options) { m_options = options; }
    const BookOptions &options() const { return m_options; }

    // Deletes the open book's extracted files from the workspace.
    void DeleteExtractedFiles();

signals:
    // An open begins: the book state still holds the book it replaces,
    // whose files go next.
    void opening(const BookSession::Request &request);
    // The pages are in the book state (possibly none); FPageIndex is a page
    // of the new book, or 0.
    void opened(const BookSession::Request &request);
    // The book's first page is on disk and in the book state while the rest
    // still unpacks; `opened` still follows with the final state.
    void firstPageReady(const BookSession::Request &request);
    // An error ended the open before its end: `error` is its text.
    void failed(const BookSession::Request &request, const QString &error);
    // The book file was refused before anything changed (its kind is
    // unknown, or there is no workspace); the sink was told why.
    void refused(const BookSession::Request &request);
    // Another open was asked for while one runs: it replaces the running
    // one's book once that has ended, so work on that book can stop.
    void openQueued(const BookSession::Request &request);

private:
    class OpenContext;

    // False when the open ended without `opened` (refused, failed, stopped).
    bool runOpen(const Request &request);
    // True when the book file cannot be opened (its kind is unknown, there
    // is no workspace): the sink was told why and `refused` emitted.
    bool refuses(const Request &request);
    // True when the book file, by the sizes its headers give, would leave
    // its workspace's file system (almost) full: refused the same way. Only
    // when the open runs, as a running open's files change the free space.
    bool lacksSpace(const Request &request);
    // False when a book that must be unlocked first was not: its password
    // question was cancelled (told, `refused` emitted) or another open came
    // meanwhile. Either way nothing of the shown book has gone yet.
    bool unlocked(const Request &request);
    void queue(const Request &request, std::function<void()> then);
    // How every open starts, a book file's or a folder's: it takes the
    // options, emits `opening`, and the previous book's files go.
    void beginOpen(const Request &request);
    void runFolderOpen(const Request &request);
    void runPending();
    // What a branch left of its book goes into the book state.
    void apply(const BranchResult &result);
    // A page index the book does not have starts it at its first page.
    void keepPageInBook();
    // The branch's pages, known before their data, are shown while it runs.
    void pagesKnown(const QStringList &pages);
    // Makes sure FWorkDir is a folder the back-ends may write to; tells why
    // not and gives false when there is none.
    bool haveWorkspace();
    // Removes the workspace folder when it is empty (the folder command).
    void RemoveWorkspaceFolder();
    SevenZipProcess &archiver();
    // With the default page rule: tells how many pictures it left out of
    // the book just opened.
    void tellLeftOut(const Request &request);
    // Tells, once, how many pages the open left out for their names.
    void tellSameNames();

    BookState &m_book;
    BookSink &m_sink;
    Workspace *m_workspace;
    Programs m_programs;
    // The password a locked book was unlocked with before its open began.
    QByteArray m_openPassword;
    BookOptions m_options;
    BookOptions m_openOptions;
    // sysCreateP, the 7z back-end's process: a child, made when first
    // needed. It lives as long as the session, so a run still going is known
    // to the next open.
    SevenZipProcess *m_archiver = nullptr;
    QStringList m_storedPaths;
    // The listed files were extracted with their folders, which go with them.
    bool m_extractedWithFolders = false;
    bool m_opening = false;
    bool m_hasPending = false;
    bool m_stopped = false;
    std::function<void()> m_stopBackEnd;
    UnpackedPages m_unpacked;
    Request m_current;
    Request m_pending;
    std::function<void()> m_pendingThen;
    // Asked during this open for its own book; runs once the pages are known.
    std::function<void()> m_currentThen;
};
