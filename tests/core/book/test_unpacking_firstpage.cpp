// A book's first page is shown while the rest of it unpacks, for every kind
// whose back-end knows the pages before their data, on the real main
// window: the page shown then and the end state, the first page the reading
// options choose, what the user did to the early page, and an early page
// that cannot be decoded. Every check rests on the order of the back-end's
// reports, never on timing; where the worker must still be busy, the
// stand-in worker goes silent after the first page.
#include "core/base/readingsettings.h"
#include "core/book/booksession.h"
#include "gui/adjust/effects.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"
#include "support/workerrun.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

class TestUnpackingFirstPage : public QObject {
    Q_OBJECT
    BookShelf m_books;

    // A 7z book that is not solid, of `files` ("stored path:width" in
    // archive order, each in a folder of its own or in none).
    QString sevenZipBook(const QString &name, const QStringList &files)
    {
        const QString src = m_books.filePath(name + ".src");
        QStringList members;
        for (const QString &file : files) {
            const QStringList parts = file.split(':');
            WriteBytes(src + '/' + parts.at(0), PageOfWidth(parts.at(1).toInt()));
            members << parts.at(0).section('/', 0, 0);
        }
        const QString book = m_books.filePath(name);
        Make7zArchive(book, src, members, {"-ms=off"});
        return book;
    }

