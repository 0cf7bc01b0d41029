// The presentation's pure pieces: the magnifier's arithmetic and the
// background pictures.
#include "core/present/backgroundart.h"
#include "core/present/zoomgeometry.h"

#include <QStandardPaths>
#include <QtTest>

// Lets QtTest store this struct in a data column and fetch it back. The macro specialises a global
// template, so it has to stay outside the unnamed namespace below.
Q_DECLARE_METATYPE(MagnifierFrame)

namespace {

// The largest difference in one channel, alpha left out. Colours (10, 20, 30) and (15, 60, 28)
// differ by 5, 40 and 2, so the distance is 40.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The largest step between neighbours across the seams and inside the picture.
void steps(const QImage &img, int *seam, int *inside)
{
    *seam = *inside = 0;
    // One length serves both directions, so the picture has to be square; backgrounds() checks for
    // 200 x 200 before it calls this.
    const int n = img.width();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb p = img.pixel(x, y);
            // The modulo wraps the last column to the first, as when copies of the picture lie
            // side by side: with n = 200, x = 199 is compared with x = 0. Looking only right and
            // down visits each neighbouring pair once.
            const int right = channelDistance(p, img.pixel((x + 1) % n, y));
            const int below = channelDistance(p, img.pixel(x, (y + 1) % n));
            // A reference to whichever maximum this step belongs to. A pixel in the last column
            // can still have an inside step downwards, so the two directions choose separately.
            int &h = x == n - 1 ? *seam : *inside;
            h = std::max(h, right);
            int &v = y == n - 1 ? *seam : *inside;
            v = std::max(v, below);
        }
}

} // namespace

