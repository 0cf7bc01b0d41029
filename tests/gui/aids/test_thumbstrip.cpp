#include "core/aids/thumbnailfit.h"
#include "core/aids/thumbnailmaker.h"
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Delivers an event as the platform does. Only such wheel events travel up
// through the parents to the window; QCoreApplication declares this hook
// its friend for test tools.
bool qt_sendSpontaneousEvent(QObject *receiver, QEvent *event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

// The thumbnail strip on the real main window.
class TestThumbStrip : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString folder(const QString &name) const { return pics.path() + QLatin1Char('/') + name; }

    static QList<TThumbnail *> controls(TfrmReader &r)
    {
        return r.thumbs().scThumbs->widget()->findChildren<TThumbnail *>();
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // Book A: five pages, the third undecodable.
        QVERIFY(WriteJpeg(folder("a/p1.jpg"), MakeTestPicture(800, 1200, 1)));
        QVERIFY(WritePng(folder("a/p2.png"), MakeTestPicture(1200, 800, 2)));
        QVERIFY(WriteBytes(folder("a/p3.jpg"), "not a jpeg"));
        QVERIFY(WriteJpeg(folder("a/p4.jpg"), MakeTestPicture(1000, 1500, 4)));
        QVERIFY(WritePng(folder("a/p5.png"), MakeTestPicture(50, 50, 5)));
        // Book B: two pages.
        QVERIFY(WriteJpeg(folder("b/x1.jpg"), MakeTestPicture(640, 480, 7)));
        QVERIFY(WriteJpeg(folder("b/x2.jpg"), MakeTestPicture(700, 1000, 8)));
        // Book C: enough pages that a build is still running after a few.
        for (int i = 0; i < 40; ++i)
            QVERIFY(WriteJpeg(folder(QStringLiteral("c/c%1.jpg").arg(i, 2, 10, QLatin1Char('0'))),
                              MakeTestPicture(300, 450, i)));
        // Book D: tall pages, so that both the strip and the page scroll.
        for (int i = 0; i < 8; ++i)
            QVERIFY(WriteJpeg(folder(QStringLiteral("d/d%1.jpg").arg(i)), MakeTestPicture(200, 2400, i)));
        QDir().mkpath(folder("empty"));
    }

    void positionsTagsAndGaps()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folder("a")});
        ThumbnailBrowser &t = r.thumbs();
        QCOMPARE(r.book.FPages.count(), 5);
        QCOMPARE(int(t.FThumbs().size()), 5);
        QVERIFY(t.FThumbs()[2] == nullptr);
        QCOMPARE(controls(r).size(), 4);

        // Page 4 sits directly below page 2 and keeps its own index.
        const QList<int> pages = {0, 1, 3, 4};
        const QList<QSize> sizes = {QSize(66, 99), QSize(99, 66), QSize(66, 99), QSize(100, 100)};
        for (int k = 0; k < pages.size(); ++k) {
            const TThumbnail *thumb = t.FThumbs()[size_t(pages[k])];
            QVERIFY(thumb);
            QCOMPARE(thumb->geometry(), QRect(20, 10 + 105 * k, 100, 100));
            QCOMPARE(thumb->Tag, pages[k]);
            QCOMPARE(thumb->picture().size(), sizes[k]);
            QCOMPARE(thumb->picture(), MakeThumbnail(r.book.FPages.at(pages[k])).picture);
        }
        // The strip scrolls over exactly its column.
        QCOMPARE(t.scThumbs->widget()->minimumHeight(), 10 + 105 * 3 + 100);
        QVERIFY(t.scThumbs->isEnabled());
        QCOMPARE(r.pbar->value(), 0);
        QCOMPARE(r.pbar->maximum(), 4);

        // Hidden at start; the button shows and hides it, thumbnails kept.
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QVERIFY(!r.pnlBrowser->isVisible());
        QVERIFY(r.btnBrowser->isEnabled());
        r.btnBrowser->click();
        QVERIFY(r.pnlBrowser->isVisible());
        QVERIFY(r.btnBrowser->isChecked());
        QCOMPARE(r.pnlBrowser->width(), 163);

        // A double-click shows the thumbnail's page; a single click does not.
        TThumbnail *fourth = t.FThumbs()[3];
        QTest::mouseClick(t.FThumbs()[1], Qt::LeftButton);
        QCOMPARE(r.book.FPageIndex, 0);
        r.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        r.imgPage->setFocus();
        QTest::mousePress(fourth, Qt::LeftButton);
        QTest::mouseRelease(fourth, Qt::LeftButton);
        QTest::mouseDClick(fourth, Qt::LeftButton);
        QCOMPARE(r.book.FPageIndex, 3);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 4/5"));
        // The page keeps the focus, so the keys read on from there.
        QVERIFY(r.imgPage->hasFocus());
        QTest::keyClick(r.imgPage, Qt::Key_Right);
        QCOMPARE(r.book.FPageIndex, 4);

        r.btnBrowser->click();
        QVERIFY(!r.pnlBrowser->isVisible());
        QVERIFY(!r.btnBrowser->isChecked());
        QCOMPARE(controls(r).size(), 4);
    }

    void secondBookLeavesNoStaleThumbnails()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folder("a")});
        r.opener().OpenFolder(folder("b"));
        ThumbnailBrowser &t = r.thumbs();
        QCOMPARE(int(t.FThumbs().size()), 2);
        QCOMPARE(controls(r).size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(t.FThumbs()[size_t(i)]->Tag, i);
            QCOMPARE(t.FThumbs()[size_t(i)]->picture(), MakeThumbnail(r.book.FPages.at(i)).picture);
        }
        QCOMPARE(t.scThumbs->widget()->minimumHeight(), 10 + 105 + 100);

        // A book without pages leaves the strip empty and the bar at 0.
        r.opener().OpenFolder(folder("empty"));
        QVERIFY(t.FThumbs().empty());
        QVERIFY(controls(r).isEmpty());
        QCOMPARE(r.pbar->value(), 0);
        QVERIFY(t.scThumbs->isEnabled());
    }

    // An open asked for while the strip is being built stops the build:
    // the strip then holds the new book's thumbnails and nothing else.
    void buildInterruptedBySecondOpen()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        QList<int> progress;
        bool asked = false;
        connect(r.pbar, &QProgressBar::valueChanged, &r, [&](int value) {
            progress << value;
            if (value == 3 && !asked && r.thumbs().isBuilding()) {
                asked = true;
                // Arrives in the build's next event pump, like a user command.
                QTimer::singleShot(0, &r, [&] { r.opener().OpenFolder(folder("b")); });
            }
        });
        r.opener().OpenFolder(folder("c"));
        QVERIFY(asked);
        QCOMPARE(r.book.FPages.count(), 2);
        QVERIFY(r.windowTitle().endsWith(QStringLiteral("/b)")));
        QCOMPARE(controls(r).size(), 2);
        QCOMPARE(r.thumbs().FThumbs()[1]->Tag, 1);
        QVERIFY(!r.thumbs().isBuilding());
        QVERIFY(r.thumbs().scThumbs->isEnabled());
        // Book C's build went no further than the page where the open came.
        QVERIFY2(progress.indexOf(4) < 0, qPrintable(QString::number(progress.size())));
        QCOMPARE(r.pbar->value(), 0);
    }

    // Clearing the strip, or closing the window, in the middle of a build
    // stops it at once.
    void stoppedInTheMiddle_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("strip cleared") << false;
        QTest::newRow("window closed") << true;
    }
    void stoppedInTheMiddle()
    {
        QFETCH(bool, closeWindow);
        ReaderFixture f;
        TfrmReader &r = f.start();
        bool stopped = false;
        bool disabledWhileBuilding = false;
        int pagesAfterStop = 0;
        connect(r.pbar, &QProgressBar::valueChanged, &r, [&](int value) {
            if (stopped && value > 0)
                ++pagesAfterStop;
            if (value == 2 && !stopped) {
                stopped = true;
                disabledWhileBuilding = !r.thumbs().scThumbs->isEnabled();
                QTimer::singleShot(0, &r, [&] {
                    if (closeWindow)
                        r.close();
                    else
                        r.thumbs().ClearThumbnails();
                });
            }
        });
        r.opener().OpenFolder(folder("c"));
        QVERIFY(stopped);
        QVERIFY(disabledWhileBuilding);
        QCOMPARE(pagesAfterStop, 0);
        QCOMPARE(controls(r).size(), closeWindow ? 3 : 0);
        QVERIFY(!r.thumbs().isBuilding());
        QVERIFY(r.thumbs().scThumbs->isEnabled());
        QCOMPARE(r.pbar->value(), 0);
    }

    void wheelScrollsTheStripOnly()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({folder("d")});
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        r.btnBrowser->click();
        QScrollArea *strip = r.thumbs().scThumbs;
        QScrollBar *bar = strip->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 200);
        QScrollBar *page = r.ScrollBox1->verticalScrollBar();
        QVERIFY(page->maximum() > 500);
        QCOMPARE(page->value(), 0);

        auto wheel = [&](int delta) {
            const QPoint at(60, 60);
            QWheelEvent e(at, strip->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            qt_sendSpontaneousEvent(strip->viewport(), &e);
        };
        // Each notch scrolls the strip; the page beside it stays put, whether
        // the page or the window has the focus.
        wheel(-120);
        QCOMPARE(bar->value(), 50);
        QCOMPARE(page->value(), 0);
        r.imgPage->setFocus();
        wheel(-240);
        QCOMPARE(bar->value(), 150);
        QCOMPARE(page->value(), 0);
        wheel(120);
        QCOMPARE(bar->value(), 100);
        wheel(480);
        QCOMPARE(bar->value(), 0);   // never above the top
        for (int i = 0; i < 40; ++i)
            wheel(-120);
        QCOMPARE(bar->value(), bar->maximum());   // nor past the end
        QCOMPARE(page->value(), 0);
    }
};

QTEST_MAIN(TestThumbStrip)
#include "test_thumbstrip.moc"
