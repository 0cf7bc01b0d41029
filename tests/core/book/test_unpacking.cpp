// While a ZIP book unpacks, on the real main window: a bookmark of it and a
// refused request.
// Every check rests on the order of the worker's reports, never on timing.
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

};

QTEST_MAIN(TestUnpacking)
#include "test_unpacking.moc"
