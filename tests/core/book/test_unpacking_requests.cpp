// What the user asks for while a book unpacks, for every kind whose first
// page shows before the rest, on the real main window: a page turned to or
// a bookmark chosen before its file is written waits for it, and a request
// that will be refused leaves the open as it was. Every check rests on the
// order of the back-end's reports, never on timing.
#include "core/aids/bookmarkfile.h"
#include "core/book/booksession.h"
#include "gui/aids/bookmarkmenu.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/readerfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestUnpackingRequests : public QObject {
    Q_OBJECT
    BookShelf m_books;

private slots:
    void initTestCase() { PrepareReaderTests(); }

    // A page turned to before its file is complete waits under the busy
    // cursor, then shows as soon as its file is written, while the rest of
    // the book still unpacks.
    void pageTurnedToBeforeItIsUnpacked_data()
    {
        QTest::addColumn<QString>("book");
        // Not cabinets: their worker writes the files in the cabinet's
        // order, so the last page, stored first, is complete before the
        // first.
        for (const QString &kind : QStringList{"cbz", "cbr"} + OwnKinds())
            QTest::newRow(kind.toUtf8()) << m_books.threePages("Turn." + kind);
    }
    void pageTurnedToBeforeItIsUnpacked()
    {
        QFETCH(QString, book);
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
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("atFirstPage");
        // The kinds whose pages lie in no folder, as the bookmark names them.
        for (const QString &kind : QStringList{"cbz"} + OwnKinds()) {
            const QString book = m_books.threePages("marked." + kind);
            QTest::addRow("%s, before the pages are known", qPrintable(kind)) << book << false;
            QTest::addRow("%s, at the first page", qPrintable(kind)) << book << true;
        }
    }
    void bookmarkOfTheBookBeingUnpacked()
    {
        QFETCH(QString, book);
        QFETCH(bool, atFirstPage);
        ReaderFixture f;
        TfrmReader &r = f.start();
        const QString mark = BookmarkFolder(f.reader->environment().programFile) + "marked.bmk";
        QVERIFY(WriteBytes(mark, "[BookMark]\r\nFilename=" + QFile::encodeName(book) +
                                     "\r\nIndex=0\r\nPage=c.jpg\r\n"));
        QSignalSpy opening(&r.opener(), &BookSession::opening);
        auto choose = [&] { r.bookmarks().OpenBookmark(mark); };
        if (atFirstPage)
            connect(&r.opener(), &BookSession::firstPageReady, this, choose,
                    Qt::SingleShotConnection);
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
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("duringStrip");
        for (const QString &kind : QStringList{"cbz"} + OwnKinds()) {
            const QString book = m_books.threePages("Hero." + kind);
            QTest::addRow("%s, while the book unpacks", qPrintable(kind)) << book << false;
            QTest::addRow("%s, while the strip is made", qPrintable(kind)) << book << true;
        }
    }
    void refusedRequestLeavesTheOpen()
    {
        QFETCH(QString, book);
        QFETCH(bool, duringStrip);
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
            connect(&r.opener(), &BookSession::firstPageReady, this, ask, Qt::SingleShotConnection);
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
        QCOMPARE(r.windowTitle(), "Vumo - Reader (" + QFileInfo(book).fileName() + ")");
        QCOMPARE(r.imgPage->picture().width(), 10);
    }
};

QTEST_MAIN(TestUnpackingRequests)
#include "test_unpacking_requests.moc"
