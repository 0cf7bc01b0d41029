/*
 * Checks the picture operations that take no amount: greyscale, invert, the two flips and
 * anti-alias. Expected values come from small hand-worked pictures, from the C library's rounding
 * or from Qt's own mirroring and turning. Invert and the flips are also run twice, which must
 * bring the source back. Anti-alias works in place, so its expected values depend on the order in
 * which pixels are visited, and its range variant is compared with the run over the whole picture.
 */
#include "core/adjust/pixelops.h"
#include "support/fixtures.h"
#include "support/pixels.h"

#include <QTest>

#include <cmath>

class TestPixelOps : public QObject {
    Q_OBJECT
private slots:
    void greyscale_data()
    {
        QTest::addColumn<QRgb>("in");
        QTest::addColumn<int>("grey");
        QTest::newRow("red") << qRgb(255, 0, 0) << 76;
        QTest::newRow("green") << qRgb(0, 255, 0) << 150;
        QTest::newRow("blue") << qRgb(0, 0, 255) << 28;
        QTest::newRow("white") << qRgb(255, 255, 255) << 255;
        QTest::newRow("black") << qRgb(0, 0, 0) << 0;
        // Both sums lie within a rounding step of a half: double gives 28 and 30.
        QTest::newRow("red 95") << qRgb(95, 0, 0) << 29;
        // The plain sums are 0.3 * 95 = 28.5 and 0.59 * 50 = 29.5. Which way they fall depends on
        // the tiny error of the constants, so the precision of the arithmetic decides the result.
        QTest::newRow("green 50") << qRgb(0, 50, 0) << 29;
    }

    void greyscale()
    {
        QFETCH(QRgb, in);
        QFETCH(int, grey);
        QImage img = PixelRow({in});
        ApplyGreyscale(img);
        QCOMPARE(img.pixel(0, 0), qRgb(grey, grey, grey));
        QCOMPARE(int(GreyValue(qRed(in), qGreen(in), qBlue(in))), grey);
        QVERIFY(OpaqueX(img));
    }

    // Every colour against the sum rounded by the C library.
    void greyscaleAllColours()
    {
        for (int r = 0; r < 256; ++r)
            for (int g = 0; g < 256; ++g)
                for (int b = 0; b < 256; ++b) {
                    // Long double and the order red, green, blue are part of the expected result:
                    // each addition rounds, and a sum near a half can tip the other way if either
                    // is changed.
                    long double sum = 0.3L * r;
                    sum += 0.59L * g;
                    sum += 0.11L * b;
                    // A plain comparison keeps the loop over 16,777,216 colours cheap; the message
                    // with the three channels is built only on a mismatch.
                    if (GreyValue(r, g, b) != std::lrint(sum))
                        QFAIL(qPrintable(QString("%1 %2 %3").arg(r).arg(g).arg(b)));
                }
    }

    void greyscaleOfGreyIsUnchanged()
    {
        // The weights 0.3, 0.59 and 0.11 add up to 1, so a grey must map to itself in spite of
        // rounding.
        QList<QRgb> row;
        for (int v = 0; v < 256; ++v)
            row << qRgb(v, v, v);
        QImage img = PixelRow(row);
        const QImage before = img;
        ApplyGreyscale(img);
        QCOMPARE(img, before);
    }

    void invert()
    {
        const QImage src = MakeTestPicture(13, 7, 4);
        QImage img = src;
        ApplyInvert(img);
        QCOMPARE(img.pixel(3, 2), qRgb(255 - qRed(src.pixel(3, 2)), 255 - qGreen(src.pixel(3, 2)),
                                       255 - qBlue(src.pixel(3, 2))));
        QVERIFY(OpaqueX(img));
        // 255 - (255 - v) is v, so a second run must restore each byte.
        ApplyInvert(img);
        QCOMPARE(img, src);
    }

