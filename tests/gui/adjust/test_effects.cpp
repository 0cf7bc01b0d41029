/*
 * Drives the image effects from their handlers, through the dialogs some of them open, to the
 * picture on screen, which is compared with the same core routine applied to a known page. Each
 * test starts its own reader on a folder of two pictures, so no adjustment carries over. A
 * dialog's answer is queued before the call that opens the dialog, because that call returns only
 * after the dialog has closed. Turning the page and coming back makes the reader build its display
 * afresh, which tells lasting adjustments, kept in AdjustmentState, from one-shot changes to the
 * displayed picture.
 */
#include "core/adjust/colour.h"
#include "core/adjust/pixelops.h"
#include "core/adjust/tone.h"
#include "core/book/booksession.h"
#include "gui/adjust/colorpanel.h"
#include "gui/adjust/effects.h"
#include "gui/adjust/tfrmcolor.h"
#include "gui/adjust/tfrmeffect.h"
#include "gui/adjust/tfrmrgb.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pageview.h"
#include "support/fixtures.h"
#include "support/modalanswer.h"
#include "support/pixels.h"
#include "support/readerfixture.h"

#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using Handler = void (Effects::*)();
using Routine = void (*)(QImage &, int);
using Field = int AdjustmentState::*;
using Flag = bool AdjustmentState::*;
using Operation = void (*)(QImage &);
// Makes the pointer types known to QMetaType, so that the _data tables can hand handlers, routines
// and members of the state to the tests as columns.
Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Routine)
Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Flag)

