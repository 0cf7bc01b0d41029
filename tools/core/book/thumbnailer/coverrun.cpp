#include "coverrun.h"

#include "core/book/booksession.h"
#include "core/book/booksink.h"
#include "core/pictures/pagedecoder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

namespace {

// Nobody watches a thumbnailer: messages go to standard error for whoever
// reads its log, and a question is answered Cancel (a missing volume is
// not waited for).
class QuietSink : public BookSink {
public:
    void progress(int, int) override {}
    void progressDone() override {}
    void showStatus(const QString &) override {}
    void hideStatus() override {}
    void message(const QString &text) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    void notice(const QString &) override {}
    bool askOkCancel(const QString &text) override
    {
        message(text);
        return false;
    }
    void pump(bool wait) override
    {
        QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents
                                             : QEventLoop::AllEvents);
    }
};

// The size of `full` in a square of `side`, the aspect kept; a picture that
// fits already keeps its size.
QSize CoverSize(QSize full, int side)
{
    if (full.width() <= side && full.height() <= side)
        return full;
    return full.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// The book's first page by the reader's page order, or "" when the open
// gave none.
QString FirstPage(const CoverJob &job)
{
    BookState book;
    book.FWorkDir = job.workDir.endsWith(QLatin1Char('/')) ? job.workDir : job.workDir + '/';
    QuietSink sink;
    BookSession session(book, sink, nullptr,
                        {QCoreApplication::applicationFilePath(), job.workerProgram});
    session.setOptions(BookOptions {});
    QString first;
    // The first page is whole on disk while the rest still unpacks: the
    // rest is not needed, so the open stops there.
    QObject::connect(&session, &BookSession::firstPageReady, [&] {
        if (first.isEmpty() && !book.FPages.isEmpty())
            first = book.FPages.at(0);
        session.stopOpen();
    });
    QObject::connect(&session, &BookSession::opened, [&] {
        if (first.isEmpty() && !book.FPages.isEmpty())
            first = book.FPages.at(0);
    });
    session.OpenBook(job.book);
    return first;
}

} // namespace

int MakeCover(int argc, char **argv, const CoverJob &job)
{
    QCoreApplication app(argc, argv);
    const QString page = FirstPage(job);
    if (page.isEmpty()) {
        std::fprintf(stderr, "vumo-thumbnailer: the book has no page to show\n");
        return 1;
    }
    // The decoders' own limits hold: a picture too large or damaged is null.
    const QSize box(job.size, job.size);
    QSize full;
    const QImage decoded = DecodePageFileScaled(
        page, [&](QSize fullSize) { return CoverSize(fullSize, job.size); }, &full);
    if (decoded.isNull()) {
        std::fprintf(stderr, "vumo-thumbnailer: the first page cannot be decoded\n");
        return 1;
    }
    const QImage cover = decoded.scaled(CoverSize(full, box.width()), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    // Qt's own PNG writer: no image plugin is looked for or loaded.
    QCoreApplication::setLibraryPaths({});
    QImageWriter writer(job.output, "png");
    // Qt's PNG writer takes quality 80 as zlib's level 1: a cover 17 % larger
    // than at the default level, written in a fraction of the time (the
    // default took about as long as decoding the page). The file manager
    // that asked for it keeps it in its own cache anyway.
    writer.setQuality(80);
    if (!writer.write(cover)) {
        std::fprintf(stderr, "vumo-thumbnailer: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