    // A book of the kind of `like` (its extension), two pages 77 and 78
    // pixels wide.
    QString nextBook(const QString &like)
    {
        const QString kind = QFileInfo(like).suffix();
        if (kind == "cb7")
            return sevenZipBook("Next.cb7", {"n1.jpg:77", "n2.jpg:78"});
        return m_books.book("Next." + kind,
                            {{"n1.jpg", PageOfWidth(77)}, {"n2.jpg", PageOfWidth(78)}});
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    // At the first page's moment the open is still running, the page is on
    // screen, counted in the label and the whole page list is known; the
    // end state is the usual one. Our own readers unpack the first page's
    // record ahead of every other: it is then the one file there.
    void firstPageShownBeforeTheRest_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("extracted");
        QTest::addColumn<QStringList>("workspace");
        QTest::addColumn<int>("lostToNames");
        QTest::addColumn<bool>("alone"); // the first page alone at its moment
        const QStringList abc{"a.jpg", "b.jpg", "c.jpg"};
        QTest::newRow("cbz, first page second in the data")
            << m_books.threePages("Hero.cbz") << 10 << abc
            << QStringList{"c.jpg", "a.jpg", "b.jpg", "notes.txt"} << abc + QStringList{"notes.txt"}
            << 0 << false;
        ZipTestEntry deflated = ZipTestEntry::file("z/01.png", "not shown");
        deflated.deflate = true;
        ZipTestEntry big = ZipTestEntry::file("x/00.jpg", PageOfWidth(40));
        big.deflate = true;
        QTest::newRow("cbz, deflated")
            << m_books.zip("Deflated.cbz", {deflated, big}) << 40 << QStringList{"00.jpg", "01.png"}
            << QStringList{"01.png", "00.jpg"} << QStringList{"00.jpg", "01.png"} << 0 << false;
        // Entries meeting at one name: the one written last is the page,
        // from the first moment on.
        QTest::newRow("cbz, first page's name twice")
            << m_books.zip("Twice.cbz", {ZipTestEntry::file("a/01.jpg", PageOfWidth(11)),
                                         ZipTestEntry::file("b/01.jpg", PageOfWidth(12)),
                                         ZipTestEntry::file("c/02.jpg", PageOfWidth(13))})
            << 12 << QStringList{"01.jpg", "02.jpg"} << QStringList{"01.jpg", "01.jpg", "02.jpg"}
            << QStringList{"01.jpg", "02.jpg"} << 1 << false;
        // RAR books: the headers give the pages before any data.
        const QList<RarEntry> rar{{"Hero", {}, RarEntry::Directory},
                                  {"Hero\\a.jpg", PageOfWidth(10)},
                                  {"Hero/b.jpg", PageOfWidth(20)},
                                  {"Hero/notes.txt", "n"},
                                  {"Hero/c.jpg", PageOfWidth(30)}};
        const QStringList heroPages{"Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"};
        const QStringList rarEntries{"Hero", "Hero/a.jpg", "Hero/b.jpg", "Hero/notes.txt",
                                     "Hero/c.jpg"};
        for (const auto &[tag, format] :
             {std::pair{"rar4", RarFormat::Rar4}, std::pair{"rar5", RarFormat::Rar5}}) {
            const QString book = m_books.filePath(QString("Hero-%1.cbr").arg(tag));
            QVERIFY(WriteRarArchive(book, rar, format));
            QTest::newRow(tag) << book << 10 << heroPages << rarEntries
                               << QStringList{"Hero", "Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg",
                                              "Hero/notes.txt"}
                               << 0 << false;
        }
        // Cabinets: the worker lists the files from the cabinet's headers.
        const QString cab = m_books.filePath("Hero.cbc");
        QVERIFY(WriteCab(cab, {{"Hero\\a.jpg", PageOfWidth(10)},
                               {"Hero\\c.jpg", PageOfWidth(30)},
                               {"Hero\\b.jpg", PageOfWidth(20)},
                               {"Hero\\notes.bin", QByteArray(100000, 'n')}}));
        // Its lists at the end are the scan's, as always.
        QTest::newRow("cbc") << cab << 10 << heroPages << heroPages
                             << QStringList{"Hero", "Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg",
                                            "Hero/notes.bin"}
                             << 0 << false;
        // 7z books that are not solid give their first page alone, before
        // the rest is unpacked, also when it is not their first file. Of two
        // entries of the name, the last one stays, from the start; a name
        // that differs in case only is another file and stays, and the page
        // list takes one page of the two.
        QTest::newRow("cb7, first page second")
            << sevenZipBook("Second.cb7", {"a/p2.jpg:20", "b/p1.jpg:10", "c/p3.jpg:30"}) << 10
            << QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}
            << QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}
            << QStringList{"p1.jpg", "p2.jpg", "p3.jpg"} << 0 << true;
        QTest::newRow("cb7, first page twice")
            << sevenZipBook("Twice.cb7", {"a/p1.jpg:11", "b/p1.jpg:12", "c/p2.jpg:20"}) << 12
            << QStringList{"p1.jpg", "p2.jpg"} << QStringList{"p1.jpg", "p2.jpg"}
            << QStringList{"p1.jpg", "p2.jpg"} << 1 << true;
        QTest::newRow("cb7, name in another case")
            << sevenZipBook("Case.cb7", {"a/p2.jpg:20", "b/P1.JPG:10", "c/p1.jpg:11"}) << 10
            << QStringList{"P1.JPG", "p2.jpg"} << QStringList{"P1.JPG", "p2.jpg"}
            << QStringList{"P1.JPG", "p1.jpg", "p2.jpg"} << 1 << true;
        for (const QString &kind : OwnKinds())
            QTest::newRow(kind.toUtf8()) << m_books.threePages("Hero." + kind) << 10 << abc << abc
                                         << abc + QStringList{"notes.txt"} << 0 << true;
    }
    void firstPageShownBeforeTheRest()
    {
        QFETCH(QString, book);
        QFETCH(int, firstWidth);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, extracted);
        QFETCH(QStringList, workspace);
        QFETCH(int, lostToNames);
        QFETCH(bool, alone);
        ReaderFixture f;
        TfrmReader &r = f.start();
        const QString ws = r.book.FWorkDir;
        QString label = QString("Page 1/%1").arg(pages.size());
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] {
            seen = true;
            QVERIFY(r.opener().isOpening());
            QVERIFY(r.opener().unpacked().isUnpacking());
            QCOMPARE(RelativePaths(r.book.FPages.items(), ws), pages);
            if (alone)
                QCOMPARE(Tree(ws), QStringList{pages.first()});
            QCOMPARE(r.imgPage->picture().width(), firstWidth);
            QCOMPARE(r.lblPage->text(), label);
            QVERIFY(r.ToolButton21->isEnabled());
            QCOMPARE(r.windowTitle(), QString("Vumo - Reader ( -- Loading -- )"));
        });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QVERIFY(!r.opener().isOpening());
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), pages);
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, ws), extracted);
        QCOMPARE(Tree(ws), workspace);
        QCOMPARE(r.book.FLastIndex, int(pages.size()) - 1);
        QCOMPARE(r.imgPage->picture().width(), firstWidth);
        QCOMPARE(r.lblPage->text(), label);
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + QFileInfo(book).fileName() + ")");
        QVERIFY(!r.opener().unpacked().isUnpacking());
        QCOMPARE(f.prompter.messages, SameNamesMessages(lostToNames));
        QVERIFY(f.prompter.errors.isEmpty());
        // Every book of the kind opened later in the run shows its first
        // page early too.
        seen = false;
        firstWidth = 77;
        pages = QStringList{"n1.jpg", "n2.jpg"};
        label = "Page 1/2";
        alone = false;
        r.opener().OpenBook(nextBook(book));
        QVERIFY(seen);
    }

    // The reading options that change a book's first page change the one
    // unpacked first too: with the book's folders kept it is the first page
    // of the first folder, written below that folder (a .cbv book always
    // keeps them); with number order p9 comes before p10; without the
    // folders, pages of one name in two folders are one file, written by the
    // last of them, and shown once that is done. The page is on screen while
    // the book still unpacks, in the full early page list. Where the
    // stand-in worker pauses after it, the close then takes the book's
    // folders too; our own readers unpack nothing else before it, so their
    // workspace is known at that moment.
    void firstPageFollowsTheOptions_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("option"); // a ReadingOption, or -1
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("early");     // own readers: the workspace at the first page
        QTest::addColumn<QStringList>("workspace"); // at the end
        QTest::addColumn<bool>("paused");           // by the stand-in worker, then closed
        QTest::addColumn<int>("lostToNames");
        const int keep = int(ReadingOption::KeepFolders);

        // Two chapters of three pages, in order; without the folders,
        // ch2/01.jpg would be the first page (21 wide).
        QList<ZipTestEntry> chapters;
        QStringList chapterPages;
        const QString src = m_books.filePath("chapters");
        for (const int chapter : {1, 2})
            for (const int page : {1, 2, 3}) {
                const QString path = QString("ch%1/0%2.jpg").arg(chapter).arg(page);
                chapters << ZipTestEntry::file(path.toUtf8(), PageOfWidth(10 * chapter + page));
                chapterPages << path;
                QVERIFY(WriteBytes(src + '/' + path, chapters.last().data));
            }
        QTest::newRow("cbz, chapters, folders kept")
            << m_books.zip("chapters.cbz", chapters) << keep << 11 << chapterPages << QStringList()
            << QStringList() << true << 0;
        QTest::newRow("cbz, p9 and p10, number order")
            << m_books.zip("numbers.cbz", {ZipTestEntry::file("p10.jpg", PageOfWidth(10)),
                                           ZipTestEntry::file("p9.jpg", PageOfWidth(9))})
            << int(ReadingOption::NumberOrder) << 9 << QStringList{"p9.jpg", "p10.jpg"}
            << QStringList() << QStringList() << true << 0;
        // 7zz x writes the folders as the listing says.
        const QStringList chapterTree =
            QStringList{"ch1"} + chapterPages.mid(0, 3) + QStringList{"ch2"} + chapterPages.mid(3);
        for (const char *solid : {"on", "off"}) {
            const QString book = m_books.filePath(QString("chapters-%1.cb7").arg(solid));
            QVERIFY(Make7zArchive(book, src, {"ch1", "ch2"}, {QString("-ms=") + solid, "-mx0"}));
            QTest::addRow("cb7, solid %s, folders kept", solid)
                << book << keep << 11 << chapterPages << QStringList() << chapterTree << false << 0;
        }

        // Our own formats: the first page's record is neither the first in
        // the book nor in the first folder.
        const QList<BookFile> files{{"01.jpg", PageOfWidth(21), "ch2"},
                                    {"02.jpg", PageOfWidth(12), "ch1"},
                                    {"01.jpg", PageOfWidth(11), "ch1"},
                                    {"notes.txt", "n", "ch2"}};
        const QStringList kept{"ch1/01.jpg", "ch1/02.jpg", "ch2/01.jpg"};
        const QStringList keptTree{"ch1", "ch1/01.jpg", "ch1/02.jpg",
                                   "ch2", "ch2/01.jpg", "ch2/notes.txt"};
        const QStringList early{"ch1", "ch1/01.jpg"};
        QTest::newRow("cbv") << m_books.book("folders.cbv", files) << -1 << 11 << kept << early
                             << keptTree << false << 0;
        for (const char *kind : {"ilib", "wes"}) {
            QTest::addRow("%s, folders kept", kind)
                << m_books.book(QString("kept.") + kind, files) << keep << 11 << kept << early
                << keptTree << false << 0;
            const QStringList merged{"01.jpg", "02.jpg"};
            QTest::addRow("%s", kind)
                << m_books.book(QString("merged.") + kind, files) << -1 << 11 << merged << merged
                << merged + QStringList{"notes.txt"} << false << 1;
        }
    }
    void firstPageFollowsTheOptions()
    {
        QFETCH(QString, book);
        QFETCH(int, option);
        QFETCH(int, firstWidth);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, early);
        QFETCH(QStringList, workspace);
        QFETCH(bool, paused);
        QFETCH(int, lostToNames);
        ReaderFixture f;
        if (paused)
            f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        if (option >= 0)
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
                if (!early.isEmpty())
                    QCOMPARE(Tree(ws), early);
                QCOMPARE(r.imgPage->picture().width(), firstWidth);
                QCOMPARE(r.lblPage->text(), QString("Page 1/%1").arg(pages.size()));
                if (paused)
                    f.close();
            },
            Qt::SingleShotConnection);
        if (paused)
            qputenv("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QVERIFY(!r.opener().isOpening());
        QCOMPARE(f.prompter.messages, SameNamesMessages(lostToNames));
        QVERIFY(f.prompter.errors.isEmpty());
        if (paused) {
            QVERIFY(!QFileInfo::exists(ws));
            return;
        }
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), pages);
        QCOMPARE(Tree(ws), workspace);
        QCOMPARE(r.imgPage->picture().width(), firstWidth);
    }

    // What the user did to the page shown while the book unpacked stays
    // when the open ends: the page is not shown again from its file.
    void placeKeptAtTheEnd_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("action");
        const QString tall = m_books.filePath("tall.jpg");
        QVERIFY(WriteJpeg(tall, MakeTestPicture(300, 3000)));
        for (const QString &kind : QStringList{"cbz", "cbr", "cbc"} + OwnKinds()) {
            const QString book = m_books.threePages("tall." + kind, ReadAll(tall));
            QTest::addRow("%s, scrolled down", qPrintable(kind)) << book << "scroll";
            QTest::addRow("%s, turned", qPrintable(kind)) << book << "turn";
            QTest::addRow("%s, flipped", qPrintable(kind)) << book << "flip";
        }
    }
    void placeKeptAtTheEnd()
    {
        QFETCH(QString, book);
        QFETCH(QString, action);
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
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + QFileInfo(book).fileName() + ")");
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // A first page that cannot be decoded is told once, when it is first
    // shown, not again at the open's end.
    void undecodableFirstPageToldOnce_data()
    {
        QTest::addColumn<QString>("book");
        for (const QString &kind : QStringList{"cbz", "cbr", "cbc"} + OwnKinds())
            QTest::newRow(kind.toUtf8()) << m_books.threePages("noise." + kind, Content(4000, 7));
    }
    void undecodableFirstPageToldOnce()
    {
        QFETCH(QString, book);
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] { seen = true; });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QCOMPARE(f.prompter.messages, QStringList{"Unable To Load Page (0)"});
        QVERIFY(r.imgPage->picture().isNull());
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + QFileInfo(book).fileName() + ")");
    }
};

QTEST_MAIN(TestUnpackingFirstPage)
#include "test_unpacking_firstpage.moc"