// The effects menu on the real main window, its dialogs answered from the test.
class TestEffects : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString book;
    // The two pages have to differ, or a page turn could not be seen. Noise also has no symmetry:
    // on a plain page a flipped picture would equal the unflipped one and the flip rows would
    // prove nothing.
    const QImage page1 = NoisePicture(40, 30, 1);
    const QImage page2 = NoisePicture(40, 30, 2);

    // Reads the picture the view holds instead of grabbing the widget, so most tests need no
    // visible window and compare at the page's own 40 by 30 pixels.
    static QImage shown(TfrmReader &r) { return r.imgPage->picture(); }
    template <typename F>
    static QImage with(QImage img, F routine)
    {
        // Works on the by-value parameter: QImage detaches on the first write, so page1 and page2
        // stay usable as sources for later comparisons.
        routine(img);
        return img;
    }

    // Answers the effect dialog: notes the slider it opened with, sets it to
    // `value` and presses OK or Cancel.
    static void answerEffect(int value, bool ok, int *openedWith = nullptr)
    {
        // Captures by value because the lambda runs after answerEffect has returned. The int
        // behind openedWith must therefore still exist when the dialog opens.
        AnswerModal<TfrmEffect>([=](TfrmEffect *d) {
            if (openedWith)
                *openedWith = d->tbEffect->value();
            // QSlider clamps to its range without complaint, so a value outside the dialog's range
            // would surface only later, as a wrong amount in the state. The read above has to come
            // first, or it would return this new value.
            d->tbEffect->setValue(value);
            (ok ? d->btnOK : d->btnCancel)->click();
        });
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        book = pics.path() + "/book";
        // PNG keeps every pixel, so the loaded page can equal page1 exactly; a lossy format would
        // break all the picture comparisons.
        QVERIFY(WritePng(book + "/p1.png", page1));
        QVERIFY(WritePng(book + "/p2.png", page2));
    }

    void menu()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        QMenu *m = r.effects().popImage;
        QStringList captions;
        for (QAction *a : m->actions()) {
            captions << (a->isSeparator() ? "-" : a->text());
            QVERIFY(!a->isCheckable());
        }
        // Captions are compared literally, with spelling, order and the ampersands that mark the
        // access keys. Separators appear as "-".
        QCOMPARE(captions, QStringList({"Darkness", "&Contrast", "Lightness", "&Satuation", "-",
                                        "Red/Green/Blue", "Colorize", "-", "&Flip", "-",
                                        "&Anti Alias", "&Invert", "Grayscale"}));
        QStringList flips;
        for (QAction *a : r.effects().Flip1->actions())
            flips << a->text();
        QCOMPARE(flips, QStringList({"Flip Down", "Flip Right"}));

        QVERIFY(r.ToolButton7->isEnabled());
        r.show();
        r.ToolButton7->click();
        QTRY_VERIFY(m->isVisible());
        // The menu should open at the point 32 pixels below the button's top left corner. The
        // point is mapped through the window to screen coordinates, so the window must already be
        // at its final place.
        const QPoint corner = r.mapToGlobal(r.ToolButton7->mapTo(&r, QPoint(0, 32)));
        QCOMPARE(m->pos(), corner);
        m->close();
    }

    void toneDialogs_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<Field>("amount");
        QTest::addColumn<Flag>("on");
        QTest::addColumn<Routine>("routine");
        // The explicit Handler and Routine conversions give each value exactly its column's type;
        // a bare function name would not be stored as a function pointer.
        QTest::newRow("darkness") << Handler(&Effects::Darkness1Click)
                                  << &AdjustmentState::FDarkness << &AdjustmentState::FDarknessOn
                                  << Routine(ApplyDarkness);
        // Lightness2Click is the lightness handler. Lightness1Click belongs to contrast, as
        // contrastDialog shows.
        QTest::newRow("lightness") << Handler(&Effects::Lightness2Click)
                                   << &AdjustmentState::FLightness
                                   << &AdjustmentState::FLightnessOn << Routine(ApplyLightness);
        QTest::newRow("saturation") << Handler(&Effects::Satuation1Click)
                                    << &AdjustmentState::FSaturation
                                    << &AdjustmentState::FSaturationOn << Routine(ApplySaturation);
    }

    // Darkness, lightness and saturation change nothing until OK; OK at 0
    // switches the adjustment off.
    void toneDialogs()
    {
        QFETCH(Handler, handler);
        QFETCH(Field, amount);
        QFETCH(Flag, on);
        QFETCH(Routine, routine);
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();

        // Starts at a value the slider is not expected to have, so an answer that never ran fails
        // the comparison below.
        int opened = -1;
        answerEffect(128, true, &opened);
        (e.*handler)();
        QCOMPARE(opened, 0);
        QCOMPARE(r.adjust.*amount, 128);
        QVERIFY(r.adjust.*on);
        QCOMPARE(shown(r), with(page1, [&](QImage &p) { routine(p, 128); }));

        // Cancel keeps amount, flag and page, even a one-shot on the page.
        e.Invert1Click();
        // Holds the adjustment at 128 plus the inversion. If Cancel displayed the page afresh, the
        // inversion would be lost and the comparison after it would fail.
        const QImage before = shown(r);
        answerEffect(30, false, &opened);
        (e.*handler)();
        QCOMPARE(opened, 128);
        QCOMPARE(r.adjust.*amount, 128);
        QVERIFY(r.adjust.*on);
        QCOMPARE(shown(r), before);

        // Every page shows it from now on.
        r.navigation().ToolButton21Click();
        QCOMPARE(shown(r), with(page2, [&](QImage &p) { routine(p, 128); }));

        answerEffect(0, true);
        (e.*handler)();
        QCOMPARE(r.adjust.*amount, 0);
        QVERIFY(!(r.adjust.*on));
        // The plain page can come back only by displaying it again from its source, since the
        // routine's effect at 128 cannot be undone on the pixels.
        QCOMPARE(shown(r), page2);
    }

    // Contrast is cleared before its dialog opens, so Cancel leaves it off.
    void contrastDialog()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        answerEffect(100, true);
        e.Lightness1Click();
        QVERIFY(r.adjust.FContrastOn);
        QCOMPARE(r.adjust.FContrast, 100);
        QCOMPARE(shown(r), with(page1, [](QImage &p) { ApplyContrast(p, 100); }));

        // Gives the page something that a new display drops. Without the flip, the picture seen
        // while the dialog is open could not show that one-shots go too.
        e.FlipDown1Click();
        int opened = -1, amountWhileOpen = -1;
        bool onWhileOpen = true;
        QImage pageWhileOpen;
        // Capturing by reference is fine here: the handler runs the dialog to its end before these
        // locals go out of scope.
        AnswerModal<TfrmEffect>([&](TfrmEffect *d) {
            opened = d->tbEffect->value();
            amountWhileOpen = r.adjust.FContrast;
            onWhileOpen = r.adjust.FContrastOn;
            pageWhileOpen = shown(r);
            d->btnCancel->click();
        });
        e.Lightness1Click();
        // The slider stands at 100 although the state already says 0, so the old amount has to be
        // read before it is cleared.
        QCOMPARE(opened, 100);
        QCOMPARE(amountWhileOpen, 0);
        QVERIFY(!onWhileOpen);
        QCOMPARE(pageWhileOpen, page1);   // shown again: no contrast, no flip
        QCOMPARE(r.adjust.FContrast, 0);
        QVERIFY(!r.adjust.FContrastOn);
        QCOMPARE(shown(r), page1);

        answerEffect(0, true);
        e.Lightness1Click();
        QVERIFY(!r.adjust.FContrastOn);
        QCOMPARE(shown(r), page1);
    }

    // A confirmed adjustment lands on top of the page on screen; the next
    // display puts it in its place: lightness before contrast.
    void handlerLandsLastThenPipelineOrder()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        answerEffect(200, true);
        e.Lightness1Click();
        answerEffect(120, true);
        e.Lightness2Click();
        const QImage contrastThenLight = with(page1, [](QImage &p) {
            ApplyContrast(p, 200);
            ApplyLightness(p, 120);
        });
        const QImage lightThenContrast = with(page1, [](QImage &p) {
            ApplyLightness(p, 120);
            ApplyContrast(p, 200);
        });
        // Guards the test itself: if both orders gave the same picture, the two comparisons below
        // would pass whatever the order was.
        QVERIFY(contrastThenLight != lightThenContrast);
        QCOMPARE(shown(r), contrastThenLight);
        // Next page and back runs all stored adjustments on the source again, now in their fixed
        // order instead of the order of the clicks.
        r.navigation().ToolButton21Click();
        r.navigation().ToolButton20Click();
        QCOMPARE(shown(r), lightThenContrast);
    }

    void redGreenBlueDialog()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        AnswerModal<TfrmRGB>([](TfrmRGB *d) {
            QCOMPARE(d->tbR->value(), 0);
            d->tbR->setValue(255);
            d->tbB->setValue(128);
            d->btnOK->click();
        });
        e.SetRedGreenBlue1Click();
        QVERIFY(r.adjust.FRGBOn);
        QCOMPARE(r.adjust.FRed, 255);
        QCOMPARE(r.adjust.FGreen, 0);
        QCOMPARE(r.adjust.FBlue, 128);
        const QImage tinted = with(page1, [](QImage &p) { ApplyRedGreenBlue(p, 255, 0, 128); });
        QCOMPARE(shown(r), tinted);
        // Next page and back: tinted once, not twice.
        r.navigation().ToolButton21Click();
        r.navigation().ToolButton20Click();
        QCOMPARE(shown(r), tinted);

        // The dialog opens at the amounts; meanwhile they are 0 and the page plain.
        QList<int> opened;
        bool onWhileOpen = true;
        QImage pageWhileOpen;
        AnswerModal<TfrmRGB>([&](TfrmRGB *d) {
            opened = {d->tbR->value(), d->TBG->value(), d->tbB->value()};
            onWhileOpen = r.adjust.FRGBOn || r.adjust.FRed || r.adjust.FBlue;
            pageWhileOpen = shown(r);
            d->Button2->click();
        });
        e.SetRedGreenBlue1Click();
        QCOMPARE(opened, QList<int>({255, 0, 128}));
        QVERIFY(!onWhileOpen);
        QCOMPARE(pageWhileOpen, page1);
        // Cancel: off, and the amounts stay 0 for the next time.
        QVERIFY(!r.adjust.FRGBOn);
        QCOMPARE(r.adjust.FRed, 0);
        QCOMPARE(r.adjust.FBlue, 0);
        QCOMPARE(shown(r), page1);

        // All three at 0 leaves it off.
        AnswerModal<TfrmRGB>([](TfrmRGB *d) { d->btnOK->click(); });
        // The cancelled dialog left the amounts at 0, so pressing OK without touching a slider
        // confirms 0, 0, 0.
        e.SetRedGreenBlue1Click();
        QVERIFY(!r.adjust.FRGBOn);
        QCOMPARE(shown(r), page1);
    }

    void colorizeDialog()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        // Shifts bind tighter than |, so this is 0x336699, with 153 in the lowest byte. Three
        // different bytes make a swap of two channels visible.
        const quint32 colour = 153 | 102 << 8 | 51 << 16;
        quint32 opened = 1;
        AnswerModal<TfrmColor>([&](TfrmColor *d) {
            opened = d->pnlcolor->selectedColor();
            d->pnlcolor->setSelectedColor(colour);
            d->Button1->click();
        });
        e.Colorize1Click();
        QCOMPARE(opened, 0u);   // black at first
        QVERIFY(r.adjust.FColorizeOn);
        QCOMPARE(r.adjust.FColorizeColor, colour);
        QCOMPARE(shown(r), with(page1, [&](QImage &p) { ApplyColorize(p, colour); }));

        // Cancel: off, the colour kept for next time.
        AnswerModal<TfrmColor>([&](TfrmColor *d) {
            opened = d->pnlcolor->selectedColor();
            d->pnlcolor->setSelectedColor(0xFFFFFF);
            d->Button2->click();
        });
        e.Colorize1Click();
        QCOMPARE(opened, colour);
        QVERIFY(!r.adjust.FColorizeOn);
        // Unlike the red/green/blue amounts, which Cancel leaves at 0, the colour survives;
        // neither the white chosen in the cancelled dialog nor black replaces it.
        QCOMPARE(r.adjust.FColorizeColor, colour);
        QCOMPARE(shown(r), page1);

        // "Automatic" leaves the page as it is, and is where the panel opens next.
        AnswerModal<TfrmColor>([](TfrmColor *d) {
            d->pnlcolor->automaticButton()->click();
            d->Button1->click();
        });
        e.Colorize1Click();
        // The flag is on even though nothing changes on the page: the default colour value counts
        // as a confirmed choice that leaves the pixels alone.
        QVERIFY(r.adjust.FColorizeOn);
        QCOMPARE(r.adjust.FColorizeColor, kDefaultColorValue);
        QCOMPARE(shown(r), page1);
        r.navigation().ToolButton21Click();
        QCOMPARE(shown(r), page2);
    }

    void oneShots_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<Operation>("operation");
        QTest::newRow("invert") << Handler(&Effects::Invert1Click) << Operation(ApplyInvert);
        QTest::newRow("greyscale") << Handler(&Effects::Greyscale1Click)
                                   << Operation(ApplyGreyscale);
        QTest::newRow("flip down") << Handler(&Effects::FlipDown1Click)
                                   << Operation(ApplyFlipDown);
        QTest::newRow("flip right") << Handler(&Effects::FlipRight1Click)
                                    << Operation(ApplyFlipRight);
    }

    // One-shot operations act on the page on screen and are gone at its next
    // display; anti-alias switched on keeps them and smooths them.
    void oneShots()
    {
        QFETCH(Handler, handler);
        QFETCH(Operation, operation);
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        (e.*handler)();
        QCOMPARE(shown(r), with(page1, operation));
        QVERIFY(OpaqueX(shown(r)));
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        r.resize(r.width() + 40, r.height() + 30);   // resizing does not show the page again
        // Lets the resize be handled before the comparison; otherwise the test could pass merely
        // because nothing had reacted to the new size yet.
        QCoreApplication::processEvents();
        QCOMPARE(shown(r), with(page1, operation));

        r.navigation().ToolButton21Click();
        r.navigation().ToolButton20Click();
        QCOMPARE(shown(r), page1);

        (e.*handler)();
        answerEffect(50, true);
        e.Darkness1Click();
        // Expects darkness alone. Confirming the dialog displays the page again first, which drops
        // the one-shot made just before.
        const QImage dark = with(page1, [](QImage &p) { ApplyDarkness(p, 50); });
        QCOMPARE(shown(r), dark);

        (e.*handler)();
        // Switching anti-alias on works on the picture as displayed, so the expected order is
        // darkness, the one-shot, then smoothing. Displaying the page again here would lose the
        // one-shot.
        e.AntiAlias1Click();
        QVERIFY(r.adjust.FAntiAlias);
        QCOMPARE(shown(r), with(dark, [operation](QImage &p) {
                     operation(p);
                     ApplyAntiAlias(p);
                 }));
    }

    void antiAliasToggle()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        const QImage smooth = with(page1, ApplyAntiAlias);
        e.AntiAlias1Click();
        QCOMPARE(shown(r), smooth);
        e.AntiAlias1Click();
        QVERIFY(!r.adjust.FAntiAlias);
        // Smoothing cannot be reversed on the pixels, so switching it off has to go back to the
        // source page.
        QCOMPARE(shown(r), page1);
        e.AntiAlias1Click();
        QCOMPARE(shown(r), smooth);
        r.navigation().ToolButton21Click();
        QCOMPARE(shown(r), with(page2, ApplyAntiAlias));
    }

    // A page index out of the list (a bookmark can leave one) makes showing
    // the page again fail: the error is reported, the adjustment stays off.
    void errorWhileShowingAgainIsReported()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        answerEffect(40, true);
        e.Darkness1->trigger();
        QVERIFY(r.adjust.FDarknessOn);
        // The book has two pages, so 0 and 1 are the valid indexes.
        r.book.FPageIndex = 7;
        answerEffect(90, true);
        e.Darkness1->trigger();
        QCOMPARE(f.prompter.errors, QStringList({"List index out of bounds (7)"}));
        // Neither the earlier 40 nor the new 90 is left: the old adjustment is cleared before the
        // page is shown again, and the failure comes before the new amount is stored.
        QVERIFY(!r.adjust.FDarknessOn);
        QCOMPARE(r.adjust.FDarkness, 0);
    }

    // Opening a book switches every adjustment off; the dialogs still start
    // from the last red/green/blue amounts and colour.
    void resetOnOpen()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        Effects &e = r.effects();
        answerEffect(90, true);
        e.Darkness1Click();
        answerEffect(90, true);
        e.Lightness1Click();
        e.AntiAlias1Click();
        AnswerModal<TfrmRGB>([](TfrmRGB *d) {
            d->TBG->setValue(77);
            d->btnOK->click();
        });
        e.SetRedGreenBlue1Click();
        AnswerModal<TfrmColor>([](TfrmColor *d) {
            d->pnlcolor->setSelectedColor(0x00FF00);
            d->Button1->click();
        });
        e.Colorize1Click();
        // Without this check, the comparison after reopening would also pass if no adjustment had
        // ever reached the page.
        QVERIFY(shown(r) != page1);

        // Opens the same folder again, so the reset cannot depend on the book being a different
        // one.
        r.opener().OpenFolder(book);
        QCOMPARE(shown(r), page1);
        const AdjustmentState &a = r.adjust;
        QVERIFY(!a.FDarknessOn && !a.FContrastOn && !a.FAntiAlias && !a.FRGBOn && !a.FColorizeOn);
        QCOMPARE(a.FDarkness, 0);

        int darkOpened = -1;
        answerEffect(0, false, &darkOpened);
        e.Darkness1Click();
        QCOMPARE(darkOpened, 0);
        int greenOpened = -1;
        AnswerModal<TfrmRGB>([&](TfrmRGB *d) {
            greenOpened = d->TBG->value();
            d->Button2->click();
        });
        e.SetRedGreenBlue1Click();
        // The amount outlives the reset although the flag is off, because the last red/green/blue
        // dialog was confirmed. Darkness, by contrast, starts from 0 again.
        QCOMPARE(greenOpened, 77);
        quint32 colourOpened = 0;
        AnswerModal<TfrmColor>([&](TfrmColor *d) {
            colourOpened = d->pnlcolor->selectedColor();
            d->Button2->click();
        });
        e.Colorize1Click();
        QCOMPARE(colourOpened, 0x00FF00u);
    }
};

QTEST_MAIN(TestEffects)
#include "test_effects.moc"