    void flips_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("odd sizes: the middle stays") << QSize(13, 7);
        QTest::newRow("even sizes: every row and column moves") << QSize(12, 8);
    }
    void flips()
    {
        QFETCH(QSize, size);
        const QImage src = MakeTestPicture(size.width(), size.height(), 5);
        const int w = size.width(), h = size.height();
        QImage down = src, right = src;
        ApplyFlipDown(down);
        ApplyFlipRight(right);
        // The arguments of mirrored() are horizontal, then vertical, so this one swaps rows and
        // the next swaps columns.
        QCOMPARE(down, src.mirrored(false, true));
        QCOMPARE(right, src.mirrored(true, false));
        QCOMPARE(down.pixel(4, 0), src.pixel(4, h - 1));
        // With 7 rows, row 3 maps to 7 - 1 - 3 = 3, itself; with 8 rows, row 4 maps to row 3,
        // across the middle.
        QCOMPARE(down.pixel(4, h / 2), src.pixel(4, h - 1 - h / 2));
        QCOMPARE(right.pixel(0, 2), src.pixel(w - 1, 2));
        QCOMPARE(right.pixel(w / 2, 2), src.pixel(w - 1 - w / 2, 2));

        // Copied before down is flipped back below. Flipping both ways equals half a turn, which
        // Qt works out independently.
        QImage both = down;
        ApplyFlipRight(both);
        QTransform turn;
        turn.rotate(180);
        QCOMPARE(both, src.transformed(turn));

        ApplyFlipDown(down);
        ApplyFlipRight(right);
        QCOMPARE(down, src);
        QCOMPARE(right, src);
    }

    void antiAlias_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("in");
        QTest::addColumn<QList<int>>("out");
        const QList<int> two = {10, 200, 30, 40, 250, 60};
        // In a picture two pixels wide or high each pixel lies on the border, and border pixels
        // are kept.
        QTest::newRow("2 wide") << 2 << 3 << two << two;
        QTest::newRow("2 high") << 3 << 2 << two << two;
        // Neighbours 100 (above), 80 (below), 20 (left), 40 (right): the centre
        // becomes 60 whatever it was.
        QTest::newRow("3x3 centre") << 3 << 3 << QList<int>{0, 100, 0, 20, 255, 40, 0, 80, 0}
                                    << QList<int>{0, 100, 0, 20, 60, 40, 0, 80, 0};
        QList<int> centre(25, 0), corner(25, 0);
        centre[2 * 5 + 2] = 255;
        corner[1 * 5 + 1] = 255;
        // The sweep goes row by row and reads neighbours already replaced. The pixel above the
        // white one becomes 255 / 4 = 63, the one to its left 63 too, and the white one itself (63
        // + 63) / 4 = 31. The change then trails off to the right and downward: (15 + 31) / 4 =
        // 11, at last (11 + 11) / 4 = 5.
        QTest::newRow("5x5 white at 2,2")
            << 5 << 5 << centre
            << QList<int>{0, 0, 0,  0,  0, 0, 0,  63, 15, 0, 0, 63, 31,
                          11, 0, 0, 15, 11, 5, 0, 0, 0,  0,  0, 0};
        // The pixel at 1,1 is the first one visited and its four neighbours are 0, so the white is
        // gone before the next average.
        QTest::newRow("5x5 white at 1,1: replaced before anyone reads it")
            << 5 << 5 << corner << QList<int>(25, 0);
        QTest::newRow("one colour") << 4 << 4 << QList<int>(16, 77) << QList<int>(16, 77);
    }

    void antiAlias()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, in);
        QImage img = GreyPicture(width, height, in);
        ApplyAntiAlias(img);
        QTEST(GreyValues(img), "out");
        QVERIFY(OpaqueX(img));
    }

    // The channels are smoothed apart from each other.
    void antiAliasChannels()
    {
        QImage img = SolidPicture(3, 3, qRgb(0, 0, 0));
        img.setPixel(1, 0, qRgb(100, 8, 0));
        img.setPixel(0, 1, qRgb(20, 0, 4));
        img.setPixel(2, 1, qRgb(40, 0, 0));
        img.setPixel(1, 2, qRgb(80, 0, 9));
        ApplyAntiAlias(img);
        // Green is 8 / 4 = 2 and blue (4 + 9) / 4 = 3, cut down; a carry between channels would
        // show here.
        QCOMPARE(img.pixel(1, 1), qRgb(60, 2, 3));
    }

    void antiAliasRangeBounds()
    {
        const QImage src = NoisePicture(9, 8, 6);
        QImage whole = src, clamped = src, part = src, swapped = src;
        ApplyAntiAlias(whole);
        // Bounds outside the picture are cut to it, so this covers the same pixels as the full
        // run.
        AntiAliasRange(clamped, -50, -50, 100, 100);
        QCOMPARE(clamped, whole);
        AntiAliasRange(part, 2, 3, 4, 5);
        // The arguments are two corners, x before y, and may come in either order.
        AntiAliasRange(swapped, 4, 5, 2, 3);
        QCOMPARE(swapped, part);
        // These two pixels lie just left of and just above the range and must be kept; the corner
        // at 2,3 belongs to it and must change.
        QCOMPARE(part.pixel(1, 3), src.pixel(1, 3));
        QCOMPARE(part.pixel(2, 2), src.pixel(2, 2));
        QVERIFY(part.pixel(2, 3) != src.pixel(2, 3));
    }

    void emptyPicturesPassUnchanged()
    {
        for (auto op : {ApplyAntiAlias, ApplyInvert, ApplyGreyscale, ApplyFlipDown, ApplyFlipRight}) {
            QImage img;
            op(img);
            QVERIFY(img.isNull());
        }
    }
};

QTEST_GUILESS_MAIN(TestPixelOps)
#include "test_pixelops.moc"
