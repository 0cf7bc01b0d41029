#include "support/sessionrun.h"

#include "core/book/booksession.h"
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

void RecordingSink::pump(bool wait)
{
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

SessionRun OpenWithSession(const QString &book, const QString &dir, const BookOptions &options,
                           const QStringList &passwords)
{
    SessionRun run;
    QDir().mkpath(dir);
    BookState state;
    state.FWorkDir = QDir(dir).absolutePath() + QLatin1Char('/');
    RecordingSink sink;
    sink.passwordAnswers = passwords;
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
    run.passwordQuestions = sink.passwordQuestions;
    return run;
}
