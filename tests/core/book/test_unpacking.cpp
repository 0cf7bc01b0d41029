// A book's first page is shown while the rest of it unpacks, on the real main
// window: the page shown then and the end state, another open or the
// window's close in the middle of the unpacking, and a failure found after
// the first page was shown. Every check
// rests on the order of the worker's reports, never on timing; where the
// worker must still be busy, the stand-in worker goes silent after the first
// page.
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

    // At the first page's moment the open is still running, the page is on
    // screen and counted in the label; the end state is the usual one.
    void firstPageShownBeforeTheRest_data()
    {
        QTest::addColumn<QList<ZipTestEntry>>("entries");
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("extracted");
        QTest::addColumn<int>("lostToNames");
        QTest::newRow("first page second in the data")
            << threePages() << 10 << "Page 1/3" << QStringList{"a.jpg", "b.jpg", "c.jpg"}
            << QStringList{"c.jpg", "a.jpg", "b.jpg", "notes.txt"} << 0;
        ZipTestEntry deflated = ZipTestEntry::file("z/01.png", "not shown");
        deflated.deflate = true;
        ZipTestEntry big = ZipTestEntry::file("x/00.jpg", PageOfWidth(40));
        big.deflate = true;
        QTest::newRow("deflated") << QList<ZipTestEntry>{deflated, big} << 40 << "Page 1/2"
                                  << QStringList{"00.jpg", "01.png"}
                                  << QStringList{"01.png", "00.jpg"} << 0;
        // Entries meeting at one name: the one written last is the page,
        // from the first moment on.
        QTest::newRow("first page's name twice")
            << QList<ZipTestEntry>{ZipTestEntry::file("a/01.jpg", PageOfWidth(11)),
                                   ZipTestEntry::file("b/01.jpg", PageOfWidth(12)),
                                   ZipTestEntry::file("c/02.jpg", PageOfWidth(13))}
            << 12 << "Page 1/2" << QStringList{"01.jpg", "02.jpg"}
            << QStringList{"01.jpg", "01.jpg", "02.jpg"} << 1;
    }
    void firstPageShownBeforeTheRest()
    {
        QFETCH(QList<ZipTestEntry>, entries);
        QFETCH(int, firstWidth);
        QFETCH(QString, label);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, extracted);
        QFETCH(int, lostToNames);
        const QString book = m_books.zip("Hero.cbz", entries);
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] {
            seen = true;
            QVERIFY(r.opener().isOpening());
            QVERIFY(r.opener().unpacked().isUnpacking());
            QCOMPARE(r.imgPage->picture().width(), firstWidth);
            QCOMPARE(r.lblPage->text(), label);
            QVERIFY(r.ToolButton21->isEnabled());
            QCOMPARE(r.windowTitle(), QString("Vumo - Reader ( -- Loading -- )"));
        });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), pages);
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, r.book.FWorkDir), extracted);
        QCOMPARE(r.imgPage->picture().width(), firstWidth);
        QCOMPARE(r.lblPage->text(), label);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (Hero.cbz)"));
        QVERIFY(!r.opener().unpacked().isUnpacking());
        QCOMPARE(f.prompter.messages, SameNamesMessages(lostToNames));
        // Every book opened later in the run shows its first page early too.
        seen = false;
        firstWidth = 77;
        label = "Page 1/2";
        r.opener().OpenBook(
            m_books.zip("Next.cbz", {ZipTestEntry::file("n1.jpg", PageOfWidth(77)),
                                     ZipTestEntry::file("n2.jpg", PageOfWidth(78))}));
        QVERIFY(seen);
    }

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

    // The reading options that change a book's first page change the one
    // the worker writes first too: with the book's folders kept it is the
    // first page of the first folder, written below that folder; with
    // number order p9 comes before p10. It is on screen while the worker is
    // still busy (the stand-in goes silent after it), in the full early page
    // list, and the close then takes the book's folders too.
    void firstPageFollowsTheOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QList<ZipTestEntry>>("entries");
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<QStringList>("pages");
        QList<ZipTestEntry> chapters;
        QStringList chapterPages;
        for (const int chapter : {1, 2})
            for (const int page : {1, 2, 3}) {
                const QString path = QString("ch%1/0%2.jpg").arg(chapter).arg(page);
                chapters << ZipTestEntry::file(path.toUtf8(), PageOfWidth(10 * chapter + page));
                chapterPages << path;
            }
        // Without the folders, ch2/01.jpg would be the first page (21 wide).
        QTest::newRow("chapters, folders kept")
            << int(ReadingOption::KeepFolders) << chapters << 11 << chapterPages;
        QTest::newRow("p9 and p10, number order")
            << int(ReadingOption::NumberOrder)
            << QList<ZipTestEntry>{ZipTestEntry::file("p10.jpg", PageOfWidth(10)),
                                   ZipTestEntry::file("p9.jpg", PageOfWidth(9))}
            << 9 << QStringList{"p9.jpg", "p10.jpg"};
    }
    void firstPageFollowsTheOptions()
    {
        QFETCH(int, option);
        QFETCH(QList<ZipTestEntry>, entries);
        QFETCH(int, firstWidth);
        QFETCH(QStringList, pages);
        const QString book = m_books.zip(QString("%1.cbz").arg(QTest::currentDataTag()), entries);
        ReaderFixture f;
        f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        r.presentation().reading().action(ReadingOption(option))->trigger();
        const QString ws = r.book.FWorkDir;
        bool seen = false;
        connect(
            &r.opener(), &BookSession::firstPageReady, this,
            [&] {
                qunsetenv("VUMO_WORKER_TEST_HOOK");
                seen = true;
                QVERIFY(r.opener().unpacked().isUnpacking());
                QCOMPARE(RelativePaths(r.book.FPages.items(), ws), pages);
                QVERIFY(QFileInfo::exists(ws + pages.first()));
                QCOMPARE(r.imgPage->picture().width(), firstWidth);
                QCOMPARE(r.lblPage->text(), QString("Page 1/%1").arg(pages.size()));
                f.close();
            },
            Qt::SingleShotConnection);
        qputenv("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QVERIFY(!r.opener().isOpening());
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(ws));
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

    // What the user did to the page shown while the book unpacked stays
    // when the open ends: the page is not shown again from its file.
    void placeKeptAtTheEnd_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("scrolled down") << "scroll";
        QTest::newRow("turned") << "turn";
        QTest::newRow("flipped") << "flip";
    }
    void placeKeptAtTheEnd()
    {
        QFETCH(QString, action);
        const QString tall = m_books.filePath("tall.jpg");
        QVERIFY(WriteJpeg(tall, MakeTestPicture(300, 3000)));
        QList<ZipTestEntry> entries = threePages();
        entries[1] = ZipTestEntry::file("Hero/a.jpg", ReadAll(tall));
        const QString book = m_books.zip("tall.cbz", entries);
        ReaderFixture f;
        TfrmReader &r = f.start();
        // Shown, so the viewing area has its size and scroll range.
        r.resize(800, 600);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QScrollBar *bar = r.ScrollBox1->verticalScrollBar();
        QImage early;
        int scrolled = -1;
        connect(
            &r.opener(), &BookSession::firstPageReady, this,
            [&] {
                if (action == "scroll")
                    bar->setValue(120);
                else if (action == "turn")
                    r.display().ToolButton4Click();
                else
                    r.effects().FlipDown1->trigger();
                early = r.imgPage->picture();
                scrolled = bar->value();
            },
            Qt::SingleShotConnection);
        r.opener().OpenBook(book);
        QVERIFY(!early.isNull());
        if (action == "scroll")
            QCOMPARE(scrolled, 120);
        QCOMPARE(r.imgPage->picture(), early);
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (tall.cbz)"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // A first page that cannot be decoded is told once, when it is first
    // shown, not again at the open's end.
    void undecodableFirstPageToldOnce()
    {
        QList<ZipTestEntry> entries = threePages();
        entries[1] = ZipTestEntry::file("Hero/a.jpg", Content(4000, 7));
        const QString book = m_books.zip("noise.cbz", entries);
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] { seen = true; });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QCOMPARE(f.prompter.messages, QStringList{"Unable To Load Page (0)"});
        QVERIFY(r.imgPage->picture().isNull());
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (noise.cbz)"));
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
