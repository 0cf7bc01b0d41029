#include "support/sessionrun.h"

#include "core/book/booksession.h"
#include "core/book/booksink.h"
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

namespace {
// Keeps the messages; says OK to every question.
class RecordingSink : public BookSink {
public:
    QStringList messages;
    void progress(int, int) override {}
    void progressDone() override {}
    void showStatus(const QString &) override {}
    void hideStatus() override {}
    void message(const QString &text) override { messages << text; }
    bool askOkCancel(const QString &) override { return true; }
    void pump(bool wait) override
    {
        QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    }
};
}   // namespace

SessionRun OpenWithSession(const QString &book, const QString &dir, const BookOptions &options)
{
    SessionRun run;
    QDir().mkpath(dir);
    BookState state;
    state.FWorkDir = QDir(dir).absolutePath() + QLatin1Char('/');
    RecordingSink sink;
    const QString extract = QStringLiteral(VUMO_BIN_DIR "/vumo-extract");
    BookSession session(state, sink, nullptr, {extract, extract});
    session.setOptions(options);
    QObject::connect(&session, &BookSession::opened, [&run] { run.opened = true; });
    QObject::connect(&session, &BookSession::refused, [&run] { run.refused = true; });
    QObject::connect(&session, &BookSession::failed,
                     [&run](const BookSession::Request &, const QString &e) { run.error = e; });
    session.OpenBook(QDir(book).absolutePath());
    run.pages = RelativePaths(state.FPages.items(), state.FWorkDir);
    run.messages = sink.messages;
    return run;
}
