#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// The window as the user left it: its bounds, whether it was maximised and
// whether the thumbnail strip showed, stored at close and given back at the
// next start (while Options > Reading > Remember Window is on). A stored
// place off every screen there is now gives way to the window's own; where
// the system never tells a window its place (Wayland) only the size and
// the maximised state are kept.
class WindowMemory {
public:
    // `showStrip` shows or hides the strip as its button does; `stripPanel`
    // tells whether it is shown.
    WindowMemory(QWidget *window, QWidget *stripPanel, std::function<void(bool)> showStrip,
                 QString programFile);

    // Start-up, the window not shown yet.
    void restore();
    // Close. `fullscreenRestore`: the bounds fullscreen returns to, kept in
    // place of the whole screen while the window is fullscreen.
    void store(const QRect &fullscreenRestore);

    // Whether the system tells windows where they are.
    static bool PlacesKnown();

private:
    QWidget *m_window;
    QWidget *m_stripPanel;
    std::function<void(bool)> m_showStrip;
    QString m_programFile;
};
