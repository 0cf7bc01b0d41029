// vumo-extract BOOK DIR: runs the reader's back-end for BOOK into DIR
// (created if missing) and prints the book's pages in the reader's order, one
// path relative to DIR a line. Messages the reader would show while going on
// go to standard error, one a line; an error that ends the reader's open goes
// to standard error with exit status 1.
//
// vumo-extract --worker KIND BOOK DIR is the extraction worker the reader
// starts for its libarchive back-ends (src/archives/worker.h).
#include "output.h"
#include "own_formats.h"
#include "sevenzip_book.h"

#include "archives/extractionclient.h"
#include "archives/worker.h"
#include "book/bookkind.h"
#include "book/pagelist.h"
#include "viewer/pagedecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {
// How a book's pages are found once its back-end has run.
enum class PagesFrom {
    Entries,        // the back-end's entry list (ZIP, RAR)
    ScanOnSuccess,  // the workspace, when the back-end succeeded (cabinet)
};

int RunWorkerBook(const QString &kind, PagesFrom from, const QString &book, const QString &dir)
{
    const QString base = QDir(dir).absolutePath() + QLatin1Char('/');
    PageList pages;
    ExtractionClient client;
    QObject::connect(&client, &ExtractionClient::entryListed,
                     [&](const QString &path, bool folder) {
                         const QString ext = UpperExtension(path);
                         if (from == PagesFrom::Entries && !folder
                             && (ext == QLatin1String(".JPG") || ext == QLatin1String(".PNG")))
                             pages.add(base + path);
                     });
    QObject::connect(&client, &ExtractionClient::messageRaised,
                     [](const QString &text) { PrintLine(stderr, text); });
    client.start(kind, QFileInfo(book).absoluteFilePath(), QDir(dir).absolutePath());
    client.waitForEnd();
    if (!client.error().isEmpty() && !client.libraryFailure()) {
        PrintLine(stderr, client.error());
        return 1;
    }
    if (client.libraryFailure()) {
        // What each branch of the reader shows when the library fails.
        if (kind == QLatin1String("zip"))
            PrintLine(stderr, QStringLiteral("Fatal Error in UnzDLL.DLL: abort exception"));
        else if (kind == QLatin1String("rar"))
            PrintLine(stderr, QStringLiteral("Unable to open that file"));
    }
    if (from == PagesFrom::ScanOnSuccess && client.ok() && !client.libraryFailure())
        ScanPages(base, pages);
    PrintPages(pages, base);
    return 0;
}
}   // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--worker") == 0) {
        QCoreApplication app(argc, argv);
        const QStringList args = app.arguments();
        if (args.size() != 5) {
            std::fprintf(stderr, "usage: vumo-extract --worker KIND BOOK DIR\n");
            return 2;
        }
        return RunWorker(args.at(2), args.at(3), args.at(4));
    }

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vumo-extract BOOK DIR\n");
        return 2;
    }
    const QString book = args.at(1);
    const QString dir = args.at(2);
    if (!QDir().mkpath(dir)) {
        PrintLine(stderr, QStringLiteral("Cannot create folder %1").arg(dir));
        return 1;
    }
    // The books the reader reads itself (own formats) are dispatched here.
    if (int exitCode = 0; RunOwnFormat(book, dir, &exitCode))
        return exitCode;

    // The worker beside this program, whatever the current directory.
    const BookKindRow *kind = BookKindOf(book);
    if (!kind) {
        PrintLine(stderr, QStringLiteral("Unknown Format for that file"));
        return 1;
    }
    switch (kind->backEnd) {
    case BookKind::Zip:
        return RunWorkerBook(QStringLiteral("zip"), PagesFrom::Entries, book, dir);
    case BookKind::Rar:
        return RunWorkerBook(QStringLiteral("rar"), PagesFrom::Entries, book, dir);
    case BookKind::SevenZip:
        return RunSevenZipBook(book, dir);
    case BookKind::Cab:
        return RunWorkerBook(QStringLiteral("cab"), PagesFrom::ScanOnSuccess, book, dir);
    default:   // the own formats were run above
        return 1;
    }
}
