// What the user asks for while a book unpacks, for every kind whose first
// page shows before the rest, on the real main window: a page turned to
// before its file is written waits for it. Every check rests on the order of
// the back-end's reports, never on timing.
#include "core/book/booksession.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/ownbooks.h"
#include "support/readerfixture.h"

#include <QLabel>
#include <QtTest>

class TestUnpackingRequests : public QObject {
    Q_OBJECT
    BookShelf m_books;

    // A row per kind, each with ThreePagesOutOfOrder as the book `base`.
    // Not cabinets: their worker writes the files in the cabinet's order,
    // so the last page, stored first, is complete before the first page.
    void addThreePageBooks(const QString &base)
    {
        QTest::addColumn<QString>("book");
        for (const QString &kind : QStringList{"cbz", "cbr"} + OwnKinds())
            QTest::newRow(kind.toUtf8()) << m_books.threePages(base + '.' + kind);
    }

private slots:
    void initTestCase() { PrepareReaderTests(); }

    // A page turned to before its file is complete waits under the busy
    // cursor, then shows as soon as its file is written, while the rest of
    // the book still unpacks.
    void pageTurnedToBeforeItIsUnpacked_data() { addThreePageBooks("Turn"); }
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
};

QTEST_MAIN(TestUnpackingRequests)
#include "test_unpacking_requests.moc"
