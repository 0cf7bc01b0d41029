#pragma once

#include <QImage>

#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class Prompter;
struct AdjustmentState;

// The effects button's menu and its handlers: the tone and colour dialogs
// that set the reader's adjustments, the anti-alias toggle and the one-shot
// operations on the picture on screen. The picture and the page's display
// come in as callbacks, so the effects know no viewer.
class Effects {
public:
    struct Parts {
        QWidget *window;              // the dialogs' and the error report's parent
        Prompter *prompter;
        QToolButton *effectsButton;   // drops the menu
        AdjustmentState *adjust;
        // Runs a one-shot operation over the picture on screen and shows it.
        std::function<void(const std::function<void(QImage &)> &)> editShown;
        // An adjustment just put in force: run over the picture on screen
        // on top of the others, or the page made anew with it.
        std::function<void(const std::function<void(QImage &)> &)> adjustShown;
        std::function<void()> showPage; // shows the page again with new adjustments
    };
    explicit Effects(const Parts &parts);

    QMenu *popImage = nullptr;
    QAction *Darkness1 = nullptr;
    QAction *Lightness1 = nullptr;   // contrast
    QAction *Lightness2 = nullptr;   // lightness
    QAction *Satuation1 = nullptr;
    QAction *SetRedGreenBlue1 = nullptr;
    QAction *Colorize1 = nullptr;
    QMenu *Flip1 = nullptr;
    QAction *FlipDown1 = nullptr;
    QAction *FlipRight1 = nullptr;
    QAction *AntiAlias1 = nullptr;
    QAction *Invert1 = nullptr;
    QAction *Greyscale1 = nullptr;

    void ToolButton7Click();
    void Darkness1Click();
    void Lightness1Click();
    void Lightness2Click();
    void Satuation1Click();
    void SetRedGreenBlue1Click();
    void Colorize1Click();
    void AntiAlias1Click();
    void Invert1Click();
    void Greyscale1Click();
    void FlipDown1Click();
    void FlipRight1Click();

private:
    void buildMenu();
    // Runs a menu handler as a command: errors go to the error report.
    void run(void (Effects::*handler)());
    // Darkness, lightness and saturation: the amount changes only after OK.
    void toneDialog(int &amount, bool &on, void (*routine)(QImage &, int));

    Parts m_parts;
};
