// Another open or the window's close while a book unpacks, for every kind
// whose first page shows before the rest, on the real main window: the
// back-end is stopped at once, the stopped book never counts as opened, and
// nothing of it stays. Every check rests on the order of the back-end's
// reports, never on timing; where the worker must still be busy, the
// stand-in worker goes silent after the first page, or hangs from the start.
#include "core/book/booksession.h"
#include "gui/viewer/navigation.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"
#include "support/workerrun.h"

#include <QTimer>
#include <QtTest>

class TestUnpackingInterrupted : public QObject {
    Q_OBJECT
    BookShelf m_books;

private slots:
    void initTestCase() { PrepareReaderTests(); }
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    // Another book, the folder command or the window's close while a book
    // unpacks and a page waits for its file: the back-end stops at once (a
    // ZIP worker paused by the stand-in would otherwise stay silent until
    // the stall limit, a failure with its message), the stopped book never
    // counts as opened, and nothing of it stays. Our own readers run in the
    // open itself and stop at their next pump; 7zz is stopped as it writes.
    void openOrCloseDuringUnpacking_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("second"); // one page only.jpg, 50 wide
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("paused"); // the stand-in worker pauses
        const QString twoZip =
            m_books.zip("two.cbz", {ZipTestEntry::file("x/only.jpg", PageOfWidth(50))});
        const QString twoOwn = m_books.book("two.cbv", {{"only.jpg", PageOfWidth(50)}});
        // A solid 7z book of a.jpg, b.jpg, c.jpg (10, 20, 30 wide), stored.
        const QString src = m_books.filePath("one.src");
        for (int i = 0; i < 3; ++i)
            QVERIFY(WriteBytes(src + QString("/%1.jpg").arg(QChar('a' + i)),
                               PageOfWidth(10 * (i + 1))));
        const QString sevenZip = m_books.filePath("one.cb7");
        QVERIFY(Make7zArchive(sevenZip, src, {"a.jpg", "b.jpg", "c.jpg"}, {"-ms=on", "-mx0"}));
        for (const char *then : {"book", "folder", "close"}) {
            QTest::newRow(QByteArray("cbz, ") + then)
                << m_books.threePages("one.cbz") << twoZip << QString(then) << true;
            for (const QString &kind : OwnKinds())
                QTest::newRow(kind.toUtf8() + ", " + then)
                    << m_books.threePages("one." + kind) << twoOwn << QString(then) << false;
            QTest::newRow(QByteArray("cb7, ") + then)
                << sevenZip << twoZip << QString(then) << false;
        }
    }
    void openOrCloseDuringUnpacking()
    {
        QFETCH(QString, book);
        QFETCH(QString, second);
        QFETCH(QString, then);
        QFETCH(bool, paused);
        const QString folder = MakePageFolder(m_books.filePath("folder"), 2);
        ReaderFixture f;
        if (paused)
            f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        const QString ws = r.book.FWorkDir;
        QStringList opened;
        connect(&r.opener(), &BookSession::opened, this,
                [&](const BookSession::Request &request) { opened << request.path; });
        bool waited = false;
        connect(
            &r.opener(), &BookSession::firstPageReady, this,
            [&] {
                qunsetenv("VUMO_WORKER_TEST_HOOK");
                // A page not written yet (and never, while the stand-in is
                // silent).
                r.navigation().ToolButton21Click();
                waited = ViewingAreaCursor(r) == Qt::BusyCursor;
                InterruptOpen(f, then, second, folder);
            },
            Qt::SingleShotConnection);
        if (paused)
            qputenv("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        bool firstThen = false;
        r.opener().OpenBook(book, BookSession::Origin::Command, [&] { firstThen = true; });
        QVERIFY(waited);
        QVERIFY(!firstThen);
        QVERIFY(!opened.contains(book));
        QVERIFY(!r.opener().isOpening());
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
        QVERIFY(ViewingAreaCursor(r) != Qt::BusyCursor);
        CheckInterruptedOpenEnd(f, ws, then, QFileInfo(second).fileName());
    }

    // Every book the worker unpacks stops at once when another open or the
    // window's close comes: a worker that hangs would otherwise keep the
    // open until the stall limit and end it with a failure's message.
    void hungWorkerStoppedAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("close");
        QTest::newRow("cbz, another book") << "hung.cbz" << false;
        QTest::newRow("cbr, another book") << "hung.cbr" << false;
        QTest::newRow("cbc, another book") << "hung.cbc" << false;
        QTest::newRow("cbr, the close") << "hung.cbr" << true;
        QTest::newRow("cbc, the close") << "hung.cbc" << true;
    }
    void hungWorkerStoppedAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(bool, close);
        const QString book = m_books.book(name, {{"p.jpg", PageOfWidth(10)}});
        const QString second =
            m_books.zip("two.cbz", {ZipTestEntry::file("only.jpg", PageOfWidth(50))});
        ReaderFixture f;
        f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        const QString ws = r.book.FWorkDir;
        // Runs in the open's first wait for the worker.
        QTimer::singleShot(0, this, [&] {
            qunsetenv("VUMO_WORKER_TEST_HOOK");
            if (close)
                f.close();
            else
                r.opener().OpenBook(second);
        });
        qputenv("VUMO_WORKER_TEST_HOOK", "hang");
        r.opener().OpenBook(book);
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(!r.opener().isOpening());
        if (close) {
            QVERIFY(!QFileInfo::exists(ws));
        } else {
            QCOMPARE(Tree(ws), QStringList{"only.jpg"});
            QCOMPARE(r.windowTitle(), QString("Vumo - Reader (two.cbz)"));
        }
    }
};

QTEST_MAIN(TestUnpackingInterrupted)
#include "test_unpacking_interrupted.moc"
