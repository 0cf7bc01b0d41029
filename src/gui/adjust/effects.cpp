/*
 * Builds the effects menu and carries out its commands on the page picture. A menu action goes
 * through run, which reports errors, to its click handler. The handlers with a dialog, and the
 * anti-alias toggle, change the AdjustmentState shared with the owner and then have the page shown
 * again or the new adjustment laid over it. Invert, grayscale and the flips leave that state alone
 * and work once on the picture through editShown. The state must be set before adjustShown is
 * called, since that may make the page anew from it.
 */
#include "gui/adjust/effects.h"

#include "core/adjust/adjustments.h"
#include "core/adjust/colour.h"
#include "core/adjust/pixelops.h"
#include "core/adjust/tone.h"
#include "core/base/vumo_error.h"
#include "gui/adjust/colorpanel.h"
#include "gui/adjust/tfrmcolor.h"
#include "gui/adjust/tfrmeffect.h"
#include "gui/adjust/tfrmrgb.h"
#include "gui/base/bookreports.h"
#include "gui/base/menubelow.h"
#include "gui/base/prompter.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSlider>

Effects::Effects(const Parts &parts) : m_parts(parts)
{
    buildMenu();
}

void Effects::buildMenu()
{
    // The window owns the menu as its parent; the Effects object does not delete it.
    popImage = new QMenu(m_parts.window);
    popImage->setObjectName("popImage");
    auto item = [this](QMenu *menu, const char *name, const QString &caption,
                       void (Effects::*handler)()) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        // Effects is no QObject, so the menu serves as the connection's context. The lambda holds
        // this, so the Effects object must stay in place for as long as the menu can be used.
        QObject::connect(a, &QAction::triggered, menu, [this, handler] { run(handler); });
        return a;
    };
    Darkness1 = item(popImage, "Darkness1", QCoreApplication::translate("Effects", "Darkness"),
                     &Effects::Darkness1Click);
    Lightness1 = item(popImage, "Lightness1", QCoreApplication::translate("Effects", "&Contrast"),
                      &Effects::Lightness1Click);
    Lightness2 = item(popImage, "Lightness2", QCoreApplication::translate("Effects", "Lightness"),
                      &Effects::Lightness2Click);
    //: Colour saturation
    Satuation1 = item(popImage, "Satuation1", QCoreApplication::translate("Effects", "&Satuation"),
                      &Effects::Satuation1Click);
    popImage->addSeparator()->setObjectName("N4");
    SetRedGreenBlue1 =
        item(popImage, "SetRedGreenBlue1", QCoreApplication::translate("Effects", "Red/Green/Blue"),
             &Effects::SetRedGreenBlue1Click);
    Colorize1 = item(popImage, "Colorize1", QCoreApplication::translate("Effects", "Colorize"),
                     &Effects::Colorize1Click);
    popImage->addSeparator()->setObjectName("N8");
    Flip1 = popImage->addMenu(QCoreApplication::translate("Effects", "&Flip"));
    Flip1->setObjectName("Flip1");
    // A submenu and the action that opens it are separate objects, so both get the name.
    Flip1->menuAction()->setObjectName("Flip1");
    FlipDown1 = item(Flip1, "FlipDown1", QCoreApplication::translate("Effects", "Flip Down"),
                     &Effects::FlipDown1Click);
    FlipRight1 = item(Flip1, "FlipRight1", QCoreApplication::translate("Effects", "Flip Right"),
                      &Effects::FlipRight1Click);
    popImage->addSeparator()->setObjectName("N2");
    AntiAlias1 = item(popImage, "AntiAlias1", QCoreApplication::translate("Effects", "&Anti Alias"),
                      &Effects::AntiAlias1Click);
    Invert1 = item(popImage, "Invert1", QCoreApplication::translate("Effects", "&Invert"),
                   &Effects::Invert1Click);
    Greyscale1 = item(popImage, "Greyscale1", QCoreApplication::translate("Effects", "Grayscale"),
                      &Effects::Greyscale1Click);
}

void Effects::run(void (Effects::*handler)())
{
    // An error that escapes a handler (the page list's own, when showing the
    // page again) goes to the error report; what the handler set so far stays.
    try {
        (this->*handler)();
    } catch (const VumoError &e) {
        m_parts.prompter->showError(m_parts.window, TranslatedReport(e.text()));
    } catch (const std::exception &e) {
        m_parts.prompter->showError(m_parts.window, QString::fromLocal8Bit(e.what()));
    }
}

void Effects::ToolButton7Click()
{
    ShowMenuBelow(m_parts.effectsButton, popImage);
}

