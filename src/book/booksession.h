#pragma once

#include "book/bookstate.h"
#include "book/treescanner.h"

#include <QObject>
#include <QString>

class BookSink;
class SevenZipProcess;
class Workspace;

// The open book and everything an open of a book works with: the book state,
// the page scanner, the sink that hears of the open's progress, the
// workspace, the programs the back-ends run. The reader's window and
// vumo-extract each hold one.
class BookSession : public QObject {
    Q_OBJECT
public:
    struct Programs {
        QString programFile;     // 7zz is looked for beside it first
        QString workerProgram;   // "": vumo-extract beside the running program
    };

    // With a workspace, every book file goes into the workspace's folder
    // (made again when it is missing) and the previous book's files are
    // deleted from it first. Without one, books go into book.FWorkDir as the
    // caller set it and nothing is ever deleted.
    BookSession(BookState &book, BookSink &sink, Workspace *workspace, Programs programs,
                QObject *parent = nullptr);
    ~BookSession() override;

    BookState &book() { return m_book; }
    BookSink &sink() { return m_sink; }
    const Programs &programs() const { return m_programs; }
    // sysScan: adds every file it reports to the page list.
    TTreeScanner &scanner() { return m_scan; }
    // sysCreateP, the 7z back-end's process. It lives as long as the session,
    // so a run still going is known to the next open.
    SevenZipProcess &archiver();

    // Pumps events (sleeping between them) until FExtractDone is set.
    void WaitForExtraction();
    // Fills the page list from the workspace folder.
    void CollectPages();

    // Makes sure FWorkDir is a folder the back-ends may write to; tells why
    // not and gives false when there is none.
    bool haveWorkspace();
    // Deletes the open book's extracted files from the workspace.
    void DeleteExtractedFiles();
    // Removes the workspace folder when it is empty (the folder command).
    void RemoveWorkspaceFolder();

private:
    BookState &m_book;
    BookSink &m_sink;
    Workspace *m_workspace;
    Programs m_programs;
    TTreeScanner m_scan;
    SevenZipProcess *m_archiver = nullptr;   // a child, made when first needed
};
