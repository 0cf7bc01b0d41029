// The ZIP branch (.cbz, .zip): the worker extracts the book without folders
// (with them when they are kept) into the workspace while the status line
// names each file, then the page list and the extracted-files list are built
// from the archive's entries.
#include "book/bookopener.h"

#include "archives/extractionclient.h"
#include "archives/failuretexts.h"
#include "book/booksession.h"
#include "book/booksink.h"
#include "book/pagekind.h"

#include <QFileInfo>

void BookOpener::runZipBranch(const QString &F)
{
    BookState &book = m_session.book();
    m_sink.showStatus(QString());

    QStringList entries;
    QStringList stored;   // the entries' paths as stored, folders included
    ExtractionClient sysZIP;
    sysZIP.setWorkerProgram(m_session.programs().workerProgram);
    sysZIP.setKeepFolders(m_session.openOptions().keepFolders);
    QObject::connect(&sysZIP, &ExtractionClient::entryListed,
                     [&entries, &stored](const QString &name, bool folder) {
                         if (folder)
                             return;
                         entries << name;
                         stored << name;
                     });
    QObject::connect(&sysZIP, &ExtractionClient::entryStored,
                     [&stored](const QString &path) {
                         if (!stored.isEmpty())
                             stored.last() = path;
                     });
    auto report = [this](const QString &name) {
        m_sink.showStatus(QStringLiteral("Extracting ") + QFileInfo(name).fileName());
        m_sink.pump();
    };
    QObject::connect(&sysZIP, &ExtractionClient::entryStarted, report);
    // Reports without a name (progress, the end of the batch) show "Extracting " alone.
    QObject::connect(&sysZIP, &ExtractionClient::progressed, [report] { report(QString()); });
    QObject::connect(&sysZIP, &ExtractionClient::ended, [report] { report(QString()); });
    QObject::connect(&sysZIP, &ExtractionClient::messageRaised,
                     [this](const QString &text) { m_sink.message(text); });
    sysZIP.start(QStringLiteral("zip"), F, book.FWorkDir);
    sysZIP.waitForEnd();
    if (sysZIP.libraryFailure())
        m_sink.message(sysZIP.startFailed() ? FailureText::ZipLibraryMissing
                                               : FailureText::ZipLibraryFailed);

    // The page list builder: every entry goes into the extracted files, the
    // .JPG and .PNG ones into the pages, each as the workspace path it was
    // written to.
    book.FPages.clear();
    book.FExtractedFiles.clear();
    for (const QString &name : std::as_const(entries)) {
        const QString path = book.FWorkDir + name;
        if (IsPageName(name, m_session.openOptions().allPictureKinds))
            book.FPages.add(path);
        book.FExtractedFiles.append(path);
    }
    book.FLastIndex = book.FPages.count() - 1;
    m_session.setStoredPaths(stored);
    m_sink.hideStatus();
}
