#include "core/adjust/adjustments.h"
#include "core/base/readingsettings.h"
#include "core/base/settingsstore.h"
#include "core/book/booksession.h"
#include "core/pictures/pagedecoder.h"
#include "gui/adjust/effects.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/present/slideshow.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pagefit.h"
#include "gui/viewer/pageview.h"
#include "gui/viewer/readingview.h"
#include "gui/viewer/spreadlayout.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

// The reading options on the real main window: fit, smooth pages, two pages
// and right to left, their menu and their settings.
class TestReading : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString tall() const { return pics.path() + "/tall"; }     // 1000 x 1500 and 600 x 900
    QString book() const { return pics.path() + "/book"; }     // 7 pages, the fifth wide
    QString grid() const { return pics.path() + "/grid"; }     // thin lines

    static QAction *tick(TfrmReader &r, ReadingOption o) { return ReadingTick(r, o); }
    static void turnOn(TfrmReader &r, ReadingOption o) { TurnReadingOn(r, o); }
    static QImage page(const QString &path) { return DecodePageFile(path); }
    static QImage painted(TfrmReader &r)
    {
        return r.imgPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static TfrmReader &shown(ReaderFixture &f, const QString &folder) { return ShownReader(f, folder); }
    static void checkFitsWhole(TfrmReader &r) { CheckFitsWhole(r); }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QVERIFY(WritePng(tall() + "/p1.png", MakeTestPicture(1000, 1500, 1)));
        QVERIFY(WritePng(tall() + "/p2.png", MakeTestPicture(600, 900, 2)));
        for (int i = 1; i <= 7; ++i) {
            const QSize size = i == 5 ? QSize(120, 80) : QSize(60, 90 - i);   // heights differ
            QVERIFY(WritePng(book() + QString("/p%1.png").arg(i), MakeTestPicture(size.width(), size.height(), i)));
        }
        // Black lines one pixel wide every ten pixels on white: point sampling
        // at 0.1 hits every line or none; averaging gives an even grey.
        QImage lines(1000, 1000, QImage::Format_RGB32);
        lines.fill(Qt::white);
        for (int k = 0; k < 1000; k += 10)
            for (int t = 0; t < 1000; ++t) {
                lines.setPixel(k + 3, t, qRgb(0, 0, 0));
                lines.setPixel(t, k + 3, qRgb(0, 0, 0));
            }
        QVERIFY(WritePng(grid() + "/lines.png", lines));
    }

    void menuAndSettings()
    {
        const QStringList captions = {"Fit &Page", "Fit &Width", "&Smooth Pages", "&Two Pages",
                                      "&Right to Left"};
        ReaderFixture f;
        {
            TfrmReader &r = f.start();
            QStringList shown;
            for (QAction *a : r.presentation().reading().menu()->actions()) {
                QVERIFY(a->isCheckable());
                // Every option off at the first start but the gap, which
                // shapes only continuous pages.
                QCOMPARE(a->isChecked(), a->objectName() == QLatin1String("PageGap"));
                shown << a->text();
            }
            QCOMPARE(shown.mid(0, 5), captions);
            turnOn(r, ReadingOption::FitWidth);
            turnOn(r, ReadingOption::TwoPages);
            f.close();
        }
        const QString ini = SettingsStore::settingsPathFor(f.programDir() + "/vumo-reader");
        QString text = QString::fromUtf8(ReadAll(ini));
        QVERIFY(text.contains("FitWidth=\"1\""));
        QVERIFY(text.contains("TwoPages=\"1\""));
        QVERIFY(!text.contains("SmoothPages"));   // never on, never written
        {
            TfrmReader &r = f.start();
            QVERIFY(tick(r, ReadingOption::FitWidth)->isChecked());
            QVERIFY(tick(r, ReadingOption::TwoPages)->isChecked());
            QVERIFY(!tick(r, ReadingOption::FitPage)->isChecked());
            QCOMPARE(r.readingView().fitMode(), FitMode::Width);
            tick(r, ReadingOption::TwoPages)->trigger();
            f.close();
        }
        text = QString::fromUtf8(ReadAll(ini));
        QVERIFY(text.contains("TwoPages=\"0\""));
        // Values set by hand, names in any case, count at the next start.
        text.replace("FitWidth=\"1\"", "fitwidth=0\nSMOOTHPAGES=1\nrighttoleft=\"1\"");
        QVERIFY(WriteBytes(ini, text.toUtf8()));
        TfrmReader &r = f.start();
        QVERIFY(!tick(r, ReadingOption::FitWidth)->isChecked());
        QVERIFY(tick(r, ReadingOption::SmoothPages)->isChecked());
        QVERIFY(tick(r, ReadingOption::RightToLeft)->isChecked());
        QVERIFY(r.imgPage->smooth());
    }

    void fitsExcludeEachOther()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        turnOn(r, ReadingOption::FitPage);
        tick(r, ReadingOption::FitWidth)->trigger();
        QVERIFY(!tick(r, ReadingOption::FitPage)->isChecked());
        QCOMPARE(r.readingView().fitMode(), FitMode::Width);
        tick(r, ReadingOption::FitWidth)->trigger();   // neither is a choice too
        QCOMPARE(r.readingView().fitMode(), FitMode::None);
        QVERIFY(!tick(r, ReadingOption::FitPage)->isChecked());
    }

    void fitPageFollowsTheViewingArea()
    {
        ReaderFixture f;
        TfrmReader &r = shown(f, tall());
        QCOMPARE(r.imgPage->size(), QSize(1000, 1500));   // scale 1.0 until ticked
        turnOn(r, ReadingOption::FitPage);
        checkFitsWhole(r);
        QVERIFY(r.imgPage->scale() < 1.0f);
        QCOMPARE(r.imgPage->picture().size(), QSize(1000, 1500));   // drawn smaller, kept whole
        r.navigation().ToolButton21Click();
        checkFitsWhole(r);
        // The window and the strip change the area; the fit follows.
        r.resize(1400, 1000);
        QTRY_COMPARE(r.ScrollBox1->maximumViewportSize().width(), r.width());
        checkFitsWhole(r);
        r.btnBrowser->click();
        QTRY_VERIFY(r.pnlBrowser->isVisible());
        QTRY_COMPARE(r.ScrollBox1->maximumViewportSize().width(), r.width() - r.pnlBrowser->width());
        checkFitsWhole(r);
        // A turn is fitted too.
        r.ToolButton4->click();
        QCOMPARE(r.imgPage->picture().size(), QSize(900, 600));
        checkFitsWhole(r);
    }

    void fitEnlargesSmallPages()
    {
        ReaderFixture f;
        TfrmReader &r = shown(f, book());
        turnOn(r, ReadingOption::FitPage);
        checkFitsWhole(r);
        QVERIFY(r.imgPage->scale() > 4.0f);   // 60 x 89 in some 800 x 500
    }

    void fitWidthFillsTheWidth()
    {
        ReaderFixture f;
        TfrmReader &r = shown(f, tall());
        turnOn(r, ReadingOption::FitWidth);
        const QSize area = r.ScrollBox1->maximumViewportSize();
        const int bar = r.ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, r.ScrollBox1);
        // Taller than the area: the vertical bar takes its room, nothing scrolls across.
        QCOMPARE(r.imgPage->width(), area.width() - bar);
        QCOMPARE(r.imgPage->x(), 0);
        QTRY_VERIFY(r.ScrollBox1->verticalScrollBar()->maximum() > 0);
        QCOMPARE(r.ScrollBox1->horizontalScrollBar()->maximum(), 0);
        r.resize(1200, r.height());
        QTRY_COMPARE(r.imgPage->width(), r.ScrollBox1->maximumViewportSize().width() - bar);
        // A wide page in a tall window needs no bar and takes the whole width.
        r.ToolButton4->click();
        r.resize(600, 900);
        QTRY_COMPARE(r.imgPage->width(), r.ScrollBox1->maximumViewportSize().width());
        QVERIFY(r.imgPage->height() <= r.ScrollBox1->maximumViewportSize().height());
    }

    void trackBarEndsTheFit()
    {
        ReaderFixture f;
        TfrmReader &r = shown(f, tall());
        turnOn(r, ReadingOption::FitPage);
        QVERIFY(r.imgPage->size() != QSize(1000, 1500));
        r.TrackBar1->setValue(2);
        QVERIFY(!tick(r, ReadingOption::FitPage)->isChecked());
        QCOMPARE(r.readingView().fitMode(), FitMode::None);
        QCOMPARE(r.imgPage->size(), QSize(500, 750));
        QCOMPARE(r.imgPage->x(), PageDisplay::CentredLeft(r.frameGeometry().width(), 500));
        r.navigation().ToolButton21Click();
        QCOMPARE(r.imgPage->size(), QSize(300, 450));
    }

    void fitScaleRounding_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("view");
        QTest::newRow("page, by height") << QSize(1988, 3056) << QSize(810, 500) << int(FitMode::Page) << QSize(325, 500);
        QTest::newRow("page, by width") << QSize(3000, 1000) << QSize(800, 600) << int(FitMode::Page) << QSize(800, 267);
        QTest::newRow("page, enlarged") << QSize(10, 10) << QSize(333, 200) << int(FitMode::Page) << QSize(200, 200);
        QTest::newRow("width, short") << QSize(400, 100) << QSize(800, 600) << int(FitMode::Width) << QSize(800, 200);
        QTest::newRow("width, tall") << QSize(1000, 3000) << QSize(815, 600) << int(FitMode::Width) << QSize(800, 2400);
        // Exactly as high as the area: no scroll bar comes, none is made room for.
        QTest::newRow("width, exactly as high") << QSize(400, 300) << QSize(800, 600) << int(FitMode::Width) << QSize(800, 600);
    }
    void fitScaleRounding()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, area);
        QFETCH(int, mode);
        QFETCH(QSize, view);
        const float s = FitScale(page, area, FitMode(mode), 15);
        QCOMPARE(QSize(PageView::ScaledLength(page.width(), s), PageView::ScaledLength(page.height(), s)), view);
        QCOMPARE(FitScale(QSize(), area, FitMode(mode), 15), 0.0f);
    }

    void smoothPagesAverage()
    {
        ReaderFixture f;
        TfrmReader &r = shown(f, grid());
        r.TrackBar1->setValue(0);   // 0.1: 100 x 100
        const QImage sampled = painted(r);
        QCOMPARE(sampled.size(), QSize(100, 100));
        turnOn(r, ReadingOption::SmoothPages);
        const QImage smooth = painted(r);
        QCOMPARE(smooth.size(), QSize(100, 100));
        // 19 of every 100 page pixels are black: about 206 everywhere.
        for (int y = 2; y < 98; y += 7)
            for (int x = 2; x < 98; x += 5) {
                const int grey = qGreen(smooth.pixel(x, y));
                QVERIFY2(grey > 180 && grey < 235, qPrintable(QString("%1 at %2,%3").arg(grey).arg(x).arg(y)));
            }
        int black = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                black += qGreen(sampled.pixel(x, y)) == 0;
        QVERIFY(black == 0 || black >= 100 * 19 - 100);   // point sampling: all lines or none
        // An effect on the shown picture reaches the smooth copy at once.
        r.effects().Invert1Click();
        const int inverted = qGreen(painted(r).pixel(50, 50));
        QVERIFY(qAbs(inverted - (255 - qGreen(smooth.pixel(50, 50)))) <= 1);
        // At scale 1.0 the page is drawn as it is.
        r.TrackBar1->setValue(5);
        QCOMPARE(painted(r), r.imgPage->picture());
        // Enlarged pages are interpolated, not blocks of one colour.
        turnOn(r, ReadingOption::FitPage);
        QVERIFY(r.imgPage->scale() < 1.0f);
        tick(r, ReadingOption::SmoothPages)->trigger();
        QVERIFY(!r.imgPage->smooth());
        QCOMPARE(painted(r).size(), r.imgPage->size());
    }

    void smoothFitDecodesLess()
    {
        QTemporaryDir dir;
        QVERIFY(WriteJpeg(dir.path() + "/big.jpg", MakeTestPicture(2000, 3000, 5)));
        ReaderFixture f;
        TfrmReader &r = shown(f, dir.path());
        turnOn(r, ReadingOption::FitPage);
        const QSize fitted = r.imgPage->size();
        QCOMPARE(r.imgPage->picture().size(), QSize(2000, 3000));
        // Smooth and fitted below half size: the JPEG's own reduced decode.
        turnOn(r, ReadingOption::SmoothPages);
        r.display().ShowPage();
        const QSize held = r.imgPage->picture().size();
        QVERIFY(held.width() < 1000 && held.width() >= fitted.width());
        checkFitsWhole(r);
        QVERIFY(qAbs(r.imgPage->width() - fitted.width()) <= 1);
        QVERIFY(qAbs(r.imgPage->height() - fitted.height()) <= 1);
        // A larger window decodes enough again.
        r.resize(1600, 2400);
        QTRY_VERIFY(r.imgPage->picture().width() >= r.imgPage->width());
        QTRY_VERIFY(r.imgPage->scale() <= 1.01f);
        checkFitsWhole(r);
        // The track bar's scales, and any adjustment, want the whole page.
        r.TrackBar1->setValue(4);
        QCOMPARE(r.imgPage->picture().size(), QSize(2000, 3000));
        QCOMPARE(r.imgPage->size(), QSize(1800, 2700));
        r.resize(810, 572);
        turnOn(r, ReadingOption::FitPage);
        r.display().ShowPage();
        QVERIFY(r.imgPage->picture().width() < 2000);
        r.adjust.FDarkness = 50;
        r.adjust.FDarknessOn = true;
        r.display().ShowPage();
        QCOMPARE(r.imgPage->picture().size(), QSize(2000, 3000));
    }

    void smoothEnlarges()
    {
        const QImage two = QImage(2, 1, QImage::Format_RGB32);
        QImage p = two;
        p.setPixel(0, 0, qRgb(0, 0, 0));
        p.setPixel(1, 0, qRgb(255, 255, 255));
        const QImage big = PageView::SmoothScaled(p, QSize(20, 10));
        QCOMPARE(big.size(), QSize(20, 10));
        QVERIFY(qGreen(big.pixel(0, 5)) < 30);
        QVERIFY(qGreen(big.pixel(19, 5)) > 225);
        const int middle = qGreen(big.pixel(10, 5));
        QVERIFY(middle > 60 && middle < 195);   // a ramp between them
    }

    void spreads_data()
    {
        // Widths by page: "n" narrow, "w" wide, "s" square; the expected
        // spread of each page.
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("firsts");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("cover then pairs") << "nnnnn" << QList<int>{0, 1, 1, 3, 3} << QList<int>{1, 2, 2, 2, 2};
        QTest::newRow("odd end alone") << "nnnn" << QList<int>{0, 1, 1, 3} << QList<int>{1, 2, 2, 1};
        QTest::newRow("wide alone, pairs again") << "nnwnnn" << QList<int>{0, 1, 2, 3, 3, 5}
                                                 << QList<int>{1, 1, 1, 2, 2, 1};
        QTest::newRow("wide cover") << "wnn" << QList<int>{0, 1, 1} << QList<int>{1, 2, 2};
        QTest::newRow("one page") << "n" << QList<int>{0} << QList<int>{1};
        // Only a page wider than high stands alone.
        QTest::newRow("square pairs") << "nsnsn" << QList<int>{0, 1, 1, 3, 3}
                                      << QList<int>{1, 2, 2, 2, 2};
    }
    void spreads()
    {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, firsts);
        QFETCH(QList<int>, counts);
        QStringList pages;
        for (int i = 0; i < kinds.size(); ++i)
            pages << QString("/p%1%2.jpg").arg(i).arg(kinds.at(i));
        SpreadLayout layout([](const QString &path) {
            return path.endsWith("w.jpg")   ? QSize(200, 100)
                   : path.endsWith("s.jpg") ? QSize(120, 120)
                                            : QSize(100, 150);
        });
        // Any order of asking gives the same spreads.
        for (int i = kinds.size() - 1; i >= 0; --i)
            QCOMPARE(layout.spreadAt(pages, i), (Spread{firsts.at(i), counts.at(i)}));
        QCOMPARE(layout.spreadAt(pages, kinds.size()), (Spread{int(kinds.size()), 1}));
    }

    void twoPagesTurnByThePair_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void twoPagesTurnByThePair()
    {
        QFETCH(bool, rightToLeft);
        ReaderFixture f;
        TfrmReader &r = shown(f, book());
        turnOn(r, ReadingOption::TwoPages);
        if (rightToLeft)
            turnOn(r, ReadingOption::RightToLeft);
        QCOMPARE(r.lblPage->text(), QString("Page 1/7"));
        QCOMPARE(r.imgPage->picture(), page(book() + "/p1.png"));
        // Forward by key: Right reads on from left to right, Left from right to left.
        const Qt::Key forward = rightToLeft ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key backward = rightToLeft ? Qt::Key_Right : Qt::Key_Left;
        QStringList labels;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(r.imgPage, forward);
            labels << r.lblPage->text();
        }
        QCOMPARE(labels, QStringList({"Page 2-3/7", "Page 4/7", "Page 5/7", "Page 6-7/7", "Page 6-7/7"}));
        QCOMPARE(r.book.FPageIndex, 5);
        labels.clear();
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(r.imgPage, backward);
            labels << r.lblPage->text();
        }
        QCOMPARE(labels, QStringList({"Page 5/7", "Page 4/7", "Page 2-3/7", "Page 1/7", "Page 1/7"}));

        // Page 3 from its thumbnail shows its pair; the pair is laid out in
        // reading order, at the taller one's height (page 3, 60 x 87, is
        // brought to 61 x 88).
        r.navigation().imgPageClick(2);
        QCOMPARE(r.lblPage->text(), QString("Page 2-3/7"));
        QCOMPARE(r.book.FPageIndex, 1);
        const QImage p2 = page(book() + "/p2.png"), p3 = page(book() + "/p3.png").scaled(61, 88);
        const QImage &left = rightToLeft ? p3 : p2;
        const QImage &right = rightToLeft ? p2 : p3;
        const QImage both = r.imgPage->picture();
        QCOMPARE(both.size(), QSize(121, 88));
        QCOMPARE(both.copy(0, 0, left.width(), 88), left);
        QCOMPARE(both.copy(left.width(), 0, right.width(), 88), right);
        // The slideshow moves by the pair too; last and first land on spreads.
        r.presentation().slideShow().tmrSlideShowTimer();
        QCOMPARE(r.lblPage->text(), QString("Page 4/7"));
        r.navigation().ToolButton22Click();
        QCOMPARE(r.lblPage->text(), QString("Page 6-7/7"));
        r.navigation().ToolButton19Click();
        QCOMPARE(r.lblPage->text(), QString("Page 1/7"));
        // Page Up and Page Down keep their meaning either way.
        QTest::keyClick(r.imgPage, Qt::Key_PageDown);
        QCOMPARE(r.lblPage->text(), QString("Page 2-3/7"));
    }

    void twoPagesForgetTheLastBook()
    {
        // Both books unpack to the same names in the workspace; only the
        // second's second page is wide.
        QTemporaryDir dir;
        const auto png = [](QSize size, int seed) {
            QTemporaryDir t;
            const QString path = t.path() + "/p.png";
            return WritePng(path, MakeTestPicture(size.width(), size.height(), seed)) ? ReadAll(path) : QByteArray();
        };
        QList<ZipTestEntry> first, second;
        for (int i = 1; i <= 3; ++i) {
            const QByteArray name = QByteArray("p") + QByteArray::number(i) + ".png";
            first << ZipTestEntry::file(name, png(QSize(40, 60), i));
            second << ZipTestEntry::file(name, png(i == 2 ? QSize(80, 40) : QSize(40, 60), i));
        }
        QVERIFY(WriteZip(dir.path() + "/a.cbz", first));
        QVERIFY(WriteZip(dir.path() + "/b.cbz", second));
        ReaderFixture f;
        TfrmReader &r = shown(f, dir.path() + "/a.cbz");
        turnOn(r, ReadingOption::TwoPages);
        r.navigation().ToolButton21Click();
        QCOMPARE(r.lblPage->text(), QString("Page 2-3/3"));
        r.opener().OpenBook(dir.path() + "/b.cbz");
        QTRY_COMPARE(r.book.FPages.count(), 3);
        r.navigation().ToolButton21Click();
        QCOMPARE(r.lblPage->text(), QString("Page 2/3"));
        r.navigation().ToolButton21Click();
        QCOMPARE(r.lblPage->text(), QString("Page 3/3"));
    }

    void twoPagesWithAdjustmentsTurnAndFit()
    {
        ReaderFixture f;
        TfrmReader &r = shown(f, book());
        r.navigation().ToolButton21Click();
        QCOMPARE(r.lblPage->text(), QString("Page 2/7"));
        turnOn(r, ReadingOption::TwoPages);   // the page shown again as its pair
        QCOMPARE(r.lblPage->text(), QString("Page 2-3/7"));
        // Adjustments run on each page, before the shorter one is brought to
        // the other's height (87 to 88 pixels, 60 to 61 wide).
        r.adjust.FDarkness = 120;
        r.adjust.FDarknessOn = true;
        r.adjust.FAntiAlias = true;
        r.display().ShowPage();
        QImage p2 = page(book() + "/p2.png"), p3 = page(book() + "/p3.png");
        r.adjust.ApplyAdjustments(p2);
        r.adjust.ApplyAdjustments(p3);
        const QImage both = r.imgPage->picture();
        QCOMPARE(both.size(), QSize(121, 88));
        QCOMPARE(both.copy(0, 0, 60, 88), p2);
        QCOMPARE(both.copy(60, 0, 61, 88), p3.scaled(61, 88));
        // A turn acts on the pair as on one page.
        r.ToolButton4->click();
        QCOMPARE(r.imgPage->picture(), PageDisplay::RotateClockwise(both));
        // Fit takes the pair as a whole.
        turnOn(r, ReadingOption::FitPage);
        checkFitsWhole(r);
        QCOMPARE(r.imgPage->picture().size(), QSize(88, 121));
        // Off again: one page, as before.
        tick(r, ReadingOption::TwoPages)->trigger();
        QCOMPARE(r.lblPage->text(), QString("Page 2/7"));
        QCOMPARE(r.imgPage->picture().size(), QSize(60, 88));
    }

    // The two pages of a pair stand at one height: the shorter scaled to the
    // taller's, with Smooth Pages' filter when it is on, and nothing of a
    // grey block around either; the viewing area's background shows beside
    // the pair, never under it.
    void twoPagesStandAtOneHeight_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("point sampled") << false << false;
        QTest::newRow("smooth") << true << false;
        QTest::newRow("right to left") << false << true;
    }
    void twoPagesStandAtOneHeight()
    {
        QFETCH(bool, smooth);
        QFETCH(bool, rightToLeft);
        QTemporaryDir dir;
        QVERIFY(WritePng(dir.path() + "/p1.png", MakeTestPicture(100, 150, 1)));
        const QImage small = MakeTestPicture(40, 60, 2), tallOne = MakeTestPicture(80, 120, 3);
        QVERIFY(WritePng(dir.path() + "/p2.png", small));
        QVERIFY(WritePng(dir.path() + "/p3.png", tallOne));
        ReaderFixture f;
        TfrmReader &r = shown(f, dir.path());
        if (smooth)
            turnOn(r, ReadingOption::SmoothPages);
        if (rightToLeft)
            turnOn(r, ReadingOption::RightToLeft);
        turnOn(r, ReadingOption::TwoPages);
        r.navigation().ToolButton21Click();
        QCOMPARE(r.lblPage->text(), QString("Page 2-3/3"));
        const QImage both = r.imgPage->picture();
        QCOMPARE(both.size(), QSize(160, 120));
        const QImage raised = smooth ? PageView::SmoothScaled(small, QSize(80, 120))
                                     : small.scaled(80, 120);
        QCOMPARE(both.copy(rightToLeft ? 80 : 0, 0, 80, 120), raised);
        QCOMPARE(both.copy(rightToLeft ? 0 : 80, 0, 80, 120), tallOne);
        // The page view is the pair and no more; around it the viewing area.
        QCOMPARE(r.imgPage->size(), QSize(160, 120));
        if (!smooth) {
            // Smooth Pages ticked on the pair shows it again with its filter.
            turnOn(r, ReadingOption::SmoothPages);
            QCOMPARE(r.imgPage->picture().copy(0, 0, 80, 120),
                     rightToLeft ? tallOne : PageView::SmoothScaled(small, QSize(80, 120)));
        }
    }

    void rightToLeftAloneChangesNothing()
    {
        ReaderFixture f;
        TfrmReader &r = shown(f, book());
        turnOn(r, ReadingOption::RightToLeft);
        QTest::keyClick(r.imgPage, Qt::Key_Right);   // back from the first page: still page 1
        QCOMPARE(r.lblPage->text(), QString("Page 1/7"));
        QTest::keyClick(r.imgPage, Qt::Key_Left);
        QTest::keyClick(r.imgPage, Qt::Key_Left);
        QCOMPARE(r.lblPage->text(), QString("Page 3/7"));   // one page at a time
        QCOMPARE(r.imgPage->picture(), page(book() + "/p3.png"));
        QTest::keyClick(r.imgPage, Qt::Key_Right);
        QCOMPARE(r.lblPage->text(), QString("Page 2/7"));
    }
};

QTEST_MAIN(TestReading)
#include "test_reading.moc"
