// The SHC branch (.wes): restored by our own reader, volume by volume. A
// book in one volume is walked first, record by record, for where every
// file lands, so the first page's file is restored and shown before the
// rest; the end state is the scan's.
#include "core/book/bookopener.h"

#include "core/archives/ownnames.h"
#include "core/archives/shcarchive.h"
#include "core/base/vumo_error.h"
#include "core/book/booksink.h"
#include "core/book/inprocessunpack.h"

void BookOpener::runShcBranch(const QString &F)
{
    startBranch();
    const QString &workDir = m_context.workDir;
    InProcessUnpack unpack(m_context, m_result);
    TSHCArchive backup;
    backup.RestoreMode = TSHCArchive::rmAll;
    backup.RestoreFullPath = false;
    backup.RestoreFolders = m_context.options.keepFolders;
    // The restore lets the window's events run after every block.
    backup.ProcessMessages = [&unpack] { unpack.pump(true); };
    bool restored = false;
    const bool unpacked = unpack.run([&] {
        const TSHCArchive::Listing listing = backup.ListRecords(F, workDir);
        if (listing.complete) {
            unpack.pagesKnown(listing.targets);
            const int first = unpack.firstRecord();
            unpack.unpackFirst([&] {
                if (!backup.RestoreRecord(F, workDir, listing.offsets.at(first)))
                    throw VumoError(QString()); // told by the whole restore, in its turn
            });
            backup.TakeRecord = [&unpack](int record) { return unpack.takes(record); };
        }
        // The question and the error box belong to the whole restore only.
        backup.AskOkCancel = [this, &unpack](const QString &text) {
            const bool ok = m_sink.askOkCancel(text);
            unpack.pump();
            return ok;
        };
        backup.ShowError = [this](const QString &text) { m_sink.message(text); };
        restored = backup.RestoreAll(F, workDir);
    });
    if (!unpacked)
        return;
    if (restored)
        CollectPages(m_context, m_result);
    else
        unpack.failed();
    for (const QString &name : backup.StoredNames())
        m_result.storedPaths << StoredFolderPath(name);
}
