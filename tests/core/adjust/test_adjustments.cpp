/*
 * Checks that applying an AdjustmentState to a picture gives the same pixels as calling the
 * separate adjustment routines in a fixed order. StepByStep() is the reference and AllOn() the
 * base state; the data rows switch steps off or change amounts, and both ways start from the same
 * noise picture. Further tests cover a state with nothing switched on, a null picture, two pairs
 * of steps whose order matters, and what a reset clears and keeps.
 */
#include "core/adjust/adjustments.h"
#include "core/adjust/colour.h"
#include "core/adjust/pixelops.h"
#include "core/adjust/tone.h"
#include "support/pixels.h"

#include <QTest>

// Lets a whole state travel inside a QVariant, which addColumn() and QFETCH need for the "state"
// column.
Q_DECLARE_METATYPE(AdjustmentState)

namespace {

// The seven steps one after the other, each a routine of its own.
QImage StepByStep(QImage img, const AdjustmentState &s)
{
    if (s.FDarknessOn)
        ApplyDarkness(img, s.FDarkness);
    if (s.FLightnessOn)
        ApplyLightness(img, s.FLightness);
    if (s.FContrastOn)
        ApplyContrast(img, s.FContrast);
    if (s.FSaturationOn)
        ApplySaturation(img, s.FSaturation);
    // Anti-alias reads neighbouring pixels, so it must see the four tone steps already done on
    // them, and the two colour blends must work on its result. Moving this call changes the bytes.
    if (s.FAntiAlias)
        ApplyAntiAlias(img);
    // The cast wraps an amount instead of clamping it: 300 becomes 300 - 256 = 44, not 255.
    if (s.FRGBOn)
        ApplyRedGreenBlue(img, quint8(s.FRed), quint8(s.FGreen), quint8(s.FBlue));
    if (s.FColorizeOn)
        ApplyColorize(img, s.FColorizeColor);
    return img;
}

// Base state for the tests: the data rows copy it and switch single steps off, and the reset tests
// start from it so that there is something to clear.
AdjustmentState AllOn()
{
    AdjustmentState s;
    s.FDarkness = 40;
    s.FDarknessOn = true;
    s.FLightness = 90;
    s.FLightnessOn = true;
    s.FContrast = 150;
    s.FContrastOn = true;
    s.FSaturation = 200;
    s.FSaturationOn = true;
    s.FAntiAlias = true;
    s.FRed = 300;   // only the low 8 bits count: 44
    s.FGreen = 10;
    // Zero is still a working amount here: with the step on, the blend raises a blue below 255 by
    // one.
    s.FBlue = 0;
    s.FRGBOn = true;
    s.FColorizeColor = 0x203040;
    s.FColorizeOn = true;
    return s;
}

} // namespace

class TestAdjustments : public QObject {
    Q_OBJECT
private slots:
    void allOffLeavesPictureAlone()
    {
        QImage img = NoisePicture(20, 10);
        // This copy shares its pixels with img. A write through img would detach it and move its
        // buffer, which the pointer comparison below would notice.
        const QImage shared = img;
        AdjustmentState s = AllOn();
        s.ResetAdjustments();
        s.ApplyAdjustments(img);
        QCOMPARE(img, shared);
        QCOMPARE(img.constBits(), shared.constBits());   // not even copied
    }

    void emptyPicturePasses()
    {
        QImage img;
        AllOn().ApplyAdjustments(img);
        QVERIFY(img.isNull());
    }

