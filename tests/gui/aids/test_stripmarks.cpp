/*
 * Follows the frame that marks the shown page while the page changes by toolbar command, by
 * double-click and by opening another book. Its place is compared with that of the page's
 * thumbnail, both in the coordinates of the widget inside the scroll area. Further tests cover a
 * page without a thumbnail, which hides the frame, and the page numbers, found by comparing
 * rendered thumbnails.
 */
#include "gui/aids/stripmarks.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/viewer/navigation.h"
#include "gui/window/opencommands.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

// The strip's mark of the page shown and its page numbers, on the real main window.
class TestStripMarks : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString path(const QString &name) const { return pics.path() + QLatin1Char('/') + name; }

    QString makeFolder(const QString &name, int count, int width, int height) const
    {
        return MakePageFolder(path(name), count, width, height);
    }
    static void open(TfrmReader &r, const QString &book)
    {
        r.openCommands().OpenFromCommandLine(book);
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        makeFolder("forty", 40, 60, 90);
        makeFolder("five", 5, 60, 90);
    }

    void stripMarksThePageShown()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({path("forty")});
        ThumbnailBrowser &t = r.thumbs();
        const ShownPageFrame *frame = t.shownPageFrame();
        const auto around = [](const QWidget *thumb) {
            // Three pixels more on each side: a box at (20, 10) of 100 x 100 gives a frame at (17,
            // 7) of 106 x 106.
            return thumb->geometry().adjusted(-3, -3, 3, 3);
        };
        // The window is not shown yet, so isVisible() would be false here; isVisibleTo() asks
        // whether the frame would show along with the strip.
        QVERIFY(frame->isVisibleTo(t.scThumbs->widget()));
        QCOMPARE(frame->geometry(), around(t.FThumbs()[0]));
        // It lies in the gap and takes no clicks: the thumbnails still get them.
        QCOMPARE(t.scThumbs->widget()->childAt(t.FThumbs()[0]->geometry().center()),
                 t.FThumbs()[0]);
        // Two pixels outside the box is still inside the frame, yet childAt() must find no widget
        // there.
        QCOMPARE(t.scThumbs->widget()->childAt(t.FThumbs()[0]->geometry().topLeft() - QPoint(2, 2)),
                 nullptr);

        r.navigation().ToolButton21Click();
        QCOMPARE(frame->geometry(), around(t.FThumbs()[1]));

        // Shown later, the strip opens with the page's thumbnail in view.
        r.navigation().ToolButton22Click();
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        r.btnBrowser->click();
        QWidget *viewport = t.scThumbs->viewport();
        const auto inView = [viewport](const QWidget *thumb) {
            return viewport->rect().contains(
                QRect(thumb->mapTo(viewport, QPoint(0, 0)), thumb->size()));
        };
        QCOMPARE(frame->geometry(), around(t.FThumbs()[39]));
        // Scrolling may need a few rounds of the event loop after the panel appears, so this check
        // is retried. With the strip already open, the jump to the first page below is checked at
        // once.
        QTRY_VERIFY(inView(t.FThumbs()[39]));
        QVERIFY(!inView(t.FThumbs()[0]));
        r.navigation().ToolButton19Click();
        QVERIFY(inView(t.FThumbs()[0]));
        // Stricter than being in view: the first box starts at y = 10, so a scroll value of 5
        // would still show all of it.
        QCOMPARE(t.scThumbs->verticalScrollBar()->value(), 0);

        QTest::mouseDClick(t.FThumbs()[3], Qt::LeftButton);
        QCOMPARE(r.book.FPageIndex, 3);
        QCOMPARE(frame->geometry(), around(t.FThumbs()[3]));

        // The next book starts with its own first page marked.
        open(r, path("five"));
        // The slots are read again because the new book has its own thumbnails; a pointer kept
        // from the last book would be stale.
        QCOMPARE(frame->geometry(), around(t.FThumbs()[0]));
    }

    // A page without a thumbnail has nothing to mark.
    void noMarkWithoutThumbnail()
    {
        QTemporaryDir dir;
        QVERIFY(WriteJpeg(dir.filePath("a.jpg"), MakeTestPicture(30, 40, 1)));
        QVERIFY(WriteBytes(dir.filePath("b.jpg"), "not a jpeg"));
        ReaderFixture f;
        TfrmReader &r = f.start({dir.path()});
        r.navigation().ToolButton22Click();
        // The undecodable page keeps its slot as a null pointer, so slot numbers still equal page
        // numbers.
        QVERIFY(!r.thumbs().FThumbs()[1]);
        QVERIFY(!r.thumbs().shownPageFrame()->isVisibleTo(r.thumbs().scThumbs->widget()));
        r.navigation().ToolButton19Click();
        QVERIFY(r.thumbs().shownPageFrame()->isVisibleTo(r.thumbs().scThumbs->widget()));
    }

    // Each thumbnail shows its page number at the bottom of its box.
    void thumbnailsShowTheirPageNumber()
    {
        QTemporaryDir dir;
        // Same picture, so only the numbers tell the thumbnails apart.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(
                WriteJpeg(dir.filePath(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))),
                          MakeTestPicture(90, 60, 3)));
        ReaderFixture f;
        TfrmReader &r = f.start({dir.path()});
        TThumbnail *first = r.thumbs().FThumbs()[0];
        // The names are padded to two digits, p01 to p12, so they sort in page order and slot 11
        // holds page 12.
        TThumbnail *twelfth = r.thumbs().FThumbs()[11];
        QCOMPARE(first->picture(), twelfth->picture());
        QCOMPARE(first->size(), QSize(100, 100));
        // grab() renders the thumbnail alone, so the mark around the first page cannot cause a
        // difference between the two images.
        const QImage a = first->grab().toImage();
        const QImage b = twelfth->grab().toImage();
        // The top 80 rows must match and the last 15 must differ. Rows 80 to 84 are in neither
        // check, which leaves some room for where the number begins.
        QCOMPARE(a.copy(0, 0, 100, 80), b.copy(0, 0, 100, 80));
        QVERIFY(a.copy(0, 85, 100, 15) != b.copy(0, 85, 100, 15));
    }
};

QTEST_MAIN(TestStripMarks)
#include "test_stripmarks.moc"
