/*
 * Checks the blend of a channel toward 255 and the two routines built on it, one taking three
 * amounts and one taking a packed colour. The table is tested value by value first, then each
 * amount is followed to its channel, and colorize is held against the red/green/blue routine with
 * the same parts. The "Automatic" colour and null pictures must come through unchanged.
 */
#include "core/adjust/colour.h"
#include "support/fixtures.h"
#include "support/pixels.h"

#include <QTest>

class TestColour : public QObject {
    Q_OBJECT
private slots:
    void blend_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // The rows fit 255 - (255 - in) * (255 - amount) / 256 with the quotient cut down. For 128
        // on 128 that is 127 * 127 / 256 = 63, so 192. Dividing by 256 is why amount 0 still
        // raises 100: 155 * 255 / 256 = 154, so 101.
        QTest::newRow("255 makes 255") << 255 << 0 << 255;
        QTest::newRow("0 raises 0 by one") << 0 << 0 << 1;
        QTest::newRow("0 raises 100 by one") << 0 << 100 << 101;
        QTest::newRow("0 raises 254 by one") << 0 << 254 << 255;
        QTest::newRow("0 keeps 255") << 0 << 255 << 255;
        QTest::newRow("128: 0") << 128 << 0 << 129;
        QTest::newRow("128: 128") << 128 << 128 << 192;
        QTest::newRow("128: 255") << 128 << 255 << 255;
    }

    void blend()
    {
        QFETCH(int, amount);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(int(BlendTable(quint8(amount))[in]), out);
    }

    // Each amount goes to its own channel.
    void redGreenBlueChannels()
    {
        QImage img = PixelRow({qRgb(10, 20, 30), qRgb(255, 254, 0)});
        ApplyRedGreenBlue(img, 255, 0, 128);
        // Green has amount 0 and still goes from 20 to 21; blue 30 with 128 gives 255 - 225 * 127
        // / 256 = 144.
        QCOMPARE(img.pixel(0, 0), qRgb(255, 21, 144));
        QCOMPARE(img.pixel(1, 0), qRgb(255, 255, 129));
        QVERIFY(OpaqueX(img));
    }

    void splitColor_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<quint32>("red");
        QTest::addColumn<quint32>("green");
        QTest::addColumn<quint32>("blue");
        // Red sits in the low byte and blue in the third, the reverse of a QRgb, so the two kinds
        // of colour must not be mixed.
        QTest::newRow("153, 102, 51") << quint32(153 | 102 << 8 | 51 << 16) << 153u << 102u << 51u;
        QTest::newRow("pure red") << 255u << 255u << 0u << 0u;
        QTest::newRow("white") << 0xFFFFFFu << 255u << 255u << 255u;
        // The blue count of 8192 does not fit a byte, so the counts must stay wide and not be cut
        // to 8 bits.
        QTest::newRow("Automatic") << kDefaultColorValue << 0u << 0u << 8192u;
    }

    void splitColor()
    {
        QFETCH(quint32, colour);
        const ColorCounts c = SplitColor(colour);
        QTEST(c.red, "red");
        QTEST(c.green, "green");
        QTEST(c.blue, "blue");
    }

    void colorize()
    {
        const QImage src = MakeTestPicture(17, 9, 1);
        QImage white = src;
        ApplyColorize(white, 0xFFFFFF);
        QCOMPARE(white, SolidPicture(17, 9, qRgb(255, 255, 255)));

        // A black colour means amount 0 for each channel, so values rise by one and 255 stays.
        QImage black = PixelRow({qRgb(0, 100, 254), qRgb(255, 255, 255)});
        ApplyColorize(black, 0);
        QCOMPARE(black, PixelRow({qRgb(1, 101, 255), qRgb(255, 255, 255)}));

        // Colorize is the red/green/blue blend with the colour's parts.
        QImage viaColour = src, viaAmounts = src;
        ApplyColorize(viaColour, 153 | 102 << 8 | 51 << 16);
        ApplyRedGreenBlue(viaAmounts, 153, 102, 51);
        QCOMPARE(viaColour, viaAmounts);
        // Makes sure that the two equal results are not just two untouched copies.
        QVERIFY(viaColour != src);
    }

    // "Automatic" is no red/green/blue colour: the page keeps its bytes.
    void colorizeAutomaticLeavesPicture()
    {
        const QImage src = MakeTestPicture(8, 8, 2);
        QImage img = src;
        ApplyColorize(img, kDefaultColorValue);
        QCOMPARE(img, src);
    }

    void emptyPicturesPassUnchanged()
    {
        QImage img;
        ApplyRedGreenBlue(img, 10, 20, 30);
        ApplyColorize(img, 0x123456);
        QVERIFY(img.isNull());
    }
};

QTEST_GUILESS_MAIN(TestColour)
#include "test_colour.moc"
