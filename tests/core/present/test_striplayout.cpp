#include "core/present/striplayout.h"

#include <QtTest>

// The continuous strip's arithmetic: shown sizes, the stacking, the page at
// a height, and the place kept when sizes arrive late or the width changes.
class TestStripLayout : public QObject {
    Q_OBJECT
private slots:
    void shownSize_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("fit");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("shown");
        const int scale = int(StripFit::Scale), width = int(StripFit::Width),
                  page = int(StripFit::Page);
        QTest::newRow("scale 1") << QSize(800, 12000) << scale << 1.0f << QSize(500, 400)
                                 << QSize(800, 12000);
        QTest::newRow("scale half, half to even")
            << QSize(333, 101) << scale << 0.5f << QSize(500, 400) << QSize(166, 50);
        QTest::newRow("fit width up")
            << QSize(800, 12000) << width << 1.0f << QSize(1000, 400) << QSize(1000, 15000);
        QTest::newRow("fit width down")
            << QSize(800, 60000) << width << 1.0f << QSize(400, 400) << QSize(400, 30000);
        QTest::newRow("fit page, tall")
            << QSize(800, 12000) << page << 1.0f << QSize(1000, 600) << QSize(40, 600);
        QTest::newRow("fit page, wide")
            << QSize(1000, 500) << page << 1.0f << QSize(500, 600) << QSize(500, 250);
        QTest::newRow("never below a pixel")
            << QSize(10, 100000) << width << 1.0f << QSize(50, 400) << QSize(50, 500000);
        QTest::newRow("thin page")
            << QSize(1, 1000) << scale << 0.1f << QSize(500, 400) << QSize(1, 100);
        QTest::newRow("unknown stays unknown")
            << QSize() << width << 1.0f << QSize(500, 400) << QSize();
    }
    void shownSize()
    {
        QFETCH(QSize, page);
        QFETCH(int, fit);
        QFETCH(float, scale);
        QFETCH(QSize, area);
        QFETCH(QSize, shown);
        QCOMPARE(StripShownSize(page, StripFit(fit), scale, area), shown);
    }

    void stacksCentredWithOrWithoutGap_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<QSize>("size");
        QTest::newRow("gap") << 12
                             << QList<QRect>{QRect(50, 0, 100, 300), QRect(0, 312, 200, 100),
                                             QRect(75, 424, 50, 50)}
                             << QSize(200, 474);
        QTest::newRow("no gap: the pages join")
            << 0
            << QList<QRect>{QRect(50, 0, 100, 300), QRect(0, 300, 200, 100), QRect(75, 400, 50, 50)}
            << QSize(200, 450);
    }
    void stacksCentredWithOrWithoutGap()
    {
        QFETCH(int, gap);
        QFETCH(QList<QRect>, rects);
        QFETCH(QSize, size);
        const StripLayout layout({QSize(100, 300), QSize(200, 100), QSize(50, 50)}, 150, gap);
        QCOMPARE(layout.count(), int(rects.size()));
        for (int i = 0; i < layout.count(); ++i)
            QCOMPARE(layout.rect(i), rects.at(i));
        QCOMPARE(layout.size(), size); // as wide as its widest page
        // A narrower strip is centred in the wider area.
        const StripLayout wide({QSize(100, 10)}, 301, gap);
        QCOMPARE(wide.rect(0), QRect(100, 0, 100, 10));
        QCOMPARE(wide.size(), QSize(301, 10));
    }

    void unknownSizesTakeANeighbours_data()
    {
        QTest::addColumn<QList<QSize>>("shown");
        QTest::addColumn<QList<QSize>>("filled");
        const QSize a(10, 100), b(20, 200), none;
        QTest::newRow("after a known one")
            << QList<QSize>{a, none, none, b, none} << QList<QSize>{a, a, a, b, b};
        QTest::newRow("before the first known")
            << QList<QSize>{none, none, b, a} << QList<QSize>{b, b, b, a};
        QTest::newRow("none known") << QList<QSize>{none, none} << QList<QSize>{none, none};
        QTest::newRow("empty") << QList<QSize>{} << QList<QSize>{};
    }
    void unknownSizesTakeANeighbours()
    {
        QFETCH(QList<QSize>, shown);
        QFETCH(QList<QSize>, filled);
        const std::vector<QSize> in(shown.begin(), shown.end());
        const std::vector<QSize> out = StripLayout::FillUnknown(in);
        QCOMPARE(QList<QSize>(out.begin(), out.end()), filled);
        const StripLayout layout(in, 100, 5);
        for (int i = 0; i < layout.count(); ++i)
            QCOMPARE(layout.guessed(i), !shown.at(i).isValid());
    }

    void pageAtAHeight_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("page");
        // Pages of 100 rows with gaps of 10: 0-99, 110-209, 220-319.
        QTest::newRow("above the strip") << -5 << 0;
        QTest::newRow("top") << 0 << 0;
        QTest::newRow("last row of the first") << 99 << 0;
        QTest::newRow("in the gap: the page above") << 105 << 0;
        QTest::newRow("top of the second") << 110 << 1;
        QTest::newRow("last page") << 319 << 2;
        QTest::newRow("below the strip") << 1000 << 2;
    }
    void pageAtAHeight()
    {
        QFETCH(int, y);
        QFETCH(int, page);
        const StripLayout layout({QSize(50, 100), QSize(50, 100), QSize(50, 100)}, 50, 10);
        QCOMPARE(layout.pageAt(y), page);
    }

    void pagesMetByRows()
    {
        const StripLayout layout({QSize(50, 100), QSize(50, 100), QSize(50, 100)}, 50, 10);
        using Range = std::pair<int, int>;
        QCOMPARE(layout.pagesIn(0, 50), Range(0, 0));
        QCOMPARE(layout.pagesIn(50, 150), Range(0, 1));  // the end of one, the start of the next
        QCOMPARE(layout.pagesIn(101, 108), Range(1, 0)); // only a gap: none
        QCOMPARE(layout.pagesIn(105, 400), Range(1, 2));
        QCOMPARE(StripLayout().pagesIn(0, 100), Range(0, -1));
        QCOMPARE(StripLayout().pageAt(0), -1);
    }

    // A page whose size becomes known moves nothing above the point being
    // read: the place by offset lands on the same row of the same page.
    void lateSizesKeepThePointRead()
    {
        const QSize known(100, 1000), none;
        const StripLayout before({known, known, none, none}, 100, 10);
        const int y = 1010 + 400; // 400 rows into the second page
        const StripPlace place = before.placeAt(y);
        QCOMPARE(place.page, 1);
        QCOMPARE(place.offset, 400);
        // Below: the third page is shorter than its guess, the point stays.
        const StripLayout below({known, known, QSize(100, 300), none}, 100, 10);
        QCOMPARE(below.yOfOffset(place), y);
        QCOMPARE(below.rect(3).top(), 2 * 1010 + 310);
        // Above: the first page was a guess and is taller; the point moves
        // with its page, so the same rows stay on screen.
        const StripLayout guessedFirst({none, known}, 100, 10);
        const StripPlace onSecond = guessedFirst.placeAt(1010 + 50);
        const StripLayout firstKnown({QSize(100, 2000), known}, 100, 10);
        QCOMPARE(firstKnown.yOfOffset(onSecond), 2010 + 50);
    }

    // Another width scales every page: the place by fraction is the same
    // point of the same page.
    void widerStripKeepsTheFraction()
    {
        const QSize page(800, 12000);
        const auto strip = [&](int width) {
            std::vector<QSize> shown(5, StripShownSize(page, StripFit::Width, 1.0f, {width, 600}));
            return StripLayout(shown, width, 12);
        };
        const StripLayout narrow = strip(400);
        const StripPlace place = narrow.placeAt(narrow.rect(3).top() + 1500); // a quarter in
        QCOMPARE(place.page, 3);
        QCOMPARE(place.fraction, 0.25);
        const StripLayout wide = strip(1000);
        QCOMPARE(wide.yOfFraction(place), wide.rect(3).top() + 15000 / 4);
        QCOMPARE(wide.placeAt(wide.yOfFraction(place)).page, 3);
    }
};

QTEST_APPLESS_MAIN(TestStripLayout)
#include "test_striplayout.moc"
