#include "core/adjust/pixelops.h"
#include "core/adjust/tone.h"
#include "core/base/settingsstore.h"
#include "gui/adjust/effects.h"
#include "gui/adjust/tfrmeffect.h"
#include "gui/present/magnifierview.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/present/tfrmzoom.h"
#include "gui/present/viewmodes.h"
#include "gui/present/zoomcontrol.h"
#include "gui/viewer/continuousview.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pageview.h"
#include "support/bandedpictures.h"
#include "support/fixtures.h"
#include "support/modalanswer.h"
#include "support/pixels.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

// Continuous Pages on the real main window: the option and its neighbours
// in the menu, the strip's pages on screen, the page commands, the current
// page, the place kept on a resize, and the single page back when it is off.
class TestContinuous : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    static constexpr int kPages = 6;
    QString strip() const { return pics.path() + "/strip"; } // 6 pages of 200 x 1200
    // A page of the strip, then two past the full decode's limit, a JPEG
    // and a PNG, each in four bands of colour.
    QString tall() const { return pics.path() + "/tall"; }
    const QList<QRgb> bands{qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 210),
                            qRgb(240, 220, 20)};

    // Each page one colour of its own, so a row tells which page it is.
    static QRgb colourOf(int page) { return qRgb(40 * page + 20, 230 - 30 * page, 90); }

    static TfrmReader &continuousReader(ReaderFixture &f, const QString &book, bool gap = true)
    {
        TfrmReader &r = ShownReader(f, book);
        TurnReadingOn(r, ReadingOption::FitWidth);
        TurnReadingOn(r, ReadingOption::ContinuousPages);
        if (!gap)
            ReadingTick(r, ReadingOption::PageGap)->trigger();
        return r;
    }
    static QRgb pixelAt(ContinuousView &v, int x, int y)
    {
        return v.viewport()->grab().toImage().pixel(x, y);
    }
    static QRgb inverted(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }
    // The colour at the middle of the viewing area, once it is decoded.
    static QRgb middleColour(ContinuousView &v)
    {
        const QPoint middle = v.viewport()->rect().center();
        const int page = v.layout().pageAt(v.verticalScrollBar()->value() + middle.y());
        if (!QTest::qWaitFor([&] { return v.pictures().isReady(page); }))
            return 0;
        return pixelAt(v, middle.x(), middle.y());
    }
    static bool shownSoFar(ContinuousView &v)
    {
        const int top = v.verticalScrollBar()->value();
        const auto [first, last] = v.layout().pagesIn(top, top + v.viewport()->height() - 1);
        for (int i = first; i <= last; ++i)
            if (!v.pictures().isReady(i))
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QDir().mkpath(strip());
        for (int i = 0; i < kPages; ++i) {
            QImage page(200, 1200, QImage::Format_RGB32);
            page.fill(colourOf(i));
            QVERIFY(WritePng(strip() + QStringLiteral("/p%1.png").arg(i + 1), page));
        }
        QImage first(200, 1200, QImage::Format_RGB32);
        first.fill(colourOf(0));
        QVERIFY(WritePng(tall() + "/p1.png", first));
        // 67.2 million pixels each: just past the limit.
        QVERIFY(WriteBandedJpeg(tall() + "/p2.jpg", 1200, 56000, bands));
        QVERIFY(WriteBandedPng(tall() + "/p3.png", 2400, 28000, bands));
    }

    void menuGreysAndKeepsTheOptions()
    {
        ReaderFixture f;
        {
            TfrmReader &r = f.start();
            QAction *two = ReadingTick(r, ReadingOption::TwoPages);
            QAction *gap = ReadingTick(r, ReadingOption::PageGap);
            QVERIFY(two->isEnabled());
            QVERIFY(!gap->isEnabled()); // nothing to space while off
            QVERIFY(gap->isChecked());  // on by default
            TurnReadingOn(r, ReadingOption::TwoPages);
            TurnReadingOn(r, ReadingOption::ContinuousPages);
            QVERIFY(!two->isEnabled());
            QVERIFY(two->isChecked()); // kept for when continuous goes off
            QVERIFY(gap->isEnabled());
            gap->trigger();
            QVERIFY(!gap->isChecked());
            f.close();
        }
        const QString ini = SettingsStore::settingsPathFor(f.programDir() + "/vumo-reader");
        const QString text = QString::fromUtf8(ReadAll(ini));
        QVERIFY(text.contains("ContinuousPages=\"1\""));
        QVERIFY(text.contains("PageGap=\"0\""));
        {
            TfrmReader &r = f.start();
            QVERIFY(ReadingTick(r, ReadingOption::ContinuousPages)->isChecked());
            QVERIFY(!ReadingTick(r, ReadingOption::PageGap)->isChecked());
            QVERIFY(!ReadingTick(r, ReadingOption::TwoPages)->isEnabled());
            QVERIFY(r.continuous().isActive());
            f.close();
        }
    }

    // Across a page boundary the end of one page and the start of the next
    // are on screen at once, with the viewing area's grey between them only
    // while the gap is on; the label follows the page at the middle.
    void boundaryShowsBothPages_data()
    {
        QTest::addColumn<bool>("gap");
        QTest::newRow("gap") << true;
        QTest::newRow("no gap") << false;
    }
    void boundaryShowsBothPages()
    {
        QFETCH(bool, gap);
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, strip(), gap);
        ContinuousView &v = r.continuous();
        QVERIFY(v.isVisible());
        QVERIFY(!r.ScrollBox1->isVisible());
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 1/6"));
        QCOMPARE(v.verticalScrollBar()->value(), 0);
        const int width = v.viewport()->width();
        QCOMPARE(v.layout().rect(0).width(), width); // Fit Width
        QCOMPARE(v.layout().rect(1).top() - v.layout().rect(0).bottom() - 1,
                 gap ? ContinuousView::kGap : 0);

        // A wheel notch scrolls the strip, not the page.
        const QPoint centre = v.viewport()->rect().center();
        QWheelEvent notch(centre, v.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v.viewport(), &notch);
        QVERIFY(v.verticalScrollBar()->value() > 0);
        QCOMPARE(r.book.FPageIndex, 0);

        // The first page's end a quarter of the way down the screen.
        const int height = v.viewport()->height();
        const int end = v.layout().rect(0).bottom();
        v.verticalScrollBar()->setValue(end - height / 4);
        QTRY_VERIFY(shownSoFar(v));
        const int x = width / 2;
        const int lastRow = end - v.verticalScrollBar()->value();
        QCOMPARE(pixelAt(v, x, lastRow), colourOf(0));
        QCOMPARE(pixelAt(v, x, lastRow + 1), gap ? qRgb(0x80, 0x80, 0x80) : colourOf(1));
        QCOMPARE(pixelAt(v, x, lastRow + 1 + (gap ? ContinuousView::kGap : 0)), colourOf(1));
        // The middle of the screen is on the second page now.
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 2/6"));
        QCOMPARE(r.book.FPageIndex, 1);
    }

    void pageCommandsGoToTheTopOfTheirPage()
    {
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, strip());
        ContinuousView &v = r.continuous();
        QScrollBar *bar = v.verticalScrollBar();
        r.ToolButton21->click(); // next
        QCOMPARE(bar->value(), v.layout().rect(1).top());
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 2/6"));
        // The arrow keys and Page Down scroll within it.
        QTest::keyClick(&v, Qt::Key_Down);
        QCOMPARE(bar->value(), v.layout().rect(1).top() + 50);
        QTest::keyClick(&v, Qt::Key_PageDown);
        QVERIFY(bar->value() > v.layout().rect(1).top() + 50 + v.viewport()->height() / 2);
        QCOMPARE(r.book.FPageIndex, 1);
        // End: the last page, recognised as the one read even where the
        // strip's end keeps its top from the top of the screen.
        QTest::keyClick(&v, Qt::Key_End);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 6/6"));
        QCOMPARE(r.book.FPageIndex, kPages - 1);
        QTRY_VERIFY(shownSoFar(v));
        // Pictures far above are gone.
        QVERIFY(!v.pictures().picture(0));
        QTest::keyClick(&v, Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 1/6"));
        // A thumbnail's page.
        r.navigation().imgPageClick(3);
        QCOMPARE(bar->value(), v.layout().rect(3).top());
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 4/6"));
    }

    void resizeKeepsThePlace()
    {
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, strip());
        ContinuousView &v = r.continuous();
        const int third = v.layout().rect(2).height() / 3;
        v.goTo(2, third);
        const int widthBefore = v.layout().rect(2).width();
        r.resize(r.width() + 300, r.height() - 100);
        QTRY_VERIFY(v.layout().rect(2).width() != widthBefore);
        QCOMPARE(v.place().page, 2);
        QVERIFY(qAbs(v.place().fraction - 1.0 / 3) < 0.01);
    }

    // Resume Books opens the strip at the page and the point within it.
    void resumeKeepsThePointWithinThePage()
    {
        ReaderFixture f;
        {
            TfrmReader &r = continuousReader(f, strip());
            TurnReadingOn(r, ReadingOption::ResumeBooks);
            r.continuous().goTo(3, r.continuous().layout().rect(3).height() / 4);
            QCOMPARE(r.book.FPageIndex, 3);
            f.close();
        }
        const QString places = f.stateDir() + "/VumoReader/places.json";
        QVERIFY(ReadAll(places).contains("\"within\""));
        TfrmReader &r = ShownReader(f, strip());
        ContinuousView &v = r.continuous();
        QVERIFY(v.isActive());
        QCOMPARE(r.book.FPageIndex, 3);
        QCOMPARE(v.place().page, 3);
        QVERIFY(qAbs(v.place().fraction - 0.25) < 0.01);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 4/6"));
        // Across a boundary: the page at the middle is kept with the view's
        // top above it, and comes back so.
        const int top = v.layout().rect(4).top() - v.viewport()->height() / 3;
        v.verticalScrollBar()->setValue(top);
        QCOMPARE(r.book.FPageIndex, 4);
        f.close();
        TfrmReader &again = ShownReader(f, strip());
        QCOMPARE(again.book.FPageIndex, 4);
        QVERIFY(qAbs(again.continuous().verticalScrollBar()->value() - top) <= 1);
        // Off, the single page opens at its top and no share is written.
        ReadingTick(again, ReadingOption::ContinuousPages)->trigger();
        f.close();
        QVERIFY(!ReadAll(places).contains("\"within\""));
    }

    // A page past the full decode's limit shows whole at the strip's width:
    // its picture has the page's shown size, its first band at the top and
    // its last at the bottom.
    void tallPagesShowWhole()
    {
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, tall());
        ContinuousView &v = r.continuous();
        const int width = v.viewport()->width();
        for (int page : {1, 2}) {
            const QRect rect = v.layout().rect(page);
            QCOMPARE(rect.width(), width);
            v.goTo(page, 0);
            QTRY_VERIFY_WITH_TIMEOUT(v.pictures().isReady(page), 30000);
            const QImage *picture = v.pictures().picture(page);
            QVERIFY(picture && !picture->isNull());
            QCOMPARE(picture->size(), PageView::DeviceSize(rect.size(), v.devicePixelRatioF()));
            QVERIFY(NearColour(picture->pixel(width / 2, 0), bands.first(), 12));
            QVERIFY(NearColour(picture->pixel(width / 2, picture->height() - 1), bands.last(), 12));
            // On screen too, at the page's top and at its end.
            QVERIFY(NearColour(pixelAt(v, width / 2, 0), bands.first(), 12));
            v.goTo(page, rect.height() - v.viewport()->height() / 2);
            QVERIFY(NearColour(pixelAt(v, width / 2, v.viewport()->height() / 2 - 1), bands.last(),
                               12));
        }
    }

    // Invert, Flip and the others act on the current page and stay with it,
    // however often its picture is made again; the adjustments (Darkness
    // here) reach every page, the place kept.
    void oneShotsActOnTheCurrentPage()
    {
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, strip());
        ContinuousView &v = r.continuous();
        v.goTo(2, 300);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 3/6"));
        QCOMPARE(middleColour(v), colourOf(2));
        r.effects().Invert1Click();
        QCOMPARE(middleColour(v), inverted(colourOf(2)));
        // The pages around it are as they were.
        v.goTo(3, 300);
        QCOMPARE(middleColour(v), colourOf(3));
        v.goTo(1, 300);
        QCOMPARE(middleColour(v), colourOf(1));
        // Far away and back: its picture made anew, inverted again.
        QTest::keyClick(&v, Qt::Key_End);
        QTRY_VERIFY(!v.pictures().picture(2));
        v.goTo(2, 300);
        QCOMPARE(middleColour(v), inverted(colourOf(2)));

        const int place = v.verticalScrollBar()->value();
        AnswerModal<TfrmEffect>([](TfrmEffect *d) {
            d->tbEffect->setValue(100);
            d->btnOK->click();
        });
        r.effects().Darkness1Click();
        QCOMPARE(v.verticalScrollBar()->value(), place);
        const auto darker = [](QRgb c) {
            QImage p(1, 1, QImage::Format_RGB32);
            p.fill(c);
            ApplyDarkness(p, 100);
            return p.pixel(0, 0);
        };
        QCOMPARE(middleColour(v), inverted(darker(colourOf(2))));
        v.goTo(4, 300);
        QCOMPARE(middleColour(v), darker(colourOf(4)));
    }

    // Rotate turns the current page: laid out at its turned size, kept at
    // the middle of the viewing area, still the current page.
    void rotateTurnsTheCurrentPage()
    {
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, strip());
        ContinuousView &v = r.continuous();
        const int width = v.viewport()->width();
        v.goTo(2, 300);
        QTRY_VERIFY(v.pictures().isReady(2));
        const QRect third = v.layout().rect(3);
        r.Rotate1->trigger();
        const QRect turned = v.layout().rect(2);
        QCOMPARE(turned.width(), width);
        QCOMPARE(turned.height(), qRound(width * 200.0 / 1200));
        QCOMPARE(v.layout().rect(3).height(), third.height());
        const int middle = v.verticalScrollBar()->value() + v.viewport()->height() / 2;
        QVERIFY(turned.top() <= middle && middle <= turned.bottom() + ContinuousView::kGap);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 3/6"));
        // Made anew upright for its new size (within twice it), then turned.
        QTRY_VERIFY(v.pictures().isReady(2));
        const QImage *picture = v.pictures().picture(2);
        QVERIFY(picture->width() >= turned.width() && picture->width() <= 2 * turned.width());
        QVERIFY(qAbs(double(picture->height()) / picture->width() -
                     double(turned.height()) / turned.width()) < 0.01);
        // Half a turn more keeps its size; the rest of the way back, upright.
        r.RotateHalf1->trigger();
        QCOMPARE(v.layout().rect(2).size(), turned.size());
        r.Rotate1->trigger();
        QCOMPARE(v.layout().rect(2).height(), third.height());
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 3/6"));
    }

    // The zoom window magnifies the strip under the pointer.
    void zoomWindowMagnifiesTheStrip()
    {
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, strip());
        ContinuousView &v = r.continuous();
        v.goTo(3, 300);
        QTRY_VERIFY(shownSoFar(v));
        ZoomControl &z = r.presentation().zoom();
        z.Zoom1Click();
        MagnifierView *view = z.frmZoom()->sysZoom;
        const QPoint over = v.viewport()->mapToGlobal(v.viewport()->rect().center());
        QCursor::setPos(over);
        if (QCursor::pos() != over)
            QSKIP("this platform does not move the pointer");
        view->look();
        QVERIFY(view->frame().source.contains(over));
        QCOMPARE(view->grab().toImage().pixel(10, 10), colourOf(3));
        z.Zoom1Click();
    }

    // Hidden scroll bars in the settings leave the strip none, its pages
    // the whole width; a double-click goes to the next page.
    void scrollbarsAndDoubleClick()
    {
        ReaderFixture f;
        {
            TfrmReader &r = continuousReader(f, strip());
            ContinuousView &v = r.continuous();
            QVERIFY(v.verticalScrollBar()->isVisible());
            r.presentation().viewModes().Scrollbars1Click();
            QVERIFY(!v.verticalScrollBar()->isVisible());
            QCOMPARE(v.viewport()->width(), v.width());
            QCOMPARE(v.layout().rect(0).width(), v.width());
            QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
            QCOMPARE(r.lblPage->text(), QStringLiteral("Page 2/6"));
            QCOMPARE(v.verticalScrollBar()->value(), v.layout().rect(1).top());
            f.close();
        }
        TfrmReader &r = ShownReader(f, strip());
        ContinuousView &v = r.continuous();
        QVERIFY(v.isActive());
        QVERIFY(!v.verticalScrollBar()->isVisible());
        QCOMPARE(v.layout().rect(0).width(), v.width());
    }

    void offBringsTheSinglePageBack()
    {
        ReaderFixture f;
        TfrmReader &r = continuousReader(f, strip());
        r.navigation().imgPageClick(2);
        ReadingTick(r, ReadingOption::ContinuousPages)->trigger();
        QVERIFY(!r.continuous().isVisible());
        QVERIFY(r.ScrollBox1->isVisible());
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 3/6"));
        QCOMPARE(r.imgPage->picture().pixel(10, 10), colourOf(2));
        QCOMPARE(r.ScrollBox1->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(TestContinuous)
#include "test_continuous.moc"
