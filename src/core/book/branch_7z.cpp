// The 7z branch (.cb7, .7z): 7zz extracts every file of the book straight
// into the workspace (below its folders when they are kept) while the
// program stays alive; its end sets the flag the wait looks at, then the
// workspace is scanned for pages. The book is listed first, so its pages are
// known before their data and each one can be shown as soon as the archiver
// has written it; a book that is not solid gives its first page alone before
// the rest (not with its folders kept: the rest would write it again). The
// listing also tells what an extraction without folders left out.
#include "core/book/bookopener.h"

#include "core/archives/extractsafety.h"
#include "core/archives/safeoutput.h"
#include "core/archives/sevenziplisting.h"
#include "core/archives/sevenzipprocess.h"
#include "core/archives/sevenzipwatch.h"
#include "core/base/diskspace.h"
#include "core/base/reporttexts.h"
#include "core/base/vumo_error.h"
#include "core/book/booksink.h"

#include <QFileInfo>
#include <QProcess>
#include <memory>

namespace {

// The archiver's end, on the thread that runs the open. A run the disk
// refused is told by the open's failure instead.
void sysCreatePTerminate(bool &done, BookSink &sink, SevenZipProcess &process, quint32 ExitCode)
{
    if (process.stoppedForSize())
        sink.message(SevenZipProcess::SizeLimitMessage(process.sizeLimit()));
    else if (ExitCode != 0 && !process.writeRefused())
        sink.message(ReportText(Report::TermCode).arg(ExitCode));
    done = true;
}

// The book's entries as 7zz lists them; not ok when it cannot (the
// extraction then tells what is wrong, as it always did).
SevenZipListing ListBook(BranchContext &context, const QString &archiver, const QString &F)
{
    QProcess lister;
    lister.setStandardInputFile(QProcess::nullDevice());
    // Names come as UTF-8 whatever the reader's locale.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    lister.setProcessEnvironment(env);
    lister.start(archiver, SevenZipListArguments(F));
    if (!lister.waitForStarted(-1))
        return {};
    context.setStop([&lister] {
        lister.kill();
        lister.waitForFinished(-1);
    });
    while (lister.state() != QProcess::NotRunning)
        context.sink.pump(true);
    context.setStop({});
    if (context.stopped() || lister.exitStatus() != QProcess::NormalExit
        || lister.exitCode() != 0)
        return {};
    return ParseSevenZipListing(lister.readAllStandardOutput());
}

// The first page of a book that is not solid, taken alone before the rest
// when it does not come first anyway. True when it was written; the whole
// book then leaves out every file of its name (it replaces them all).
bool UnpackFirstPage(BranchContext &context, const QString &archiver, const QString &F,
                     const SevenZipListing &listing, const QString &first)
{
    if (listing.solid || first.isEmpty())
        return false;
    // The last entry of that name is the one that stays.
    QString path;
    bool comesFirst = false;
    int file = 0;
    for (const SevenZipListing::Entry &e : listing.entries) {
        if (e.folder)
            continue;
        if (QFileInfo(e.path).fileName() == first) {
            path = e.path;
            comesFirst = file == 0;
        }
        ++file;
    }
    if (comesFirst || !SevenZipProcess::IsPlainName(path))
        return false;
    SevenZipProcess &process = context.archiver();
    bool done = false;
    quint32 code = 0;
    const QMetaObject::Connection ended =
        QObject::connect(&process, &SevenZipProcess::terminated, &process, [&](quint32 c) {
            code = c;
            done = true;
        });
    try {
        process.Execute(archiver, F, context.workDir, {{path}, {}});
    } catch (const VumoError &) {
        // The whole book's run tells why.
        QObject::disconnect(ended);
        return false;
    }
    context.setStop([&] {
        process.Stop();
        done = true;
    });
    WaitFor(context, done);
    context.setStop({});
    QObject::disconnect(ended);
    if (context.stopped() || code != 0 || process.stoppedForSize())
        return false;
    context.pageWritten(context.workDir + first);
    return true;
}

} // namespace

