// vumo-extract [SWITCHES] BOOK DIR: opens BOOK with the reader's own open
// (BookSession), extracting into DIR (created if missing), and prints the
// book's pages in the reader's order, one path relative to DIR a line. The
// switches turn on the reading options of the same names that change which
// pages a book has and their order (BookOptions::Switches). Messages the reader
// would show go to standard error, one a line; an open that ends in an error
// (or is refused) ends with exit status 1, the error on standard error.
//
// vumo-extract --worker KIND BOOK DIR [--all-pictures] [--keep-folders] [--number-order]
// [--password-stdin] is the extraction worker the reader starts for its
// libarchive back-ends (src/core/archives/worker.h) and PDF books
// (src/core/pdf/pdfbackend.h), whose password it then reads from standard input.
#include "consolesink.h"
#include "output.h"

#include "core/archives/worker.h"
#include "core/archives/workerprotocol.h"
#include "core/book/booksession.h"
#include "core/pdf/pdfbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Takes the switches before the book off `args` into `options`. Anything
// else is left where it is, an unknown switch included.
void TakeSwitches(QStringList &args, BookOptions &options)
{
    while (args.size() > 1) {
        const BookOptions::Switch *found = BookOptions::SwitchNamed(args.at(1));
        if (!found)
            return;
        options.*found->option = true;
        args.removeAt(1);
    }
}

int OpenBook(const QString &path, const QString &dir, const BookOptions &options)
{
    if (!QDir().mkpath(dir)) {
        PrintLine(stderr, QStringLiteral("Cannot create folder %1").arg(dir));
        return 1;
    }
    BookState book;
    book.FWorkDir = QDir(dir).absolutePath() + QLatin1Char('/');
    ConsoleSink sink;
    // 7zz beside this program first, and this program as the worker.
    BookSession session(book, sink, nullptr,
                        {QCoreApplication::applicationFilePath(), QString()});
    session.setOptions(options);
    int exitCode = 0;
    QObject::connect(&session, &BookSession::opened,
                     [&book] { PrintPages(book.FPages, book.FWorkDir); });
    QObject::connect(&session, &BookSession::failed,
                     [&exitCode](const BookSession::Request &, const QString &error) {
                         PrintLine(stderr, error);
                         exitCode = 1;
                     });
    QObject::connect(&session, &BookSession::refused, [&exitCode] { exitCode = 1; });
    session.OpenBook(QFileInfo(path).absoluteFilePath());
    return exitCode;
}

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (argc >= 2 && std::strcmp(argv[1], "--worker") == 0) {
        const auto request = WorkerProtocol::ParseRequest(args.mid(1));
        if (!request) {
            std::fprintf(stderr, "usage: vumo-extract --worker KIND BOOK DIR [--all-pictures] "
                                 "[--keep-folders] [--number-order] [--password-stdin]\n");
            return 2;
        }
        const QByteArray password =
            request->passwordOnStdin ? ReadPasswordFrom(STDIN_FILENO) : QByteArray();
        const WorkerBackEndOf pdf{
            QStringLiteral("pdf"),
            [password](const QString &book, const QString &dir, const BookOptions &options,
                       WorkerReport &report) {
                return RunPdfBackEnd(book, dir, options, password, report);
            }};
        const WorkerBackEndOf pdfCheck{
            QStringLiteral("pdfcheck"),
            [password](const QString &book, const QString &, const BookOptions &,
                       WorkerReport &) { return RunPdfPasswordCheck(book, password); }};
        return RunWorker(request->kind, request->book, request->dir, request->options,
                         {pdf, pdfCheck});
    }
    BookOptions options;
    TakeSwitches(args, options);
    if (args.size() != 3) {
        std::fprintf(
            stderr,
            "usage: vumo-extract [--keep-folders] [--all-pictures] [--number-order] BOOK DIR\n");
        return 2;
    }
    return OpenBook(args.at(1), args.at(2), options);
}