class TestPresentCore : public QObject {
    Q_OBJECT
private slots:
    // Runs before the tests and points the writable standard paths at test locations, so that
    // nothing here touches the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The source rectangle is centred on the pointer, then pushed back inside the screen. The
    // cross leaves the view's centre (79, 76) by the same push, enlarged to the view's scale, so
    // it still marks the pointer.
    void magnifier_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<MagnifierFrame>("expected");
        const QRect hd(0, 0, 1920, 1080);
        // The 158 x 153 view shows 52 x 50 screen pixels: (79 * 33 / 100) * 2 by (76 * 33 / 100) * 2.
        QTest::newRow("middle") << QPoint(960, 540) << hd
                                << MagnifierFrame{QRect(934, 515, 52, 50), QPoint(79, 76)};
        QTest::newRow("top-left corner")
            << QPoint(0, 0) << hd << MagnifierFrame{QRect(0, 0, 52, 50), QPoint(0, 0)};
        // The smallest pointer position that needs no push: 26 - 52 / 2 = 0 and 25 - 50 / 2 = 0,
        // so the cross stays in the centre.
        QTest::newRow("just inside, not moved")
            << QPoint(26, 25) << hd << MagnifierFrame{QRect(0, 0, 52, 50), QPoint(79, 76)};
        // Centred, the rectangle would start at 10 - 26 = -16. It moves 16 pixels right, which is
        // 16 * 158 / 52 = 48 in the view, and the cross goes to 79 - 48 = 31.
        QTest::newRow("near the left edge")
            << QPoint(10, 540) << hd << MagnifierFrame{QRect(0, 515, 52, 50), QPoint(31, 76)};
        // Here the push goes the other way: 25 pixels left and 24 up, so the cross lands at 79 +
        // 75 = 154 and 76 + 73 = 149.
        QTest::newRow("bottom-right corner")
            << QPoint(1919, 1079) << hd
            << MagnifierFrame{QRect(1868, 1030, 52, 50), QPoint(154, 149)};
        // The limits are the given screen's own edges, not zero: the source stops at x = 1920
        // although the desktop goes on to the left.
        QTest::newRow("second screen, at its left edge")
            << QPoint(1920, 100) << QRect(1920, 0, 1280, 1024)
            << MagnifierFrame{QRect(1920, 75, 52, 50), QPoint(0, 76)};
        // The source shrinks to the whole screen, and each axis gets its own scale: 79 - 10 * 158
        // / 30 = 27 and 76 - 5 * 153 / 20 = 38.
        QTest::newRow("screen smaller than the rectangle")
            << QPoint(5, 5) << QRect(0, 0, 30, 20)
            << MagnifierFrame{QRect(0, 0, 30, 20), QPoint(27, 38)};
    }
    void magnifier()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, screen);
        QFETCH(MagnifierFrame, expected);
        const MagnifierFrame f = MagnifierGeometry(pointer, screen, QSize(158, 153));
        QCOMPARE(f.source, expected.source);
        QCOMPARE(f.cross, expected.cross);
        // Holds for every row, so the magnifier never reads pixels from beyond the screen.
        QVERIFY(screen.contains(f.source));
    }

    // The zoom window keeps a wanted place while its title bar is on a
    // screen, and is otherwise moved the shortest way onto the main
    // window's monitor.
    void zoomWindowPlace_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the first screen") << QPoint(300, 200) << QPoint(300, 200);
        QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("title above the screen") << QPoint(-1, -20) << QPoint(0, 0);
        // A moved window comes wholly onto the monitor, not just its title bar: 800 - 192 = 608.
        QTest::newRow("title below the bottom edge") << QPoint(500, 790) << QPoint(500, 608);
        QTest::newRow("on the second screen") << QPoint(1400, 100) << QPoint(1400, 100);
        // The title bar would run from 1200 to 1368 and lie wholly on neither screen, so the
        // window goes back to 1280 - 168 = 1112.
        QTest::newRow("across the two screens") << QPoint(1200, 100) << QPoint(1112, 100);
        QTest::newRow("where a third screen was") << QPoint(4000, 300) << QPoint(1112, 300);
        QTest::newRow("far off, up and left") << QPoint(-5000, -5000) << QPoint(0, 0);
        // The limit for staying put: a title bar 24 high ends exactly at 776 + 24 = 800. The rest
        // of the frame may hang below the screen; one pixel lower, in the next row, the whole
        // window is moved.
        QTest::newRow("title bar just on") << QPoint(1112, 776) << QPoint(1112, 776);
        QTest::newRow("title bar a pixel too low") << QPoint(1112, 777) << QPoint(1112, 608);
    }
    void zoomWindowPlace()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, expected);
        // Main window's monitor 1280 x 800, and a second one to its right.
        const QList<QRect> screens = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)};
        const QSize frame(168, 192);
        QCOMPARE(PlaceTitleBarOnScreen(wanted, frame, screens, screens.first()), expected);
    }

    void backgrounds()
    {
        // The indexes just outside both ends of the range give a null picture.
        QVERIFY(BackgroundPicture(-1).isNull());
        QVERIFY(BackgroundPicture(BackgroundPictureCount).isNull());
        QList<QImage> all;
        for (int i = 0; i < BackgroundPictureCount; ++i) {
            const QImage img = BackgroundPicture(i);
            QCOMPARE(img.size(), QSize(200, 200));
            QCOMPARE(img.format(), QImage::Format_RGB32);
            QCOMPARE(img, BackgroundPicture(i)); // the same pixels every time
            // The list holds the pictures made so far, so each pair is compared once and no
            // picture is compared with itself.
            for (const QImage &other : all)
                QVERIFY(img != other);
            int seam = 0, inside = 0;
            steps(img, &seam, &inside);
            // Tiles meet without a seam: no step across an edge is larger
            // than the largest step inside the picture.
            QVERIFY2(seam <= inside, qPrintable(QStringLiteral("picture %1: seam %2, inside %3")
                                                    .arg(i).arg(seam).arg(inside)));
            all << img;
        }
    }

    // Each picture has the colour its menu entry promises.
    void backgroundColours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("look");
        QTest::newRow("Fire") << 0 << "warm";
        QTest::newRow("Fire Water") << 1 << "warm";
        QTest::newRow("Line Effect") << 2 << "dark blue";
        QTest::newRow("Sine Wave") << 3 << "dark blue";
        QTest::newRow("Waves and Stuff") << 4 << "dark blue";
        QTest::newRow("Whirl") << 5 << "blue";
        QTest::newRow("Metal") << 6 << "light grey";
        QTest::newRow("Brushed Metal") << 7 << "light grey";
    }
    void backgroundColours()
    {
        QFETCH(int, index);
        QFETCH(QString, look);
        const QImage img = BackgroundPicture(index);
        // Sums in double, so the means below keep their fractions.
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
        const double n = img.width() * img.height();
        r /= n, g /= n, b /= n;
        const QString means = QStringLiteral("%1 %2 %3").arg(r).arg(g).arg(b);
        // Each look is a rule on the mean colour, not on single pixels. Means of 120, 70 and 30
        // pass as warm, for example. The last branch takes every remaining word, so a new look
        // needs a branch of its own before it.
        if (look == "warm")
            QVERIFY2(r > g && g > b && r > 80, qPrintable(means));
        else if (look == "dark blue")
            QVERIFY2(b > r && b > g && b < 110, qPrintable(means));
        else if (look == "blue")
            QVERIFY2(b > r + 20 && b > g, qPrintable(means));
        else
            QVERIFY2(r > 150 && std::abs(r - b) < 10 && std::abs(r - g) < 10, qPrintable(means));
    }
};

// Pictures and rectangles need no window system, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestPresentCore)
#include "test_presentcore.moc"
