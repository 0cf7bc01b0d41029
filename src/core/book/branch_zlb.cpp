// The ZLB branch (.ilib): opened and extracted by our own reader. The entry
// list tells where every file lands, so the first page's entry is extracted
// and shown before the rest; the end state is the scan's.
#include "core/book/bookopener.h"

#include "core/archives/ownnames.h"
#include "core/archives/storednames.h"
#include "core/archives/zlbarchive.h"
#include "core/book/booksession.h"
#include "core/book/inprocessunpack.h"

void BookOpener::runZlbBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    InProcessUnpack unpack(m_session);
    TZLBArchive sysZLB;
    sysZLB.ExtractWithPath = m_session.openOptions().keepFolders;
    // sysZLBProgress: the window stays live while the archive is read, not
    // at its close.
    bool unpacking = true;
    sysZLB.OnProgress = [&unpack, &unpacking](const QString &, int) {
        if (unpacking)
            unpack.pump();
    };
    const bool unpacked = unpack.run([&] {
        sysZLB.Open(F);
        unpack.pagesKnown(sysZLB.TargetPaths(book.FWorkDir));
        const int first = unpack.firstRecord();
        unpack.unpackFirst([&] {
            sysZLB.TakeEntry = [first](int index) { return index == first; };
            sysZLB.ExtractAll(book.FWorkDir);
        });
        sysZLB.TakeEntry = [&unpack](int index) { return unpack.takes(index); };
        sysZLB.ExtractAll(book.FWorkDir);
    });
    if (!unpacked)
        return;
    unpacking = false;
    // The reader runs on this thread: ExtractAll returned after the last
    // entry, so the extraction is over and nothing is left to wait for.
    book.FExtractDone = true;
    QStringList stored;
    for (int i = 0; i < sysZLB.EntryCount(); ++i) {
        const TZLBEntry e = sysZLB.GetEntry(i);
        stored << StoredFolderPath(DecodeWindows1252(e.entryFolder + '\\' + e.entryName));
    }
    sysZLB.Close();
    book.FPages.clear();
    m_session.CollectPages();
    m_session.setStoredPaths(stored);
}
