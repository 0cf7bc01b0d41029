/*
 * Checks the arithmetic of FitThumbnail alone, from a table of picture sizes, boxes and the exact
 * sizes expected, odd roundings included.
 */
#include "core/aids/thumbnailfit.h"

#include <QtTest>

class TestThumbnailFit : public QObject {
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
};

void TestThumbnailFit::fit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("expected");
    const QSize box(100, 100);
    // The float percentage and the truncation make most long sides 99.
    QTest::newRow("800x1200") << QSize(800, 1200) << box << QSize(66, 99);
    QTest::newRow("1000x1500") << QSize(1000, 1500) << box << QSize(66, 99);
    QTest::newRow("2000x3000") << QSize(2000, 3000) << box << QSize(66, 99);
    // The same 2:3 shape as the rows above, yet the long side comes out as the full 100, so a
    // shared shape does not mean a shared result.
    QTest::newRow("1280x1920") << QSize(1280, 1920) << box << QSize(66, 100);
    QTest::newRow("700x1000") << QSize(700, 1000) << box << QSize(70, 100);
    QTest::newRow("1200x800") << QSize(1200, 800) << box << QSize(99, 66);
    QTest::newRow("640x480") << QSize(640, 480) << box << QSize(100, 75);
    QTest::newRow("1024x768") << QSize(1024, 768) << box << QSize(100, 75);
    QTest::newRow("small enlarged") << QSize(50, 50) << box << QSize(100, 100);
    QTest::newRow("exact box") << QSize(100, 100) << box << QSize(100, 100);
    // 1 * 100 / 1000 is 0.1 and truncates to 0; callers must expect an empty side.
    QTest::newRow("one pixel wide") << QSize(1, 1000) << box << QSize(0, 100);
    // A zero side gives an empty size and must not end in a division by zero.
    QTest::newRow("zero width") << QSize(0, 500) << box << QSize(0, 0);
    QTest::newRow("zero height") << QSize(500, 0) << box << QSize(0, 0);
    // The narrower side of the box decides: 50 / 1000 scales both sides to 50.
    QTest::newRow("tall box") << QSize(1000, 1000) << QSize(50, 200) << QSize(50, 50);
}

void TestThumbnailFit::fit()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, expected);
    QCOMPARE(FitThumbnail(picture.width(), picture.height(), box.width(), box.height()),
             expected);
}

QTEST_APPLESS_MAIN(TestThumbnailFit)
#include "test_thumbnailfit.moc"
