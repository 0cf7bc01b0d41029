#include "core/base/readingsettings.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pagefit.h"
#include "gui/viewer/pageview.h"
#include "gui/viewer/readingview.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"
#include "support/readingsteps.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

// Rotate and the scale bar while a fit is on, with and without Smooth
// Pages, on the real main window.
class TestFitScale : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString tall() const { return pics.path() + "/tall"; } // 1000 x 1500 and 600 x 900

    static QAction *tick(TfrmReader &r, ReadingOption o) { return ReadingTick(r, o); }
    static void turnOn(TfrmReader &r, ReadingOption o) { TurnReadingOn(r, o); }
    static TfrmReader &shown(ReaderFixture &f, const QString &folder)
    {
        return ShownReader(f, folder);
    }
    static void checkFitsWhole(TfrmReader &r) { CheckFitsWhole(r); }

    // A tall JPEG, white with a red top-left corner, as dir/tall.jpg.
    static bool writeTallPage(const QString &dir)
    {
        QImage tallPage(2000, 3000, QImage::Format_RGB32);
        tallPage.fill(Qt::white);
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                tallPage.setPixel(x, y, qRgb(255, 0, 0));
        return WriteJpeg(dir + "/tall.jpg", tallPage);
    }
    // The page shown again under `fit`, with Smooth Pages when `smooth`.
    static void showWith(TfrmReader &r, FitMode fit, bool smooth)
    {
        if (fit == FitMode::Page)
            turnOn(r, ReadingOption::FitPage);
        if (fit == FitMode::Width)
            turnOn(r, ReadingOption::FitWidth);
        if (smooth)
            turnOn(r, ReadingOption::SmoothPages);
        r.display().ShowPage();
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QVERIFY(WritePng(tall() + "/p1.png", MakeTestPicture(1000, 1500, 1)));
        QVERIFY(WritePng(tall() + "/p2.png", MakeTestPicture(600, 900, 2)));
    }

    // While a fit is on, the bar and its label show the scale in force; a
    // step of the bar goes on from there, to the next scale down or up, and
    // ends the fit.
    void scaleBarFollowsTheFit_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("reduced"); // smooth, a JPEG decoded reduced to the fit
        QTest::newRow("fit page, smaller") << int(FitMode::Page) << int(Qt::Key_Minus) << false;
        QTest::newRow("fit page, larger") << int(FitMode::Page) << int(Qt::Key_Plus) << false;
        QTest::newRow("fit width, smaller") << int(FitMode::Width) << int(Qt::Key_Minus) << false;
        QTest::newRow("fit width, larger") << int(FitMode::Width) << int(Qt::Key_Plus) << false;
        QTest::newRow("reduced, smaller") << int(FitMode::Page) << int(Qt::Key_Minus) << true;
        QTest::newRow("reduced, larger") << int(FitMode::Page) << int(Qt::Key_Plus) << true;
    }
    void scaleBarFollowsTheFit()
    {
        QFETCH(int, fit);
        QFETCH(int, key);
        QFETCH(bool, reduced);
        static constexpr float kScales[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f};
        QTemporaryDir dir;
        QVERIFY(WriteJpeg(dir.path() + "/p1.jpg", MakeTestPicture(1500, 2200, 1)));
        QVERIFY(WriteJpeg(dir.path() + "/p2.jpg", MakeTestPicture(1200, 1800, 2)));
        ReaderFixture f;
        TfrmReader &r = shown(f, reduced ? dir.path() : tall());
        QVERIFY(QTest::qWaitForWindowActive(&r));
        if (reduced)
            turnOn(r, ReadingOption::SmoothPages);
        const ReadingOption option =
            FitMode(fit) == FitMode::Page ? ReadingOption::FitPage : ReadingOption::FitWidth;
        turnOn(r, option);
        r.display().ShowPage();
        // The scale of the page itself, also when the view holds less of it.
        const int pageWidth = reduced ? 1500 : 1000;
        QCOMPARE(r.imgPage->picture().width() < pageWidth, reduced);
        const float fitted = r.imgPage->scale() * r.imgPage->picture().width() / pageWidth;
        QVERIFY(fitted > 0.15f && fitted < 0.85f);
        int nearest = 0;
        for (int i = 1; i < 6; ++i)
            if (qAbs(kScales[i] - fitted) < qAbs(kScales[nearest] - fitted))
                nearest = i;
        QCOMPARE(r.TrackBar1->value(), nearest);
        QCOMPARE(r.Label1->text(), QString("Scale: %1%").arg(qRound(fitted * 100)));
        QVERIFY(tick(r, option)->isChecked()); // showing the scale kept the fit
        // The next page keeps the fit and shows its scale.
        r.navigation().ToolButton21Click();
        QVERIFY(r.Label1->text() != QString("Scale:"));
        r.navigation().ToolButton20Click();
        QCOMPARE(r.Label1->text(), QString("Scale: %1%").arg(qRound(fitted * 100)));

        QTest::keyClick(&r, Qt::Key(key));
        const int step = key == Qt::Key_Minus ? -1 : 1;
        QCOMPARE(r.TrackBar1->value(), nearest + step);
        QCOMPARE(r.imgPage->scale(), kScales[nearest + step]);
        QCOMPARE(r.imgPage->picture().width(), pageWidth);
        QVERIFY(step < 0 ? r.imgPage->scale() < fitted : r.imgPage->scale() > fitted);
        QVERIFY(!tick(r, option)->isChecked());
        QCOMPARE(r.readingView().fitMode(), FitMode::None);
        QCOMPARE(r.Label1->text(), QString("Scale:"));
    }

    // A turn holds whichever fit and smoothing are on, also when the view
    // held a reduced decode that the turned page outgrows, and when the
    // window grows afterwards.
    void rotateWithEveryFitAndSmooth_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<bool>("smooth");
        for (const bool smooth : {false, true}) {
            const char *s = smooth ? ", smooth" : "";
            QTest::newRow(qPrintable(QString("no fit%1").arg(s))) << int(FitMode::None) << smooth;
            QTest::newRow(qPrintable(QString("fit page%1").arg(s))) << int(FitMode::Page) << smooth;
            QTest::newRow(qPrintable(QString("fit width%1").arg(s)))
                << int(FitMode::Width) << smooth;
        }
    }
    void rotateWithEveryFitAndSmooth()
    {
        QFETCH(int, fit);
        QFETCH(bool, smooth);
        QTemporaryDir dir;
        QVERIFY(writeTallPage(dir.path()));
        ReaderFixture f;
        TfrmReader &r = shown(f, dir.path());
        showWith(r, FitMode(fit), smooth);
        const auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
        const auto check = [&](bool turned, const char *when) {
            SettleEvents(); // a reload the turn asked for has run
            const QImage &p = r.imgPage->picture();
            const QSize view = r.imgPage->size();
            QVERIFY2(turned == (p.width() > p.height()) && turned == (view.width() > view.height()),
                     qPrintable(QString("%1: picture %2x%3, view %4x%5")
                                    .arg(when)
                                    .arg(p.width())
                                    .arg(p.height())
                                    .arg(view.width())
                                    .arg(view.height())));
            const int corner = p.width() / 20;
            QVERIFY2(red(p.pixel(turned ? p.width() - 1 - corner : corner, corner)), when);
            QVERIFY2(!red(p.pixel(turned ? corner : p.width() - 1 - corner, corner)), when);
            if (FitMode(fit) == FitMode::Page)
                checkFitsWhole(r);
        };
        check(false, "before");
        r.ToolButton4->click();
        check(true, "turned");
        r.resize(1600, 1000); // more room than a reduced decode covers
        check(true, "window grown");
        for (int i = 0; i < 3; ++i)
            r.ToolButton4->click();
        check(false, "four turns");
    }

    // A quarter to the left and half a turn hold under every fit and
    // smoothing too, also when the window grows afterwards.
    void leftAndHalfTurnWithEveryFitAndSmooth_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<bool>("half");
        for (const bool half : {false, true})
            for (const bool smooth : {false, true})
                for (const int fit : {int(FitMode::None), int(FitMode::Page), int(FitMode::Width)})
                    QTest::newRow(qPrintable(QString("%1, fit %2%3")
                                                 .arg(half ? "half" : "left")
                                                 .arg(fit)
                                                 .arg(smooth ? ", smooth" : "")))
                        << fit << smooth << half;
    }
    void leftAndHalfTurnWithEveryFitAndSmooth()
    {
        QFETCH(int, fit);
        QFETCH(bool, smooth);
        QFETCH(bool, half);
        QTemporaryDir dir;
        QVERIFY(writeTallPage(dir.path()));
        ReaderFixture f;
        TfrmReader &r = shown(f, dir.path());
        showWith(r, FitMode(fit), smooth);
        const auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
        // Where the red corner went: left, it is bottom-left of a wide
        // picture; half a turn, bottom-right of a tall one.
        const auto check = [&](const char *when) {
            SettleEvents(); // a reload the turn asked for has run
            const QImage &p = r.imgPage->picture();
            const QSize view = r.imgPage->size();
            QVERIFY2(half == (p.height() > p.width()) && half == (view.height() > view.width()),
                     when);
            const int c = qMin(p.width(), p.height()) / 20;
            const int right = p.width() - 1 - c, bottom = p.height() - 1 - c;
            QVERIFY2(red(p.pixel(half ? right : c, bottom)), when);
            QVERIFY2(!red(p.pixel(c, c)), when);
            QVERIFY2(!red(p.pixel(right, c)), when);
            if (FitMode(fit) == FitMode::Page)
                checkFitsWhole(r);
        };
        (half ? r.RotateHalf1 : r.RotateLeft1)->trigger();
        check("turned");
        r.resize(1600, 1000); // more room than a reduced decode covers
        check("window grown");
    }
};

QTEST_MAIN(TestFitScale)
#include "test_fitscale.moc"
