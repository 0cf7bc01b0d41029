// The SHC branch (.wes): restored by our own reader, volume by volume.
#include "book/bookopener.h"

#include "archives/ownnames.h"
#include "archives/shcarchive.h"
#include "book/booksession.h"
#include "book/booksink.h"
#include "book/workspacefiles.h"

// RestoreAll's return value tells the outcome, so this branch reads that and does not wait on
// FExtractDone.
void BookOpener::runShcBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    TSHCArchive backup;
    backup.RestoreMode = TSHCArchive::rmAll;
    backup.RestoreFullPath = false;
    backup.RestoreFolders = m_session.openOptions().keepFolders;
    backup.AskOkCancel = [this](const QString &text) { return m_sink.askOkCancel(text); };
    backup.ShowError = [this](const QString &text) { m_sink.message(text); };
    backup.ProcessMessages = [this] { m_sink.pump(); };
    bool restored = false;
    try {
        restored = backup.RestoreAll(F, book.FWorkDir);
    } catch (...) {
        // The folder itself is listed here because a restore that throws gives back no list; the
        // files it had already written are then recorded before the error goes on.
        book.FExtractedFiles = FilesBelow(book.FWorkDir);
        throw;
    }
    if (restored)
        m_session.CollectPages();
    else
        book.FExtractedFiles = FilesBelow(book.FWorkDir);
    // The stored paths are handed over after a failed restore too, but not after a throw.
    QStringList stored;
    for (const QString &name : backup.StoredNames())
        stored << StoredFolderPath(name);
    m_session.setStoredPaths(stored);
}
