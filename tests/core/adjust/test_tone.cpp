/*
 * Checks the routines that shift channel values by an amount: darkness, lightness, contrast and
 * saturation, together with the clamp to 0..255. The first three work on a channel by itself, so
 * one table of single values serves them through a common function type. Saturation needs the
 * whole pixel for its grey and has its own table plus a pixel-by-pixel comparison over a picture.
 * The last tests cover empty pictures and pictures that share their pixels.
 */
#include "core/adjust/tone.h"
#include "support/fixtures.h"
#include "support/pixels.h"

#include <QTest>

#include <functional>

using Routine = std::function<void(QImage &, int)>;
// Needed so that a routine can be a column of the data table, which stores its values as QVariant.
Q_DECLARE_METATYPE(Routine)

class TestTone : public QObject {
    Q_OBJECT
private slots:
    void clampByte()
    {
        QCOMPARE(ClampByte(-1), 0);
        // The extreme ints matter because products with large amounts are clamped only at the end.
        QCOMPARE(ClampByte(INT_MIN), 0);
        QCOMPARE(ClampByte(0), 0);
        QCOMPARE(ClampByte(255), 255);
        QCOMPARE(ClampByte(256), 255);
        QCOMPARE(ClampByte(INT_MAX), 255);
    }

    void channelValues_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // Converted to Routine first, since a data row accepts only the exact type of its column
        // and a bare function pointer is another type.
        const Routine dark = ApplyDarkness, light = ApplyLightness, contrast = ApplyContrast;
        // Darkness fits v - v * amount / 255 with the quotient truncated: 100 at 254 loses 99 and
        // becomes 1.
        QTest::newRow("darkness 254: 255") << dark << 254 << 255 << 1;
        QTest::newRow("darkness 254: 100") << dark << 254 << 100 << 1;
        QTest::newRow("darkness 254: 0") << dark << 254 << 0 << 0;
        QTest::newRow("darkness 128: 255") << dark << 128 << 255 << 127;
        QTest::newRow("darkness 128: 100") << dark << 128 << 100 << 50;
        // Lightness fits v + (255 - v) * amount / 255: 100 at 128 gains 155 * 128 / 255 = 77 and
        // becomes 177.
        QTest::newRow("lightness 254: 0") << light << 254 << 0 << 254;
        QTest::newRow("lightness 254: 100") << light << 254 << 100 << 254;
        QTest::newRow("lightness 254: 255") << light << 254 << 255 << 255;
        QTest::newRow("lightness 128: 0") << light << 128 << 0 << 128;
        QTest::newRow("lightness 128: 100") << light << 128 << 100 << 177;
        // Contrast fits v + (v - 127) * amount / 255, so 127 is the fixed point. 64 becomes 64 -
        // 62 = 2, 129 becomes 130, and 200 reaches 272, which is clamped to 255. At 126 the
        // product -254 / 255 truncates to 0, so nothing moves.
        for (auto [in, out] : {std::pair{0, 0}, {1, 0}, {64, 2}, {126, 126}, {127, 127},
                               {128, 128}, {129, 130}, {200, 255}, {255, 255}})
            QTest::addRow("contrast 254: %d", in) << contrast << 254 << in << out;
        QTest::newRow("contrast 100: 64") << contrast << 100 << 64 << 40;
        QTest::newRow("contrast 100: 200") << contrast << 100 << 200 << 228;
        // Amounts beyond the dialog's range are clamped, and a negative
        // product truncates toward zero.
        QTest::newRow("darkness -255: 100") << dark << -255 << 100 << 200;
        // -200 / 255 truncates to 0, so 200 stays; rounding down would give -1 and turn it into
        // 201.
        QTest::newRow("darkness -1: 200") << dark << -1 << 200 << 200;
        QTest::newRow("lightness 1000: 10") << light << 1000 << 10 << 255;
        QTest::newRow("contrast 127: 127") << contrast << 127 << 127 << 127;
    }

    // Each routine treats the three channels alike: the value is checked in
    // each channel with the other two at values that would change.
    void channelValues()
    {
        QFETCH(Routine, routine);
        QFETCH(int, amount);
        QFETCH(int, in);
        QFETCH(int, out);
        QImage img = PixelRow({qRgb(in, 30, 220), qRgb(30, in, 220), qRgb(30, 220, in)});
        // The routine itself supplies what 30 and 220 become, so only the value under test needs a
        // number in the table.
        QImage others = PixelRow({qRgb(30, 220, 0)});
        routine(img, amount);
        routine(others, amount);
        const int t30 = qRed(others.pixel(0, 0)), t220 = qGreen(others.pixel(0, 0));
        QCOMPARE(img.pixel(0, 0), qRgb(out, t30, t220));
        QCOMPARE(img.pixel(1, 0), qRgb(t30, out, t220));
        QCOMPARE(img.pixel(2, 0), qRgb(t30, t220, out));
        QVERIFY(OpaqueX(img));
    }

    void saturation_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QRgb>("in");
        QTest::addColumn<QRgb>("out");
        // The grey is 255 / 3 = 85. Red becomes 85 + 170 * 128 / 255 = 170, and the other two 85 -
        // 42 = 43, since -42.67 truncates toward zero.
        QTest::newRow("red, 128") << 128 << qRgb(255, 0, 0) << qRgb(170, 43, 43);
        QTest::newRow("red, 1") << 1 << qRgb(255, 0, 0) << qRgb(85, 85, 85);
        QTest::newRow("red, 254") << 254 << qRgb(255, 0, 0) << qRgb(254, 1, 1);
        // 255 is the neutral amount: the distance from grey is multiplied and divided by the same
        // number.
        QTest::newRow("red, 255") << 255 << qRgb(255, 0, 0) << qRgb(255, 0, 0);
        // -300 div 255 truncates to -1, not -2.
        QTest::newRow("dark red, 100") << 100 << qRgb(10, 0, 0) << qRgb(5, 2, 2);
        // g is taken from the values as read: blue 90 + green 60 + red 30 gives 60.
        QTest::newRow("mixed, 128") << 128 << qRgb(30, 60, 90) << qRgb(45, 60, 75);
        // The grey is 100 and the shift 100 * 1000 / 255 = 392, so 200 ends at 255 and 0 stays at
        // 0, while 100 has no distance to stretch.
        QTest::newRow("above 255 pushes away, clamped")
            << 1000 << qRgb(200, 100, 0) << qRgb(255, 100, 0);
    }

    void saturation()
    {
        QFETCH(int, amount);
        QFETCH(QRgb, in);
        QFETCH(QRgb, out);
        QImage img = PixelRow({in});
        ApplySaturation(img, amount);
        QCOMPARE(img.pixel(0, 0), out);
        QVERIFY(OpaqueX(img));
    }

    // Over a picture of many colours the routine agrees with the formula
    // worked pixel by pixel (grey from the pixel, truncating division).
    void saturationOverPicture()
    {
        const QImage src = MakeTestPicture(61, 47, 3);
        // 300 stretches past the source colour and needs the clamp; -40 moves channels to the
        // other side of grey and tests truncation with the sign reversed.
        for (int amount : {1, 77, 128, 254, 300, -40}) {
            QImage img = src;
            ApplySaturation(img, amount);
            for (int y = 0; y < src.height(); ++y)
                for (int x = 0; x < src.width(); ++x) {
                    const QRgb p = src.pixel(x, y);
                    const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
                    // Multiply first, then divide: with (v - g) / 255 in front, the int quotient
                    // would be 0 for nearly all colours.
                    auto f = [&](int v) { return ClampByte(g + (v - g) * amount / 255); };
                    QCOMPARE(img.pixel(x, y), qRgb(f(qRed(p)), f(qGreen(p)), f(qBlue(p))));
                }
        }
    }

    void emptyPicturesPassUnchanged()
    {
        for (const Routine &r :
             {Routine(ApplyDarkness), Routine(ApplyLightness), Routine(ApplyContrast),
              Routine(ApplySaturation)}) {
            QImage img;
            r(img, 128);
            QVERIFY(img.isNull());
            // A width of zero gives an image without pixels although a height was asked for, so no
            // row may be touched.
            QImage zeroWide(0, 4, QImage::Format_RGB32);
            r(zeroWide, 128);
            QCOMPARE(zeroWide.width(), 0);
        }
    }

    // The shown picture may share its pixels with another image; the routines
    // must not write through into that one.
    void sharedPixelsAreNotWrittenThrough()
    {
        QImage img = SolidPicture(4, 4, qRgb(100, 100, 100));
        // Copying a QImage shares the pixel buffer until one side asks for write access.
        const QImage other = img;
        ApplyDarkness(img, 128);
        QCOMPARE(other.pixel(0, 0), qRgb(100, 100, 100));
        // 100 - 100 * 128 / 255 = 50 shows that the routine really wrote, so the check on the
        // other image means something.
        QCOMPARE(img.pixel(0, 0), qRgb(50, 50, 50));
    }
};

QTEST_GUILESS_MAIN(TestTone)
#include "test_tone.moc"
