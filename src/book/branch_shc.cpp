// The SHC branch (.wes): restored by our own reader, volume by volume.
#include "book/bookopener.h"

#include "app/prompter.h"
#include "app/tfrmreader.h"
#include "archives/shcarchive.h"
#include "book/workspacefiles.h"

void BookOpener::runShcBranch(const QString &F)
{
    BookState &book = m_reader.book;
    TSHCArchive backup;
    backup.RestoreMode = TSHCArchive::rmAll;
    backup.RestoreFullPath = false;
    backup.AskOkCancel = [this](const QString &text) {
        return m_reader.prompter().askOkCancel(&m_reader, text);
    };
    backup.ShowError = [this](const QString &text) {
        m_reader.prompter().showMessage(&m_reader, text);
    };
    backup.ProcessMessages = [] { TfrmReader::ProcessMessages(); };
    bool restored = false;
    try {
        restored = backup.RestoreAll(F, book.FWorkDir);
    } catch (...) {
        book.FExtractedFiles = FilesBelow(book.FWorkDir);
        throw;
    }
    if (restored)
        CollectPages();
    else
        book.FExtractedFiles = FilesBelow(book.FWorkDir);
}
