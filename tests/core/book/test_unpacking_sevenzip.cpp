// 7z books show their first page while the rest unpacks, on the real main
// window: 7zz writes one file after the other, after its listing, and a file
// counts as written once a later one appears (or the archiver ends). The
// scenarios every kind shares are in the other test_unpacking files; these
// are the ones of 7zz's way of writing. Checks rest on the order of the
// files 7zz writes, never on timing.
#include "core/book/booksession.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/pixels.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"

#include <QLabel>
#include <QtTest>

class TestUnpackingSevenZip : public QObject {
    Q_OBJECT
    BookShelf m_books;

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

private slots:
    void initTestCase() { PrepareReaderTests(); }

    // A page turned to at the first page shows once 7zz has begun the file
    // after it, or at its end for the last file.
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

    // The same solid 7z book opened again in one run: its notes stay in the
    // workspace from the first open, and the large cover is still being
    // written when the next file's name is looked for. The cover shows whole
    // both times, never as a broken page.
    void sevenZipOpenedAgain()
    {
        const QString src = m_books.filePath("again.src");
        QVERIFY(WriteJpeg(src + "/cover.jpg", NoisePicture(2400, 3200), 100));
        QVERIFY(WriteBytes(src + "/credits.txt", "credits"));
        QVERIFY(WriteBytes(src + "/page01.jpg", PageOfWidth(10)));
        QVERIFY(WriteBytes(src + "/page02.jpg", PageOfWidth(20)));
        const QString book = m_books.filePath("again.cb7");
        QVERIFY(Make7zArchive(book, src, {"cover.jpg", "credits.txt", "page01.jpg", "page02.jpg"},
                              {"-ms=on"}));
        ReaderFixture f;
        TfrmReader &r = f.start();
        for (int open = 0; open < 2; ++open) {
            int early = 0;
            connect(
                &r.opener(), &BookSession::firstPageReady, this,
                [&] { early = r.imgPage->picture().width(); }, Qt::SingleShotConnection);
            r.opener().OpenBook(book);
            QCOMPARE(early, 2400);
            QCOMPARE(r.imgPage->picture().width(), 2400);
            QVERIFY(f.prompter.messages.isEmpty());
        }
        QVERIFY(QFileInfo::exists(r.book.FWorkDir + "credits.txt"));
    }
};

QTEST_MAIN(TestUnpackingSevenZip)
#include "test_unpacking_sevenzip.moc"
