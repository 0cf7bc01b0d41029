// A book's first page is shown while the rest of it unpacks, on the real main
// window: the page shown then and the end state, a page turned to before its
// file is written, another open or the window's close in the middle of the
// unpacking, and a failure found after the first page was shown. Every check
// rests on the order of the worker's reports, never on timing; where the
// worker must still be busy, the stand-in worker goes silent after the first
// page.
#include "aids/bookmarkfile.h"
#include "aids/bookmarkmenu.h"
#include "app/readingsettings.h"
#include "book/booksession.h"
#include "present/presentation.h"
#include "present/readingmenu.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"
#include "support/workerrun.h"
#include "viewer/navigation.h"
#include "viewer/pagedisplay.h"
#include "viewer/pageview.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// A JPEG page `width` pixels wide: the width tells which page is on screen.
QByteArray PageOfWidth(int width)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("p.jpg");
    WriteJpeg(path, MakeTestPicture(width, 20, width));
    return ReadAll(path);
}

// What the reader says once of a book whose pages of one name in several
// folders were written over each other: none, or `lost` pages not shown.
QStringList SameNamesMessages(int lost)
{
    if (lost == 0)
        return {};
    return {QStringLiteral("%1 pages of this book have the same names as others and were not "
                           "shown. Options > Reading > Keep Book Folders shows them all.")
                .arg(lost)};
}

Qt::CursorShape ViewingAreaCursor(TfrmReader &r)
{
    return r.ScrollBox1->cursor().shape();
}
} // namespace

class TestUnpacking : public QObject {
    Q_OBJECT
    QTemporaryDir m_books;

    QString zipBook(const QString &name, const QList<ZipTestEntry> &entries)
    {
        const QString path = m_books.filePath(name);
        WriteZip(path, entries);
        return path;
    }
    // A 7z book of the pages a.jpg, b.jpg, c.jpg (10, 20, 30 pixels wide),
    // in that order in the archive, stored as they are.
    QString sevenZipBook(const QString &name, const QStringList &switches)
    {
        const QString src = m_books.filePath(name + ".src");
        for (int i = 0; i < 3; ++i)
            WriteBytes(src + QString("/%1.jpg").arg(QChar('a' + i)), PageOfWidth(10 * (i + 1)));
        const QString path = m_books.filePath(name);
        Make7zArchive(path, src, {"a.jpg", "b.jpg", "c.jpg"}, switches + QStringList{"-mx0"});
        return path;
    }
    // Three pages whose data lies out of page order: the first page is the
    // second entry.
    QList<ZipTestEntry> threePages()
    {
        return {ZipTestEntry::file("Hero/c.jpg", PageOfWidth(30)),
                ZipTestEntry::file("Hero/a.jpg", PageOfWidth(10)),
                ZipTestEntry::file("Hero/b.jpg", PageOfWidth(20)),
                ZipTestEntry::file("Hero/notes.txt", "n")};
    }