void BookOpener::run7zBranch(const QString &F)
{
    startBranch();
    const QString &workDir = m_context.workDir;
    const bool keepFolders = m_context.options.keepFolders;
    // Every run of this open, the first page's too, writes the same way.
    m_context.archiver().setKeepFolders(keepFolders);
    const QString archiver = SevenZipProcess::ArchiverPath(m_context.programs.programFile);
    const SevenZipListing listing = ListBook(m_context, archiver, F);
    if (m_context.stopped())
        return;
    // A book that would fill the workspace's file system is not written at
    // all. Its listing is the first word on its sizes, so this comes after
    // the book on screen was closed.
    if (listing.ok) {
        const QString shortage = SpaceShortage(workDir, listing.unpackedSize());
        if (!shortage.isEmpty())
            throw VumoError(shortage);
    }
    // The pages as the scan at the end will find them, known now.
    std::unique_ptr<SevenZipWatch> watch;
    SevenZipProcess::Selection rest;
    if (listing.ok) {
        // Where each file lands below the workspace, in archive order; a
        // stored path that is not plainly one below it is never taken early.
        QStringList names = listing.fileNames();
        if (keepFolders) {
            names.clear();
            for (const QString &path : listing.filePaths())
                if (SafeRelativePath(path) == path)
                    names << path;
        }
        m_result.pages = PagePaths(m_context, names);
        m_result.counted = true;
        m_result.extractedFiles = SortedPages(m_context, m_result.pages);
        m_context.pagesKnown(m_result.pages);
        const QString first = m_result.extractedFiles.isEmpty()
                                  ? QString()
                                  : QFileInfo(m_result.extractedFiles.first()).fileName();
        if (!keepFolders && UnpackFirstPage(m_context, archiver, F, listing, first)) {
            rest.exceptNamed = {first};
            names.removeAll(first);
        }
        if (m_context.stopped())
            return;
        watch = std::make_unique<SevenZipWatch>(workDir, names);
        QObject::connect(watch.get(), &SevenZipWatch::fileComplete,
                         [this, &workDir](const QString &name) {
                             m_context.pageWritten(workDir + name);
                         });
    }

    SevenZipProcess &sysCreateP = m_context.archiver();
    bool done = false;
    // Connected for this run only: the process outlives the open.
    struct Connection {
        QMetaObject::Connection c;
        ~Connection() { QObject::disconnect(c); }
    } terminate{QObject::connect(&sysCreateP, &SevenZipProcess::terminated, &sysCreateP,
                                 [this, &done, &sysCreateP, &watch](quint32 code) {
                                     // What the folder's last changes told is
                                     // counted before the end is.
                                     if (watch)
                                         watch->check();
                                     sysCreatePTerminate(done, m_sink, sysCreateP, code);
                                 })};
    // Throws with the system's reason when 7zz cannot be started, which ends
    // the open before the wait.
    const QSet<QString> before = EntriesBelow(workDir);
    sysCreateP.Execute(archiver, F, workDir, rest);
    m_context.setStop([&sysCreateP, &done] {
        sysCreateP.Stop();
        done = true;
    });
    WaitFor(m_context, done);
    m_context.setStop({});
    m_result.extractDone = done;
    if (m_context.stopped())
        return;
    if (const int error = sysCreateP.writeRefused(); error && !sysCreateP.stoppedForSize()) {
        // Half a book is no use, and its files fill the disk the user must
        // free: whatever this open wrote goes at once.
        RemoveNewEntries(workDir, before);
        m_result.pages.clear();
        m_result.counted = false;
        m_result.extractedFiles.clear();
        throw WriteRefused(workDir, error);
    }
    CollectPages(m_context, m_result);
    // Without the folders, the stored paths tell what the extraction left out.
    if (!keepFolders && listing.ok)
        m_result.storedPaths = listing.filePaths();
}
