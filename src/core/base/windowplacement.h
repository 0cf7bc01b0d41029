#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The main window as the user left it (Options > Reading > Remember Window),
// kept in the settings file's "Window" section: Left, Top, Width, Height
// (the client area, as the window is placed with), Maximized and Strip (the
// thumbnail strip shown). Left and Top are missing where the system never
// tells a window where it is.
struct WindowPlacement {
    bool known = false;    // a size was stored
    bool hasPlace = false; // Left and Top were stored too
    QRect bounds;          // the normal (not maximised) bounds
    bool maximized = false;
    bool strip = false;

    bool operator==(const WindowPlacement &) const = default;
};

WindowPlacement ReadWindowPlacement(const QString &programFile);
// Writes every value; without `hasPlace` Left and Top stay as stored.
bool WriteWindowPlacement(const QString &programFile, const WindowPlacement &placement);

// Where a window with the stored `bounds` goes among `screens` (their
// available areas): there, when enough of it lies on one of them to be
// taken hold of (its title bar's first 100 by 30 pixels wholly on a
// screen); otherwise at `fallback`'s place, with the stored size brought
// within the first screen.
QRect PlaceOnScreens(const QRect &bounds, const QList<QRect> &screens, const QRect &fallback);
