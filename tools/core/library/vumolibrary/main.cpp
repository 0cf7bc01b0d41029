// vumo-library: the reader's library from the command line, over the same
// index ($XDG_DATA_HOME/VumoReader/library.sqlite) and core code as the
// library window, safe to run while the window is open.
//
//   vumo-library [SWITCHES] add FOLDER      adds a folder (scan it next)
//   vumo-library [SWITCHES] scan            brings the index up to date
//   vumo-library list [--json]              one record per book
//   vumo-library search TEXT [--json]       books whose file name, series,
//                                           title or writer holds TEXT
//   vumo-library read|unread BOOK           marks a book read or unread
//   vumo-library forget-missing             drops the books marked missing
//
// The switches (--all-pictures, --keep-folders, --number-order) are the
// reading options the pages are counted with, as vumo-extract takes them.
// A list line is the book's fields separated by tabs: path, kind, pages,
// series, number, title, page left at (1-based, "-" when never opened),
// "read" or "unread", and its state (present, missing, unreadable).
// Exit status 1 on a failure, with its text on standard error.
#include "core/base/userfolders.h"
#include "core/book/readingplaces.h"
#include "core/library/libraryindex.h"
#include "core/library/libraryrecords.h"
#include "core/library/libraryscanner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

void Print(FILE *to, const QString &text)
{
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), to);
}

int Usage()
{
    Print(stderr, QStringLiteral(
                      "usage: vumo-library [--all-pictures] [--keep-folders] [--number-order] "
                      "add FOLDER | scan | list [--json] | search TEXT [--json] | "
                      "read BOOK | unread BOOK | forget-missing"));
    return 2;
}

int Fail(const QString &text)
{
    Print(stderr, text);
    return 1;
}

void PrintRecords(const QList<LibraryBook> &books, bool json)
{
    const ReadingPlaces places(UserStateRoot() + QStringLiteral("/places.json"));
    const QList<LibraryRecord> records = JoinPlaces(books, places.all());
    if (json) {
        QJsonArray out;
        for (const LibraryRecord &r : records)
            out.append(RecordJson(r));
        std::fputs(QJsonDocument(out).toJson(QJsonDocument::Indented).constData(), stdout);
        return;
    }
    for (const LibraryRecord &r : records) {
        const LibraryBook &b = r.book;
        Print(stdout, QStringList{b.path, b.kind, QString::number(b.pages), b.info.series,
                                  b.info.number, b.info.title,
                                  r.page >= 0 ? QString::number(r.page + 1) : QStringLiteral("-"),
                                  r.read() ? QStringLiteral("read") : QStringLiteral("unread"),
                                  QString::fromLatin1(StateName(b.state))}
                          .join(QLatin1Char('\t')));
    }
}

int Scan(LibraryIndex &index, const BookOptions &options)
{
    ReadingPlaces places(UserStateRoot() + QStringLiteral("/places.json"));
    LibraryScanner scanner(index, &places, options);
    scanner.progress = [](int done, int total) {
        Print(stderr, QStringLiteral("scanned %1 of %2").arg(done).arg(total));
    };
    const ScanCounts c = scanner.scan();
    Print(stdout, QStringLiteral("%1 books, %2 read, %3 moved, %4 missing, %5 unreadable")
                      .arg(c.found)
                      .arg(c.read)
                      .arg(c.moved)
                      .arg(c.missing)
                      .arg(c.unreadable));
    return c.failed ? Fail(QStringLiteral("The index could not be written: %1")
                               .arg(index.lastError()))
                    : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    BookOptions options;
    while (!args.isEmpty()) {
        const BookOptions::Switch *found = BookOptions::SwitchNamed(args.first());
        if (!found)
            break;
        options.*found->option = true;
        args.removeFirst();
    }
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    if (args.isEmpty())
        return Usage();
    const QString command = args.takeFirst();
    LibraryIndex index(LibraryIndex::DefaultFile());
    if (!index.message().isEmpty())
        Print(stderr, index.message());

    if (command == QLatin1String("add") && args.size() == 1) {
        const QFileInfo folder(args.first());
        if (!folder.isDir())
            return Fail(QStringLiteral("%1 is no folder").arg(args.first()));
        return index.addFolder(folder.absoluteFilePath())
                   ? 0
                   : Fail(QStringLiteral("The folder could not be added: %1")
                              .arg(index.lastError()));
    }
    if (command == QLatin1String("scan") && args.isEmpty())
        return Scan(index, options);
    if (command == QLatin1String("list") && args.isEmpty()) {
        PrintRecords(index.books(), json);
        return 0;
    }
    if (command == QLatin1String("search") && args.size() == 1) {
        PrintRecords(index.search(args.first()), json);
        return 0;
    }
    if ((command == QLatin1String("read") || command == QLatin1String("unread")) &&
        args.size() == 1) {
        const QFileInfo book(args.first());
        return index.setRead(book.absoluteFilePath(), command == QLatin1String("read"))
                   ? 0
                   : Fail(QStringLiteral("%1 is no book of the library").arg(args.first()));
    }
    if (command == QLatin1String("forget-missing") && args.isEmpty()) {
        Print(stdout, QStringLiteral("%1 books forgotten").arg(index.forgetMissing()));
        return 0;
    }
    return Usage();
}
