/*
 * Checks how a page ends up on screen by driving the real main window and reading back what it
 * holds. Tests that need the window build their own ReaderFixture, open a folder that initTestCase
 * filled, then step through pages, move the scale bar or turn the page. The outcome is read from
 * imgPage (picture and view size), lblPage and the messages the prompter recorded. The rounding,
 * centring and PNG decoding tests call the static or free functions directly, with no window.
 */
#include "core/book/booksession.h"
#include "core/pictures/pagedecoder.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "gui/window/opencommands.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

// Showing pages, their scale, placement and turn, on the real main window.
class TestPageDisplay : public QObject {
    Q_OBJECT
private:
    // One folder serves the whole run. Tests that add files put them in their own subfolders
    // ("other", "no pictures"), so "book" keeps its three pages for whichever test comes next.
    QTemporaryDir pics;

    // The QImage comes back by value, so a picture kept from before a turn still holds the old
    // pixels afterwards and can be compared with the new one.
    static QImage shown(TfrmReader &r) { return r.imgPage->picture(); }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // JPEG is lossy, so tests check this page by its size and leave exact pixel comparisons to
        // the PNG pages.
        QVERIFY(WriteJpeg(pics.path() + "/book/p1.jpg", MakeTestPicture(1000, 1500, 1)));
        QVERIFY(WritePng(pics.path() + "/book/p2.png", MakeTestPicture(333, 200, 2)));
        QVERIFY(WritePng(pics.path() + "/book/p3.png", MakeTestPicture(600, 900, 3)));
        QVERIFY(WriteBytes(pics.path() + "/bad/a.jpg", QByteArray()));   // zero bytes
        // The bad files are made from the good ones, so p1.jpg and p2.png must be written before
        // this point.
        QFile png(pics.path() + "/book/p2.png");
        QVERIFY(png.open(QIODevice::ReadOnly));
        QVERIFY(WriteBytes(pics.path() + "/bad/b.jpg", png.readAll()));  // PNG data, .jpg name
        QFile jpg(pics.path() + "/book/p1.jpg");
        QVERIFY(jpg.open(QIODevice::ReadOnly));
        QVERIFY(WriteBytes(pics.path() + "/bad/c.jpg", jpg.read(jpg.size() / 2)));   // truncated
        // The one page in "bad" that decodes. It comes last, so stepping back from it goes from a
        // good page to a failed one.
        QVERIFY(WritePng(pics.path() + "/bad/d.png", MakeTestPicture(40, 30, 4)));
    }

    void pagesShowAtTheirSizeWithLabel()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/book"});
        QCOMPARE(r.book.FPages.count(), 3);
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QCOMPARE(shown(r).size(), QSize(1000, 1500));
        QCOMPARE(r.imgPage->size(), QSize(1000, 1500));
        // PNG pages come through unchanged, pixel for pixel.
        r.navigation().ToolButton21Click();
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        QCOMPARE(shown(r), MakeTestPicture(333, 200, 2));
    }

    void scaleFollowsTrackBar_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QSize>("view");
        QTest::newRow("0.1") << 0 << QSize(100, 150);
        QTest::newRow("0.3") << 1 << QSize(300, 450);
        QTest::newRow("0.5") << 2 << QSize(500, 750);
        QTest::newRow("0.7") << 3 << QSize(700, 1050);
        QTest::newRow("0.9") << 4 << QSize(900, 1350);
        // The bar already stands at 5 after the start, and a slider sends no change signal for an
        // equal value, so this row checks the starting scale.
        QTest::newRow("1.0") << 5 << QSize(1000, 1500);
    }
    void scaleFollowsTrackBar()
    {
        QFETCH(int, position);
        QFETCH(QSize, view);
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/book"});
        r.TrackBar1->setValue(position);
        QCOMPARE(r.imgPage->size(), view);
        // The view is centred in the width of the window frame, borders included. A view wider
        // than that starts at 0.
        QCOMPARE(r.imgPage->x(), PageDisplay::CentredLeft(r.frameGeometry().width(), view.width()));
        // The next page keeps the scale.
        r.navigation().ToolButton22Click();
        // The second page is 600 x 900, so position 2 must give 300 x 450. A scale lost on the
        // page change would give 600 x 900.
        QCOMPARE(r.imgPage->size(), QSize(PageView::ScaledLength(600, PageDisplay::ScaleForPosition(position, 1)),
                                          PageView::ScaledLength(900, PageDisplay::ScaleForPosition(position, 1))));
    }

    void viewPaintsByPointSampling()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/book"});
        r.navigation().ToolButton21Click();   // p2.png, 333 x 200
        const QImage page = shown(r);
        // QImage equality also compares the format, hence the conversion of the grab before it is
        // held against the page.
        QCOMPARE(r.imgPage->grab().toImage().convertToFormat(QImage::Format_RGB32), page);
        r.TrackBar1->setValue(2);   // 0.5: every screen pixel takes its closest page pixel
        const QImage half = r.imgPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // 333 * 0.5 is 166.5, which rounds to the even 166.
        QCOMPARE(half.size(), QSize(166, 100));
        // The centre of each screen pixel is mapped back to the page. Across, the ratio is 333 /
        // 166 because the width was rounded: x = 165 gives 331.99, so column 331. Down it is
        // exactly 2: y = 7 gives row 15.
        for (int y = 0; y < half.height(); y += 7)
            for (int x = 0; x < half.width(); x += 5)
                QCOMPARE(half.pixel(x, y), page.pixel(int((x + 0.5) * 333 / 166), int((y + 0.5) * 2)));
    }

    void halfGoesToEven()
    {
        // 166.5 goes down to 166 and 167.5 up to 168. Rounding halves up would give 167 for the
        // first, truncating would give 167 for the second.
        QCOMPARE(PageView::ScaledLength(333, 0.5f), 166);
        QCOMPARE(PageView::ScaledLength(335, 0.5f), 168);
        // 0.3f lies slightly above 0.3, so the product is just over 300 and must not be pushed up
        // to 301.
        QCOMPARE(PageView::ScaledLength(1000, 0.3f), 300);
    }

    void centring_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("left");
        QTest::newRow("narrower") << 500 << 150;
        // (800 - 501) / 2 is 149.5, which must come out as 150, where integer division would give
        // 149.
        QTest::newRow("odd") << 501 << 150;
        QTest::newRow("as wide") << 800 << 0;
        // Half the difference would be -200 here; the left edge stops at 0 so that the start of a
        // wide page is not placed out of reach.
        QTest::newRow("wider") << 1200 << 0;
    }
    void centring()
    {
        QFETCH(int, view);
        QFETCH(int, left);
        QCOMPARE(PageDisplay::CentredLeft(800, view), left);
    }

    void turnMovesPixelsClockwise()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/book"});
        r.navigation().ToolButton22Click();   // p3.png, 600 x 900
        const QImage before = shown(r);
        // click() does nothing on a disabled button, so the button is enabled first.
        r.ToolButton4->setEnabled(true);
        r.ToolButton4->click();
        const QImage after = shown(r);
        QCOMPARE(after.size(), QSize(900, 600));
        QCOMPARE(r.imgPage->size(), QSize(900, 600));
        QCOMPARE(after.pixel(899, 0), before.pixel(0, 0));     // top-left to top-right
        QCOMPARE(after.pixel(0, 0), before.pixel(0, 899));     // bottom-left to top-left
        // A clockwise quarter sends (x, y) to (height - 1 - y, x). With a height of 900, (5, 7)
        // lands at (892, 5); an off-centre point also tells a turn from a mirror image.
        QCOMPARE(after.pixel(899 - 7, 5), before.pixel(5, 7));
        for (int i = 0; i < 3; ++i)
            r.display().ToolButton4Click();
        // One click and three direct calls make 360 degrees. Each turn only moves pixels, so the
        // result must equal the start exactly.
        QCOMPARE(shown(r), before);
        // Showing the page again removes the turn.
        r.display().ToolButton4Click();
        r.display().ShowPage();
        QCOMPARE(shown(r), before);
    }

    // The turns beside Rotate, from their menu entries and their keys: each
    // pixel lands where a turn by that angle sends it, the turns add up, and
    // showing the page again undoes them. Without a book they are disabled.
    void turnsBesideRotate_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("degrees");
        // A key of 0 means the row triggers the menu entry; other rows press that key with Ctrl.
        // Entry texts are matched exactly, so the & marks belong to them.
        QTest::newRow("rotate, menu") << "&Rotate" << 0 << 90;
        QTest::newRow("rotate, Ctrl+R") << "&Rotate" << int(Qt::Key_R) << 90;
        QTest::newRow("left, menu") << "Rotate L&eft" << 0 << 270;
        QTest::newRow("left, Ctrl+L") << "Rotate L&eft" << int(Qt::Key_L) << 270;
        QTest::newRow("half, menu") << "Rotate Half a &Turn" << 0 << 180;
    }
    void turnsBesideRotate()
    {
        QFETCH(QString, entry);
        QFETCH(int, key);
        QFETCH(int, degrees);
        ReaderFixture f;
        // create() is used here instead of start(), which gives a window without a book, so the
        // disabled state can be seen before one is opened.
        TfrmReader &r = f.create();
        QAction *action = nullptr;
        for (QAction *a : r.popSystem->actions())
            if (a->text() == entry)
                action = a;
        // QVERIFY leaves the test when no entry matched, so the pointer is not used while null.
        QVERIFY(action);
        QVERIFY(!action->isEnabled());   // no book yet, as the Rotate button
        r.openCommands().OpenFromCommandLine(pics.path() + "/book");
        QVERIFY(r.ToolButton4->isEnabled());
        QVERIFY(action->isEnabled());
        r.navigation().ToolButton22Click();   // p3.png, 600 x 900
        const QImage before = shown(r);
        const auto turn = [&] {
            if (key) {
                // Shortcuts reach only an active window, so the key rows have to show it and wait.
                r.show();
                QVERIFY(QTest::qWaitForWindowActive(&r));
                QTest::keyClick(&r, Qt::Key(key), Qt::ControlModifier);
            } else {
                action->trigger();
            }
        };
        turn();
        // With y running downwards, a positive QTransform angle turns clockwise, so 270 is the
        // quarter to the left.
        const QImage expected =
            before.transformed(QTransform().rotate(degrees)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown(r).convertToFormat(QImage::Format_RGB32), expected);
        QCOMPARE(r.imgPage->size(), expected.size());
        // The turns add up: with the button's quarter, a whole number of
        // turns gives the page as it was.
        for (int d = degrees; d % 360 != 0; d += 90)
            r.ToolButton4->click();
        // The 90 rows needed three clicks, the 180 row two and the 270 rows one.
        QCOMPARE(shown(r), before);
        // The picture is upright again at this point, so it is turned once more to give ShowPage
        // something to undo.
        turn();
        r.display().ShowPage();
        QCOMPARE(shown(r), before);
    }

    void badPagesGiveTheirMessage()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/bad"});
        QCOMPARE(r.book.FPages.count(), 4);
        // The first page is shown during the start, so its message is already there. Messages
        // count pages from 0, while the label counts from 1.
        QCOMPARE(f.prompter.messages, QStringList{"Unable To Load Page (0)"});
        for (int i = 1; i < 4; ++i)
            r.navigation().ToolButton21Click();
        // Three steps visit indexes 1 to 3, but index 3 decodes and adds no message. The full list
        // is compared, so a repeated message would fail too.
        QCOMPARE(f.prompter.messages,
                 (QStringList{"Unable To Load Page (0)", "Unable To Load Page (1)",
                              "Unable To Load Page (2)"}));
        QCOMPARE(r.lblPage->text(), QString("Page 4/4"));
        QCOMPARE(shown(r).size(), QSize(40, 30));
        // A failed page after a good one: the label moves on and the good
        // page's picture does not stay under the failed page's number.
        r.navigation().ToolButton20Click();
        // Coming back to the failed page tries it again and reports it again, so only the newest
        // entry is compared.
        QCOMPARE(f.prompter.messages.last(), QString("Unable To Load Page (2)"));
        QCOMPARE(r.lblPage->text(), QString("Page 3/4"));
        QVERIFY(shown(r).isNull());
        QCOMPARE(r.imgPage->size(), QSize(0, 0));
        r.navigation().ToolButton22Click();
        QCOMPARE(shown(r).size(), QSize(40, 30));
    }

    void unknownPageKindAndMissingFile()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/book"});
        const QString jpeg = pics.path() + "/other/x.jpeg";
        // The content is a valid JPEG, so the message expected below comes from the .jpeg ending
        // and not from damaged data.
        QVERIFY(WriteJpeg(jpeg, MakeTestPicture(10, 10)));
        r.book.FPages.add(jpeg);
        // Adding to the list directly bypasses the opener, so the last index and the current index
        // have to be brought into line by hand before ShowPage.
        r.book.FLastIndex = r.book.FPages.count() - 1;
        r.book.FPageIndex = r.book.FPages.items().indexOf(jpeg);
        r.display().ShowPage();
        QCOMPARE(f.prompter.messages, QStringList{"Unknown Format for that file"});
        QCOMPARE(r.lblPage->text(), QString("Page 4/4"));
        QVERIFY(shown(r).isNull());   // not the first page's picture under this number
        QCOMPARE(r.imgPage->size(), QSize(0, 0));
        // A child widget counts as visible only when its window is. The check therefore fails only
        // for a shown window whose page view is hidden.
        QVERIFY(r.imgPage->isVisible() || !r.isVisible());

        // A page deleted behind the reader's back: nothing changes.
        QVERIFY(QFile::remove(jpeg));
        // The first page goes up before the missing one, so the label can tell them apart: it must
        // stay at "Page 1/4", though FPageIndex has moved on. The total is still 4 because the
        // deleted file remains in the list.
        r.book.FPageIndex = 0;
        r.display().ShowPage();
        r.book.FPageIndex = r.book.FPages.items().indexOf(jpeg);
        r.display().ShowPage();
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(r.lblPage->text(), QString("Page 1/4"));
    }

    // A book that opens without pages shows none, not the previous book's;
    // the label keeps what it showed.
    void emptyBookAfterAGoodOneShowsNoPicture()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({pics.path() + "/book"});
        QVERIFY(!shown(r).isNull());
        // The folder exists and is merely empty, so the open itself succeeds with no pages and no
        // message is expected.
        QVERIFY(QDir().mkpath(pics.path() + "/no pictures"));
        r.opener().OpenFolder(pics.path() + "/no pictures");
        QVERIFY(r.book.FPages.isEmpty());
        QVERIFY(shown(r).isNull());
        QCOMPARE(r.imgPage->size(), QSize(0, 0));
        QCOMPARE(r.lblPage->text(), QString("Page 1/3"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void pngTransparencyOnWhite()
    {
        // basn6a08 holds alpha; every fully transparent pixel must come out white.
        const QImage page = DecodePngFile(ExternalTestFile("pngsuite/basn6a08.png"));
        QVERIFY(!page.isNull());
        // RGB32 carries no alpha, so transparency must already be resolved against white when the
        // decoder returns.
        QCOMPARE(page.format(), QImage::Format_RGB32);
        // Qt's own reader keeps the alpha channel, which shows which pixels were fully transparent
        // before decoding flattened them.
        const QImage reference(ExternalTestFile("pngsuite/basn6a08.png"));
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qAlpha(reference.pixel(x, y)) == 0)
                    QCOMPARE(page.pixel(x, y), qRgb(255, 255, 255));
    }
};

// Supplies main() with the application object that widgets need, then runs the private slots,
// pairing each test with its _data slot.
QTEST_MAIN(TestPageDisplay)
#include "test_pagedisplay.moc"