    // The pipeline gives the bytes of its steps run one after the other, in
    // its fixed order, whichever steps are on.
    void sameAsStepByStep_data()
    {
        QTest::addColumn<AdjustmentState>("state");
        QTest::addColumn<QSize>("size");
        const QSize size(23, 17);
        const AdjustmentState all = AllOn();
        QTest::newRow("all seven") << all << size;
        // The sweep that interleaves anti-alias with the other steps meets its
        // edge cases on the smallest pictures.
        QTest::newRow("all seven, 3 x 3") << all << QSize(3, 3);
        // Two columns or one row leave no pixel with four neighbours, so anti-alias has nothing to
        // replace while the other six steps must still run.
        QTest::newRow("all seven, 2 wide") << all << QSize(2, 9);
        QTest::newRow("all seven, 1 high") << all << QSize(9, 1);
        QTest::newRow("all seven, 4 x 3") << all << QSize(4, 3);
        AdjustmentState s = all;
        s.FAntiAlias = false;
        QTest::newRow("all but anti-alias") << s << size;
        s = all;
        s.FSaturationOn = false;
        QTest::newRow("all but saturation") << s << size;
        s = AdjustmentState();
        s.FAntiAlias = true;
        QTest::newRow("anti-alias alone") << s << size;
        s.FColorizeOn = true;
        s.FColorizeColor = 0x00FF00;
        QTest::newRow("anti-alias and colorize") << s << size;
        s = AdjustmentState();
        // Above 255 saturation pushes channels away from grey, so clamping comes into play.
        s.FSaturation = 300;
        s.FSaturationOn = true;
        s.FContrast = 254;
        s.FContrastOn = true;
        QTest::newRow("contrast and saturation") << s << size;
        s = all;
        // Colorize leaves the picture alone for this colour, so the other steps must supply the
        // difference from the source that the test demands.
        s.FColorizeColor = kDefaultColorValue;
        QTest::newRow("colorize with Automatic") << s << size;
        s = AdjustmentState();
        s.FRGBOn = true;
        s.FRed = 255;
        QTest::newRow("red/green/blue alone") << s << size;
    }

    void sameAsStepByStep()
    {
        QFETCH(AdjustmentState, state);
        QFETCH(QSize, size);
        const QImage src = NoisePicture(size.width(), size.height(), 7);
        QImage img = src;
        state.ApplyAdjustments(img);
        QCOMPARE(img, StepByStep(src, state));
        // Without this, two routes that both did nothing would pass as equal.
        QVERIFY(img != src);
        QVERIFY(OpaqueX(img));
    }

    // The steps do not commute: lightness comes before contrast, darkness
    // before contrast, whatever the menu order.
    void order()
    {
        const QImage src = NoisePicture(16, 16, 3);
        AdjustmentState s;
        s.FLightness = 120;
        s.FLightnessOn = true;
        s.FContrast = 200;
        s.FContrastOn = true;
        QImage piped = src;
        s.ApplyAdjustments(piped);

        QImage lightFirst = src, contrastFirst = src;
        ApplyLightness(lightFirst, 120);
        ApplyContrast(lightFirst, 200);
        ApplyContrast(contrastFirst, 200);
        ApplyLightness(contrastFirst, 120);
        // Proves that the order shows on this picture; otherwise the comparison after it would say
        // nothing.
        QVERIFY(lightFirst != contrastFirst);
        QCOMPARE(piped, lightFirst);

        // A fresh state drops the lightness step, which would otherwise run between darkness and
        // contrast.
        s = AdjustmentState();
        s.FDarkness = 100;
        s.FDarknessOn = true;
        s.FContrast = 200;
        s.FContrastOn = true;
        piped = src;
        s.ApplyAdjustments(piped);
        QImage darkFirst = src;
        ApplyDarkness(darkFirst, 100);
        ApplyContrast(darkFirst, 200);
        QCOMPARE(piped, darkFirst);
    }

    void reset()
    {
        // Starting from a state with each step on makes every cleared flag below a real change.
        AdjustmentState s = AllOn();
        s.ResetAdjustments();
        QCOMPARE(s.FDarkness, 0);
        QCOMPARE(s.FLightness, 0);
        QCOMPARE(s.FContrast, 0);
        QCOMPARE(s.FSaturation, 0);
        QVERIFY(!s.FDarknessOn && !s.FLightnessOn && !s.FContrastOn && !s.FSaturationOn);
        QVERIFY(!s.FAntiAlias && !s.FRGBOn && !s.FColorizeOn);
        // Where the dialogs start next time.
        QCOMPARE(s.FRed, 300);
        QCOMPARE(s.FGreen, 10);
        QCOMPARE(s.FBlue, 0);
        QCOMPARE(s.FColorizeColor, 0x203040u);
    }
};

QTEST_GUILESS_MAIN(TestAdjustments)
#include "test_adjustments.moc"
