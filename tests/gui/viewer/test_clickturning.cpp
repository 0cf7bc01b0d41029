#include "core/base/readingsettings.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/clickturning.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyleHints>
#include <QToolButton>
#include <QtTest>

// Pages turned by the mouse on the real main window: the side buttons, and
// single clicks on the viewing area's sides with Click to Turn Pages.
class TestClickTurning : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    // 5 pages each: wider than the viewing area, so a click anywhere across
    // it is on the page, or small, centred in the grey area.
    QString wide() const { return pics.path() + "/wide"; }
    QString small() const { return pics.path() + "/small"; }

    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

    // A window on the book's third page (index 2), shown, options as given.
    static TfrmReader &open(ReaderFixture &f, const QString &book, bool zones, bool rightToLeft)
    {
        TfrmReader &r = f.start({book});
        r.resize(900, 600);
        r.show();
        if (!QTest::qWaitForWindowExposed(&r))
            qFatal("no window");
        ReadingMenu &reading = r.presentation().reading();
        if (zones)
            reading.action(ReadingOption::ClickToTurnPages)->trigger();
        if (rightToLeft)
            reading.action(ReadingOption::RightToLeft)->trigger();
        r.navigation().imgPageClick(2);
        return r;
    }
    // The widget under a point of the viewing area (the page or the area
    // itself) and the point in its coordinates, as the mouse would reach it.
    static std::pair<QWidget *, QPoint> under(TfrmReader &r, QPoint inViewport)
    {
        QWidget *viewport = r.ScrollBox1->viewport();
        QWidget *w = viewport->childAt(inViewport);
        if (!w || w->objectName() == QLatin1String("pageCanvas"))
            w = viewport;
        return {w, w->mapFrom(viewport, inViewport)};
    }
    static QPoint atFraction(TfrmReader &r, double x)
    {
        QWidget *viewport = r.ScrollBox1->viewport();
        return {int(viewport->width() * x), 40};
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        QVERIFY(pics.isValid());
        MakePageFolder(wide(), 5, 1600, 300);
        MakePageFolder(small(), 5, 60, 90);
    }

    void zones()
    {
        QCOMPARE(ClickTurning::Zone(0, 900), -1);
        QCOMPARE(ClickTurning::Zone(299, 900), -1);
        QCOMPARE(ClickTurning::Zone(300, 900), 0);
        QCOMPARE(ClickTurning::Zone(599, 900), 0);
        QCOMPARE(ClickTurning::Zone(600, 900), 1);
        QCOMPARE(ClickTurning::Zone(899, 900), 1);
        QCOMPARE(ClickTurning::Zone(5, 0), 0);
    }

    void singleClicks_data()
    {
        QTest::addColumn<bool>("onPage");   // the wide book, or the small one
        QTest::addColumn<bool>("zones");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<double>("x");      // across the viewing area
        QTest::addColumn<int>("expected");  // the page index after the click
        QTest::newRow("off: left") << true << false << false << 0.1 << 2;
        QTest::newRow("off: right, grey") << false << false << false << 0.9 << 2;
        QTest::newRow("left third, on the page") << true << true << false << 0.1 << 1;
        QTest::newRow("left third, grey") << false << true << false << 0.3 << 1;
        QTest::newRow("middle third") << true << true << false << 0.5 << 2;
        QTest::newRow("right third, on the page") << true << true << false << 0.9 << 3;
        QTest::newRow("right third, grey") << false << true << false << 0.7 << 3;
        QTest::newRow("right to left: left third") << true << true << true << 0.1 << 3;
        QTest::newRow("right to left: right third") << false << true << true << 0.9 << 1;
    }
    void singleClicks()
    {
        QFETCH(bool, onPage);
        QFETCH(bool, zones);
        QFETCH(bool, rightToLeft);
        QFETCH(double, x);
        QFETCH(int, expected);
        ReaderFixture f;
        TfrmReader &r = open(f, onPage ? wide() : small(), zones, rightToLeft);
        QSignalSpy shown(&r.display(), &PageDisplay::pageShown);
        const auto [w, at] = under(r, atFraction(r, x));
        QCOMPARE(w == r.imgPage, onPage);
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        // Nothing before the double-click interval has passed.
        QCOMPARE(r.book.FPageIndex, 2);
        if (expected == 2) {
            QVERIFY(!shown.wait(interval() * 3));
        } else {
            QTRY_COMPARE(r.book.FPageIndex, expected);
            QCOMPARE(shown.count(), 1);
        }
    }

    void doubleClickKeepsItsMeaning_data()
    {
        QTest::addColumn<bool>("onPage");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        // On the page: next, as always, from either side; the first click
        // turns nothing.
        QTest::newRow("page, left third") << true << 0.1 << 3;
        QTest::newRow("page, right third") << true << 0.9 << 3;
        // On the grey area: nothing, as always.
        QTest::newRow("grey, right third") << false << 0.9 << 2;
    }
    void doubleClickKeepsItsMeaning()
    {
        QFETCH(bool, onPage);
        QFETCH(double, x);
        QFETCH(int, expected);
        ReaderFixture f;
        TfrmReader &r = open(f, onPage ? wide() : small(), true, false);
        QSignalSpy shown(&r.display(), &PageDisplay::pageShown);
        const auto [w, at] = under(r, atFraction(r, x));
        QCOMPARE(w == r.imgPage, onPage);
        // A double-click as the system delivers it: press, release, the
        // second press as a double-click, release.
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        QCOMPARE(r.book.FPageIndex, expected);
        shown.clear();
        QVERIFY(!shown.wait(interval() * 3));
        QCOMPARE(r.book.FPageIndex, expected);
    }

    void aDragTurnsNothing()
    {
        ReaderFixture f;
        TfrmReader &r = open(f, small(), true, false);
        QSignalSpy shown(&r.display(), &PageDisplay::pageShown);
        QWidget *area = r.ScrollBox1->viewport();
        const QPoint from = atFraction(r, 0.9);
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseRelease(area, Qt::LeftButton, {}, from - QPoint(100, 0));
        QVERIFY(!shown.wait(interval() * 3));
        QCOMPARE(r.book.FPageIndex, 2);
    }

    void sideButtons_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("forward on the page") << false << "page" << int(Qt::ForwardButton) << 3;
        QTest::newRow("back on the page") << false << "page" << int(Qt::BackButton) << 1;
        QTest::newRow("back on the grey") << false << "area" << int(Qt::BackButton) << 1;
        QTest::newRow("forward on a button") << false << "button" << int(Qt::ForwardButton) << 3;
        QTest::newRow("right to left: forward") << true << "page" << int(Qt::ForwardButton) << 1;
        QTest::newRow("right to left: back") << true << "area" << int(Qt::BackButton) << 3;
    }
    void sideButtons()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(int, expected);
        ReaderFixture f;
        // Click to Turn Pages stays off: the side buttons turn pages always.
        TfrmReader &r = open(f, wide(), false, rightToLeft);
        QWidget *target = where == "page"   ? static_cast<QWidget *>(r.imgPage)
                          : where == "area" ? r.ScrollBox1->viewport()
                                            : r.ToolButton4;
        const QPoint at = where == "area" ? atFraction(r, 0.8) : QPoint();
        QTest::mouseClick(target, Qt::MouseButton(button), {}, at);
        QCOMPARE(r.book.FPageIndex, expected);
        // A quick second press comes as a double-click: another turn.
        QTest::mouseDClick(target, Qt::MouseButton(button), {}, at);
        QCOMPARE(r.book.FPageIndex, 2 + 2 * (expected - 2));
    }
};

QTEST_MAIN(TestClickTurning)
#include "test_clickturning.moc"
