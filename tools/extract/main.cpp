// vumo-extract BOOK DIR: opens BOOK with the reader's own open (BookSession),
// extracting into DIR (created if missing), and prints the book's pages in
// the reader's order, one path relative to DIR a line. Messages the reader
// would show go to standard error, one a line; an open that ends in an error
// (or is refused) ends with exit status 1, the error on standard error.
//
// vumo-extract --worker KIND BOOK DIR [OPTIONS] is the extraction worker the reader
// starts for its libarchive back-ends (src/archives/worker.h).
#include "consolesink.h"
#include "output.h"

#include "archives/worker.h"
#include "book/booksession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

int OpenBook(const QString &path, const QString &dir)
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
    const QStringList args = app.arguments();
    if (argc >= 2 && std::strcmp(argv[1], "--worker") == 0) {
        WorkerOptions options;
        if (args.size() < 5 || !WorkerOptions::parse(args.mid(5), &options)) {
            std::fprintf(stderr, "usage: vumo-extract --worker KIND BOOK DIR [--all-kinds]\n");
            return 2;
        }
        return RunWorker(args.at(2), args.at(3), args.at(4), options);
    }
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vumo-extract BOOK DIR\n");
        return 2;
    }
    return OpenBook(args.at(1), args.at(2));
}
