// What a book session does with a request that comes while an open runs,
// without a window: a `then` belongs to the open it was asked of and never
// runs for another book.
#include "core/book/booksession.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/sessionrun.h"
#include "support/workerrun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestSessionQueue : public QObject {
    Q_OBJECT
    BookShelf m_books;

private slots:
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    // A bookmark's `then` for the book being opened waits for its pages.
    // When that open is stopped before they are known and the folder command
    // replaces it, the folder opens and the `then` never runs.
    void thenOfAStoppedOpenStaysWithIt()
    {
        const QString book = m_books.zip("one.cbz", {ZipTestEntry::file("p1.jpg", PageOfWidth(40))});
        const QString folder = MakePageFolder(m_books.filePath("folder"), 2);
        QTemporaryDir work;
        BookState state;
        state.FWorkDir = work.path() + QLatin1Char('/');
        RecordingSink sink;
        const QString extract = QStringLiteral(VUMO_BIN_DIR "/vumo-extract");
        BookSession session(state, sink, nullptr, {extract, StandInWorkerForTests()});
        bool thenRan = false;
        bool asked = false;
        // The worker hangs before it lists anything: the pages stay unknown.
        qputenv("VUMO_WORKER_TEST_HOOK", "hang");
        QTimer::singleShot(0, &session, [&] {
            asked = true;
            session.OpenBook(book, BookSession::Origin::Command, [&] { thenRan = true; });
            session.OpenFolder(folder);
        });
        session.OpenBook(book);
        QVERIFY(asked);
        QVERIFY(!session.isOpening());
        QCOMPARE(state.FBookFile, QStringLiteral("Directory"));
        QCOMPARE(RelativePaths(state.FPages.items(), folder + QLatin1Char('/')),
                 (QStringList{"p1.jpg", "p2.jpg"}));
        QVERIFY(!thenRan);
    }
};

QTEST_GUILESS_MAIN(TestSessionQueue)
#include "test_sessionqueue.moc"