    // A RAR book with its folder: the pages in archive order, a note among
    // them, the last page after it.
    QList<RarEntry> rarPages()
    {
        return {{"Hero", {}, RarEntry::Directory},
                {"Hero\\a.jpg", PageOfWidth(10)},
                {"Hero/b.jpg", PageOfWidth(20)},
                {"Hero/notes.txt", "n"},
                {"Hero/c.jpg", PageOfWidth(30)}};
    }
    const QStringList RarPageList{"Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"};
    const QStringList RarEntryList{"Hero", "Hero/a.jpg", "Hero/b.jpg", "Hero/notes.txt",
                                   "Hero/c.jpg"};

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
        const QString book = zipBook("Hero.cbz", entries);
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
    }

    // A page turned to before its file is complete waits under the busy
    // cursor, then shows as soon as its file is written, while the rest of
    // the book still unpacks.
    void pageTurnedToBeforeItIsUnpacked()
    {
        const QString book = zipBook("Hero.cbz", threePages());
        ReaderFixture f;
        TfrmReader &r = f.start();
        QList<int> shownWhileUnpacking;
        connect(&r.display(), &PageDisplay::pageShown, this, [&](int index) {
            if (r.opener().unpacked().isUnpacking())
                shownWhileUnpacking << index;
        });
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] {
            r.navigation().ToolButton22Click(); // the last page, c.jpg
            QCOMPARE(ViewingAreaCursor(r), Qt::BusyCursor);
            QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
            QCOMPARE(r.imgPage->picture().width(), 10);
        });
        r.opener().OpenBook(book);
        QCOMPARE(shownWhileUnpacking, (QList<int>{0, 2}));
        QCOMPARE(r.book.FPageIndex, 2);
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
        QCOMPARE(r.imgPage->picture().width(), 30);
        QCOMPARE(ViewingAreaCursor(r), Qt::ArrowCursor);
        QVERIFY(f.prompter.messages.isEmpty());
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
        const QString book = zipBook("marked.cbz", threePages());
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
        const QString first = zipBook("one.cbz", threePages());
        const QString second =
            zipBook("two.cbz", {ZipTestEntry::file("x/only.jpg", PageOfWidth(50))});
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
                if (then == "book")
                    r.opener().OpenBook(second);
                else if (then == "folder")
                    r.opener().OpenFolder(folder);
                else
                    f.close();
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
        if (then == "book") {
            QCOMPARE(Tree(ws), QStringList{"only.jpg"});
            QCOMPARE(RelativePaths(r.book.FPages.items(), ws), QStringList{"only.jpg"});
            QCOMPARE(r.windowTitle(), QString("Vumo - Reader (two.cbz)"));
            QCOMPARE(r.imgPage->picture().width(), 50);
        } else if (then == "folder") {
            QVERIFY(Tree(ws).isEmpty());
            QCOMPARE(r.book.FPages.count(), 2);
        } else {
            // Emptied, so the close could remove it.
            QVERIFY(!QFileInfo::exists(ws));
        }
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
        const QString book = zipBook(QString("%1.cbz").arg(QTest::currentDataTag()), entries);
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

    // Cabinets: the worker lists the files from the cabinet's headers first,
    // so the first page shows as soon as it is written; the lists at the end
    // are the scan's as always. Paused there, the close takes it all away; a
    // cabinet broken after its pages ends as a failed cabinet does, with no
    // pages.
    void cabinetPagesWhileUnpacking_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("to the end") << "end" << QStringList{"Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"};
        QTest::newRow("closed while paused") << "close" << QStringList{};
        QTest::newRow("broken after the pages") << "broken" << QStringList{};
    }
    void cabinetPagesWhileUnpacking()
    {
        QFETCH(QString, ending);
        QFETCH(QStringList, pages);
        QList<CabTestEntry> entries{{"Hero\\a.jpg", PageOfWidth(10)},
                                    {"Hero\\c.jpg", PageOfWidth(30)},
                                    {"Hero\\b.jpg", PageOfWidth(20)},
                                    {"Hero\\notes.bin", QByteArray(100000, 'n')}};
        QByteArray cab = MakeCab(entries);
        if (ending == "broken")
            cab.chop(5000);   // inside the last file's data
        const QString book = m_books.filePath(ending + ".cbc");
        QVERIFY(WriteBytes(book, cab));
        ReaderFixture f;
        if (ending == "close") {
            f.workerProgram = StandInWorkerForTests();
            qputenv("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        }
        TfrmReader &r = f.start();
        const QString ws = r.book.FWorkDir;
        bool seen = false;
        connect(
            &r.opener(), &BookSession::firstPageReady, this,
            [&] {
                qunsetenv("VUMO_WORKER_TEST_HOOK");
                seen = true;
                QVERIFY(r.opener().unpacked().isUnpacking());
                QCOMPARE(RelativePaths(r.book.FPages.items(), ws),
                         (QStringList{"Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"}));
                QCOMPARE(r.imgPage->picture().width(), 10);
                QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
                if (ending == "close")
                    f.close();
            },
            Qt::SingleShotConnection);
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QVERIFY(!r.opener().isOpening());
        QVERIFY(f.prompter.messages.isEmpty());
        if (ending == "close") {
            // The cabinet's own folder stays, as after any cabinet.
            QCOMPARE(MarkedTree(ws), QStringList{"Hero/"});
            return;
        }
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), pages);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (%1.cbc)").arg(ending));
        QVERIFY(!r.opener().unpacked().isUnpacking());
    }

    // The same for 7z books: 7zz writes one file after the other, and a file
    // counts as written once a later one appears (or the archiver ends).
    void sevenZipPagesWhileUnpacking_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<bool>("toLast");
        QTest::addColumn<QList<int>>("shownWhileUnpacking");
        QTest::addColumn<int>("finalWidth");
        QTest::newRow("solid, next page")
            << QStringList{"-ms=on"} << false << QList<int>{0, 1} << 20;
        // The last file has nothing after it: it is complete when 7zz ends.
        QTest::newRow("not solid, last page")
            << QStringList{"-ms=off"} << true << QList<int>{0} << 30;
    }
    void sevenZipPagesWhileUnpacking()
    {
        QFETCH(QStringList, switches);
        QFETCH(bool, toLast);
        QFETCH(QList<int>, shownWhileUnpacking);
        QFETCH(int, finalWidth);
        const QString book = sevenZipBook("Hero.cb7", switches);
        ReaderFixture f;
        TfrmReader &r = f.start();
        QList<int> shown;
        connect(&r.display(), &PageDisplay::pageShown, this, [&](int index) {
            if (r.opener().unpacked().isUnpacking())
                shown << index;
        });
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] {
            seen = true;
            QCOMPARE(r.imgPage->picture().width(), 10);
            QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
            if (toLast)
                r.navigation().ToolButton22Click();
            else
                r.navigation().ToolButton21Click();
            QCOMPARE(ViewingAreaCursor(r), Qt::BusyCursor);
        });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QCOMPARE(shown, shownWhileUnpacking);
        QCOMPARE(r.imgPage->picture().width(), finalWidth);
        QCOMPARE(ViewingAreaCursor(r), Qt::ArrowCursor);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir),
                 (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(r.book.FExtractedFiles, r.book.FPages.items());
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (Hero.cb7)"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // A 7z book that is not solid gives its first page alone, before the
    // whole book is unpacked, when the page is not its first file.
    void sevenZipFirstPageAlone_data()
    {
        QTest::addColumn<QStringList>("files"); // stored path:width, in archive order
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<QStringList>("workspace");
        QTest::addColumn<int>("lostToNames");
        QTest::newRow("first page second")
            << QStringList{"a/p2.jpg:20", "b/p1.jpg:10", "c/p3.jpg:30"} << 10
            << QStringList{"p1.jpg", "p2.jpg", "p3.jpg"} << 0;
        // Of two entries of the name, the last one stays, from the start.
        QTest::newRow("first page twice")
            << QStringList{"a/p1.jpg:11", "b/p1.jpg:12", "c/p2.jpg:20"} << 12
            << QStringList{"p1.jpg", "p2.jpg"} << 1;
        // A name that differs in case only is another file and stays; the
        // page list takes one page of the two.
        QTest::newRow("name in another case")
            << QStringList{"a/p2.jpg:20", "b/P1.JPG:10", "c/p1.jpg:11"} << 10
            << QStringList{"P1.JPG", "p1.jpg", "p2.jpg"} << 1;
    }
    void sevenZipFirstPageAlone()
    {
        QFETCH(QStringList, files);
        QFETCH(int, firstWidth);
        QFETCH(QStringList, workspace);
        QFETCH(int, lostToNames);
        const QString src = m_books.filePath(QTest::currentDataTag());
        QStringList folders;
        for (const QString &file : files) {
            const QStringList parts = file.split(':');
            QVERIFY(WriteBytes(src + '/' + parts.at(0), PageOfWidth(parts.at(1).toInt())));
            folders << parts.at(0).section('/', 0, 0);
        }
        const QString book = src + ".cb7";
        QVERIFY(Make7zArchive(book, src, folders, {"-ms=off"}));
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] {
            seen = true;
            QCOMPARE(r.imgPage->picture().width(), firstWidth);
            // Nothing else is there yet: the rest comes after.
            QCOMPARE(Tree(r.book.FWorkDir), QStringList{QFileInfo(r.book.FPages.at(0)).fileName()});
        });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QCOMPARE(Tree(r.book.FWorkDir), workspace);
        QCOMPARE(r.imgPage->picture().width(), firstWidth);
        QCOMPARE(f.prompter.messages, SameNamesMessages(lostToNames));
    }

    // A 7z book unpacked with its folders (7zz x): the early page list holds
    // the paths with folders, the first page of the first folder is the one
    // shown first, and the workspace ends as the listing says.
    void sevenZipFoldersKept_data()
    {
        QTest::addColumn<QString>("solid");
        QTest::newRow("solid") << "-ms=on";
        QTest::newRow("not solid") << "-ms=off";
    }
    void sevenZipFoldersKept()
    {
        QFETCH(QString, solid);
        const QString src = m_books.filePath(QString("chapters-%1").arg(QTest::currentDataTag()));
        QStringList pages;
        for (const int chapter : {1, 2})
            for (const int page : {1, 2, 3}) {
                pages << QString("ch%1/0%2.jpg").arg(chapter).arg(page);
                QVERIFY(WriteBytes(src + '/' + pages.last(), PageOfWidth(10 * chapter + page)));
            }
        const QString book = src + ".cb7";
        QVERIFY(Make7zArchive(book, src, {"ch1", "ch2"}, {solid, "-mx0"}));
        ReaderFixture f;
        TfrmReader &r = f.start();
        r.presentation().reading().action(ReadingOption::KeepFolders)->trigger();
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] {
            seen = true;
            QVERIFY(r.opener().unpacked().isUnpacking());
            QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), pages);
            QCOMPARE(r.imgPage->picture().width(), 11);
            QCOMPARE(r.lblPage->text(), QString("Page 1/6"));
        });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), pages);
        QCOMPARE(Tree(r.book.FWorkDir), (QStringList{"ch1"} + pages.mid(0, 3) + QStringList{"ch2"}
                                          + pages.mid(3)));
        QCOMPARE(r.imgPage->picture().width(), 11);
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // Another book asked for while a 7z book unpacks replaces it whole.
    void sevenZipReplacedDuringUnpacking()
    {
        const QString first = sevenZipBook("one.cb7", {"-ms=on"});
        const QString second =
            zipBook("two.cbz", {ZipTestEntry::file("only.jpg", PageOfWidth(50))});
        ReaderFixture f;
        TfrmReader &r = f.start();
        connect(
            &r.opener(), &BookSession::firstPageReady, this, [&] { r.opener().OpenBook(second); },
            Qt::SingleShotConnection);
        r.opener().OpenBook(first);
        QCOMPARE(Tree(r.book.FWorkDir), QStringList{"only.jpg"});
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (two.cbz)"));
        QCOMPARE(r.imgPage->picture().width(), 50);
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(!r.opener().isOpening());
    }

    // A 7z book whose last page's data is damaged: the archiver's failure
    // comes once, with the first page already on screen.
    void sevenZipFailureLateInTheBook()
    {
        const QString book = sevenZipBook("late.cb7", {"-ms=off"});
        QByteArray bytes = ReadAll(book);
        // Stored data follows the 32-byte start header, in archive order.
        const qsizetype cAt = 32 + PageOfWidth(10).size() + PageOfWidth(20).size();
        bytes[cAt + 40] = char(bytes[cAt + 40] ^ 0x55);
        QVERIFY(WriteBytes(book, bytes));
        ReaderFixture f;
        TfrmReader &r = f.start();
        QStringList labels;
        f.prompter.onMessage = [&](const QString &) { labels << r.lblPage->text(); };
        r.opener().OpenBook(book);
        QCOMPARE(f.prompter.messages, QStringList{"Term 2"});
        QCOMPARE(labels, QStringList{"Page 1/3"});
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (late.cb7)"));
    }

    // RAR books: the headers give the pages before any data, the first one
    // is on screen once its file is written, the end state is the usual
    // one. Paused after the first page (the stand-in goes silent), the
    // close takes every file written.
    void rarFirstPageWhileUnpacking_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("paused");
        QTest::newRow("rar4") << int(RarFormat::Rar4) << false;
        QTest::newRow("rar5") << int(RarFormat::Rar5) << false;
        QTest::newRow("rar4, paused") << int(RarFormat::Rar4) << true;
        QTest::newRow("rar5, paused") << int(RarFormat::Rar5) << true;
    }
    void rarFirstPageWhileUnpacking()
    {
        QFETCH(int, format);
        QFETCH(bool, paused);
        const QString book = m_books.filePath(QString("%1.cbr").arg(QTest::currentDataTag()));
        QVERIFY(WriteRarArchive(book, rarPages(), RarFormat(format)));
        ReaderFixture f;
        f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start();
        const QString ws = r.book.FWorkDir;
        bool seen = false;
        connect(
            &r.opener(), &BookSession::firstPageReady, this,
            [&] {
                qunsetenv("VUMO_WORKER_TEST_HOOK");
                seen = true;
                QVERIFY(r.opener().isOpening());
                QVERIFY(r.opener().unpacked().isUnpacking());
                QCOMPARE(RelativePaths(r.book.FPages.items(), ws), RarPageList);
                QCOMPARE(r.imgPage->picture().width(), 10);
                QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
                if (paused) {
                    QVERIFY(QFileInfo::exists(ws + "Hero/a.jpg"));
                    f.close();
                }
            },
            Qt::SingleShotConnection);
        if (paused)
            qputenv("VUMO_WORKER_TEST_HOOK", "pauseafterfirstpage");
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QVERIFY(!r.opener().isOpening());
        QVERIFY(f.prompter.messages.isEmpty());
        if (paused) {
            // Folders stay, as they do after any RAR book without the
            // book's folders kept.
            QCOMPARE(Tree(ws), QStringList{"Hero"});
            return;
        }
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), RarPageList);
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, ws), RarEntryList);
        QCOMPARE(r.book.FLastIndex, 2);
        QCOMPARE(r.imgPage->picture().width(), 10);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (%1.cbr)").arg(QTest::currentDataTag()));
    }

    // A RAR book cut short in its last page's data ends as such a book
    // always did: the pass ends there without a word, the page is listed
    // but not written; its first page was on screen before.
    void rarFailureLateInTheBook()
    {
        const QString book = m_books.filePath("late.cbr");
        QVERIFY(WriteRarArchive(book, rarPages(), RarFormat::Rar4));
        QByteArray bytes = ReadAll(book);
        const qsizetype cAt = bytes.indexOf(PageOfWidth(30));
        QVERIFY(cAt > 0);
        QVERIFY(WriteBytes(book, bytes.left(cAt + 100)));
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool seen = false;
        connect(&r.opener(), &BookSession::firstPageReady, this, [&] { seen = true; });
        r.opener().OpenBook(book);
        QVERIFY(seen);
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), RarPageList);
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, r.book.FWorkDir), RarEntryList);
        QVERIFY(!Tree(r.book.FWorkDir).contains("Hero/c.jpg"));
        QCOMPARE(r.imgPage->picture().width(), 10);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (late.cbr)"));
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
            zipBook("two.cbz", {ZipTestEntry::file("only.jpg", PageOfWidth(50))});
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
        const QString book = zipBook("late.cbz", entries);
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