// The references point into the shared state, so what is set here is what the page display sees.
// With 40 in force and 60 chosen, the amount goes to 0, the page is shown without the effect, then
// the amount becomes 60 and the routine runs with 60. Choosing 0 ends after the page is shown.
void Effects::toneDialog(int &amount, bool &on, void (*routine)(QImage &, int))
{
    TfrmEffect dialog(m_parts.window);
    dialog.tbEffect->setValue(amount);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page comes back without this adjustment, which then lands on top
    // of the others with its new amount.
    amount = 0;
    on = false;
    // If this throws, the adjustment stays off and the slider's value is not taken over.
    m_parts.showPage();
    amount = dialog.tbEffect->value();
    on = amount != 0;
    if (on)
        m_parts.adjustShown([&](QImage &p) { routine(p, amount); });
}

void Effects::Darkness1Click()
{
    toneDialog(m_parts.adjust->FDarkness, m_parts.adjust->FDarknessOn, ApplyDarkness);
}

void Effects::Lightness2Click()
{
    toneDialog(m_parts.adjust->FLightness, m_parts.adjust->FLightnessOn, ApplyLightness);
}

void Effects::Satuation1Click()
{
    toneDialog(m_parts.adjust->FSaturation, m_parts.adjust->FSaturationOn, ApplySaturation);
}

// Despite its name this sets the contrast; Lightness2Click sets the lightness.
void Effects::Lightness1Click()
{
    AdjustmentState &a = *m_parts.adjust;
    TfrmEffect dialog(m_parts.window);
    // The slider takes the old amount before it is cleared below. After Cancel that amount is
    // gone, and the next dialog starts at 0.
    dialog.tbEffect->setValue(a.FContrast);
    // Contrast is off while its dialog is open, and stays off on Cancel.
    a.FContrast = 0;
    a.FContrastOn = false;
    m_parts.showPage();
    if (dialog.exec() != QDialog::Accepted)
        return;
    a.FContrast = dialog.tbEffect->value();
    a.FContrastOn = a.FContrast != 0;
    if (a.FContrastOn)
        m_parts.adjustShown([&a](QImage &p) { ApplyContrast(p, a.FContrast); });
}

// The three channels form one adjustment with one flag. As with contrast, it is cleared before the
// dialog runs, so Cancel leaves all three at 0.
void Effects::SetRedGreenBlue1Click()
{
    AdjustmentState &a = *m_parts.adjust;
    TfrmRGB dialog(m_parts.window);
    dialog.tbR->setValue(a.FRed);
    dialog.TBG->setValue(a.FGreen);
    dialog.tbB->setValue(a.FBlue);
    a.FRed = a.FGreen = a.FBlue = 0;
    a.FRGBOn = false;
    m_parts.showPage();
    if (dialog.exec() != QDialog::Accepted)
        return;
    a.FRed = dialog.tbR->value();
    a.FGreen = dialog.TBG->value();
    a.FBlue = dialog.tbB->value();
    // One channel is enough: 0, 10, 0 turns it on, while 0, 0, 0 leaves the page as shown above.
    a.FRGBOn = a.FRed != 0 || a.FGreen != 0 || a.FBlue != 0;
    if (a.FRGBOn)
        m_parts.adjustShown([&a](QImage &p) {
            // The sliders stop at 255, so the casts lose nothing.
            ApplyRedGreenBlue(p, quint8(a.FRed), quint8(a.FGreen), quint8(a.FBlue));
        });
}

void Effects::Colorize1Click()
{
    AdjustmentState &a = *m_parts.adjust;
    TfrmColor dialog(m_parts.window);
    dialog.pnlcolor->setSelectedColor(a.FColorizeColor);
    // Just the flag is cleared, not the colour: Cancel turns colorize off, but the next dialog
    // opens with the last colour chosen.
    a.FColorizeOn = false;
    m_parts.showPage();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // OK turns colorize on whatever the choice, "Automatic" included, because no colour value
    // stands for "off" here.
    a.FColorizeOn = true;
    a.FColorizeColor = dialog.pnlcolor->selectedColor();
    m_parts.adjustShown([&a](QImage &p) { ApplyColorize(p, a.FColorizeColor); });
}

void Effects::AntiAlias1Click()
{
    AdjustmentState &a = *m_parts.adjust;
    a.FAntiAlias = !a.FAntiAlias;
    // Smoothing cannot be taken back out of the pixels, so turning it off shows the page again,
    // while turning it on works over the picture already there.
    if (!a.FAntiAlias)
        m_parts.showPage();
    else
        m_parts.adjustShown(ApplyAntiAlias);
}

void Effects::Invert1Click()
{
    // A one-shot operation sets no flag in the AdjustmentState, and the same holds for the
    // handlers below.
    m_parts.editShown(ApplyInvert);
}

void Effects::Greyscale1Click()
{
    m_parts.editShown(ApplyGreyscale);
}

void Effects::FlipDown1Click()
{
    m_parts.editShown(ApplyFlipDown);
}

void Effects::FlipRight1Click()
{
    m_parts.editShown(ApplyFlipRight);
}
