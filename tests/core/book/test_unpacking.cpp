// While a ZIP book unpacks, on the real main window: a bookmark of it,
// another open or the window's close, a refused request, and a failure
// found after the first page was shown. Every check rests on the order of
// the worker's reports, never on timing; where the worker must still be
// busy, the stand-in worker goes silent after the first page.
#include "core/aids/bookmarkfile.h"
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/adjust/effects.h"
#include "gui/aids/bookmarkmenu.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/workerrun.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class TestUnpacking : public QObject {
    Q_OBJECT
    BookShelf m_books;

    // ThreePagesOutOfOrder in the folder Hero: the first page is the
    // second entry.
    QList<ZipTestEntry> threePages()
    {
        QList<ZipTestEntry> entries;
        for (const BookFile &f : ThreePagesOutOfOrder())
            entries << ZipTestEntry::file("Hero/" + f.name, f.content);
        return entries;
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    // A bookmark of the book being unpacked, chosen before its pages are
    // known or once its first page shows: the book is not opened again, and
    // the bookmark's page shows as soon as it is written.
    void bookmarkOfTheBookBeingUnpacked_data()
    {
        QTest::addColumn<bool>("atFirstPage");
        QTest::newRow("before the pages are known") << false;
        QTest::newRow("at the first page") << true;
    }
    void bookmarkOfTheBookBeingUnpacked()
    {
        QFETCH(bool, atFirstPage);
        const QString book = m_books.zip("marked.cbz", threePages());
        ReaderFixture f;
        TfrmReader &r = f.start();
        const QString mark = BookmarkFolder(f.reader->environment().programFile) + "marked.bmk";
        QVERIFY(WriteBytes(mark, "[BookMark]\r\nFilename=" + QFile::encodeName(book)
                                     + "\r\nIndex=0\r\nPage=c.jpg\r\n"));
        QSignalSpy opening(&r.opener(), &BookSession::opening);
        auto choose = [&] { r.bookmarks().OpenBookmark(mark); };
        if (atFirstPage)
            connect(&r.opener(), &BookSession::firstPageReady, this, choose, Qt::SingleShotConnection);
        else
            connect(&r.opener(), &BookSession::opening, this, choose, Qt::SingleShotConnection);
        r.opener().OpenBook(book);
        QCOMPARE(opening.count(), 1);
        QCOMPARE(r.book.FPageIndex, 2);
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
        QCOMPARE(r.imgPage->picture().width(), 30);
        QCOMPARE(ViewingAreaCursor(r), Qt::ArrowCursor);
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // Another book, the folder command or the window's close while a book
    // unpacks: the worker is stopped at once (the stand-in would otherwise
    // stay silent until the stall limit, a failure with its message), the
    // stopped book never counts as opened, and nothing of it stays.
    void openOrCloseDuringUnpacking_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("another book") << "book";
        QTest::newRow("the folder command") << "folder";
        QTest::newRow("the window's close") << "close";
    }
    void openOrCloseDuringUnpacking()
    {
        QFETCH(QString, then);
        const QString first = m_books.zip("one.cbz", threePages());
        const QString second =
            m_books.zip("two.cbz", {ZipTestEntry::file("x/only.jpg", PageOfWidth(50))});
        const QString folder = MakePageFolder(m_books.filePath("folder"), 2);
        ReaderFixture f;
        f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        const QString ws = r.book.FWorkDir;
        QStringList captions;
        connect(&r.opener(), &BookSession::opened, this,
                [&](const BookSession::Request &request) { captions << request.path; });
        bool waited = false;
        connect(
            &r.opener(), &BookSession::firstPageReady, this,
            [&] {
                qunsetenv("VUMO_WORKER_TEST_HOOK");
                // A page that will never come while the worker is silent.
                r.navigation().ToolButton21Click();
                waited = ViewingAreaCursor(r) == Qt::BusyCursor;
                InterruptOpen(f, then, second, folder);
            },
            Qt::SingleShotConnection);
        qputenv("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        bool firstThen = false;
        r.opener().OpenBook(first, BookSession::Origin::Command, [&] { firstThen = true; });
        QVERIFY(waited);
        QVERIFY(!firstThen);
        QVERIFY(!captions.contains(first));
        QVERIFY(!r.opener().isOpening());
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
        QVERIFY(ViewingAreaCursor(r) != Qt::BusyCursor);
        CheckInterruptedOpenEnd(f, ws, then, "two.cbz");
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
        const QString book = m_books.filePath(name);
        const QByteArray page = PageOfWidth(10);
        if (name.endsWith(".cbz"))
            QVERIFY(WriteZip(book, {ZipTestEntry::file("p.jpg", page)}));
        else if (name.endsWith(".cbr"))
            QVERIFY(WriteRarArchive(book, {{"p.jpg", page}}, RarFormat::Rar5));
        else
            QVERIFY(WriteCab(book, {{"p.jpg", page}}));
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

    // A request that will be refused, while a book unpacks or its strip is
    // being made, is refused at once and leaves that open to end as usual.
    void refusedRequestLeavesTheOpen_data()
    {
        QTest::addColumn<bool>("duringStrip");
        QTest::newRow("while the book unpacks") << false;
        QTest::newRow("while the strip is made") << true;
    }
    void refusedRequestLeavesTheOpen()
    {
        QFETCH(bool, duringStrip);
        const QString book = m_books.zip("Hero.cbz", threePages());
        const QString notes = m_books.filePath("notes.txt");
        QVERIFY(WriteBytes(notes, "not a book"));
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool asked = false;
        auto ask = [&] {
            asked = true;
            r.opener().OpenBook(notes);
            QCOMPARE(f.prompter.messages, QStringList{"Unknown Format for that file"});
        };
        if (duringStrip) {
            connect(&r, &QWidget::windowTitleChanged, this, [&](const QString &title) {
                if (!asked && title == "Vumo - Reader ( ---Creating Thumbs --- )")
                    QTimer::singleShot(0, this, ask);
            });
        } else {
            connect(&r.opener(), &BookSession::firstPageReady, this, ask,
                    Qt::SingleShotConnection);
        }
        r.opener().OpenBook(book);
        QVERIFY(asked);
        QCOMPARE(f.prompter.messages, QStringList{"Unknown Format for that file"});
        QCOMPARE(r.book.FBookFile, book);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir),
                 (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(Tree(r.book.FWorkDir), (QStringList{"a.jpg", "b.jpg", "c.jpg", "notes.txt"}));
        QCOMPARE(int(r.thumbs().FThumbs().size()), 3);
        for (const TThumbnail *t : r.thumbs().FThumbs())
            QVERIFY(t);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (Hero.cbz)"));
        QCOMPARE(r.imgPage->picture().width(), 10);
    }

    // A failure found after the first page was shown ends as it always
    // does: its message once, after the page, then the usual end state. A
    // broken first page is not shown early; it is tried again at its turn
    // and told once, and shows as any broken page does at the end.
    void failureLateInTheBook_data()
    {
        QTest::addColumn<int>("broken");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("labelAtMessages");
        const QString fatal = "Fatal Error in UnzDLL.DLL: abort exception";
        QTest::newRow("last entry") << 0 << QStringList{fatal} << QStringList{"Page 1/3"};
        QTest::newRow("the first page") << 1 << QStringList{fatal, "Unable To Load Page (0)"}
                                        << QStringList{"Page X/X", "Page X/X"};
    }
    void failureLateInTheBook()
    {
        QFETCH(int, broken);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, labelAtMessages);
        QList<ZipTestEntry> entries = threePages();
        entries[broken].corruptData = true;
        const QString book = m_books.zip("late.cbz", entries);
        ReaderFixture f;
        TfrmReader &r = f.start();
        QStringList labels;
        f.prompter.onMessage = [&](const QString &) { labels << r.lblPage->text(); };
        r.opener().OpenBook(book);
        QCOMPARE(f.prompter.messages, messages);
        QCOMPARE(labels, labelAtMessages);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir),
                 (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (late.cbz)"));
        QVERIFY(!r.opener().unpacked().isUnpacking());
    }
};

QTEST_MAIN(TestUnpacking)
#include "test_unpacking.moc"
