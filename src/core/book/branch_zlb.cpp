// The ZLB branch (.ilib): opened and extracted by our own reader. The entry
// list tells where every file lands, so the first page's entry is extracted
// and shown before the rest; the end state is the scan's.
#include "core/book/bookopener.h"

#include "core/archives/ownnames.h"
#include "core/archives/storednames.h"
#include "core/archives/zlbarchive.h"
#include "core/book/inprocessunpack.h"

void BookOpener::runZlbBranch(const QString &F)
{
    startBranch();
    const QString &workDir = m_context.workDir;
    InProcessUnpack unpack(m_context, m_result);
    TZLBArchive sysZLB;
    sysZLB.ExtractWithPath = m_context.options.keepFolders;
    // sysZLBProgress: the window stays live while the archive is read, not
    // at its close.
    bool unpacking = true;
    sysZLB.OnProgress = [&unpack, &unpacking](const QString &, int) {
        if (unpacking)
            unpack.pump();
    };
    const bool unpacked = unpack.run([&] {
        sysZLB.Open(F);
        unpack.pagesKnown(sysZLB.TargetPaths(workDir));
        const int first = unpack.firstRecord();
        unpack.unpackFirst([&] {
            sysZLB.TakeEntry = [first](int index) { return index == first; };
            sysZLB.ExtractAll(workDir);
        });
        sysZLB.TakeEntry = [&unpack](int index) { return unpack.takes(index); };
        sysZLB.ExtractAll(workDir);
    });
    if (!unpacked)
        return;
    unpacking = false;
    // The reader runs on this thread: ExtractAll returned after the last
    // entry, so the extraction is over and nothing is left to wait for.
    m_result.extractDone = true;
    QStringList stored;
    for (int i = 0; i < sysZLB.EntryCount(); ++i) {
        const TZLBEntry e = sysZLB.GetEntry(i);
        stored << StoredFolderPath(DecodeWindows1252(e.entryFolder + '\\' + e.entryName));
    }
    sysZLB.Close();
    CollectPages(m_context, m_result);
    m_result.storedPaths = stored;
}
