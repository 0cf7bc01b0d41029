// The ZLB branch (.ilib): opened and extracted by our own reader.
#include "book/bookopener.h"

#include "archives/ownnames.h"
#include "archives/storednames.h"
#include "archives/zlbarchive.h"
#include "book/booksession.h"
#include "book/workspacefiles.h"

void BookOpener::runZlbBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    TZLBArchive sysZLB;
    sysZLB.ExtractWithPath = m_session.openOptions().keepFolders;
    // sysZLBProgress: a report of exactly 100 per cent ends the wait.
    sysZLB.OnProgress = [&book](const QString &, int Percentage) {
        if (Percentage == 100)
            book.FExtractDone = true;
    };
    try {
        sysZLB.Open(F);
        sysZLB.ExtractAll(book.FWorkDir);
    } catch (...) {
        book.FExtractedFiles = FilesBelow(book.FWorkDir);
        throw;
    }
    // No report reaches 100 when no entry holds data.
    if (!book.FExtractDone)
        book.FExtractDone = true;
    m_session.WaitForExtraction();
    QStringList stored;
    for (int i = 0; i < sysZLB.EntryCount(); ++i) {
        const TZLBEntry e = sysZLB.GetEntry(i);
        stored << StoredFolderPath(DecodeWindows1252(e.entryFolder + '\\' + e.entryName));
    }
    sysZLB.Close();
    m_session.CollectPages();
    m_session.setStoredPaths(stored);
}
