/*
 * Loads and saves the window's placement in the program's settings file, and fits a restored
 * window to the screens present now.
 */
#include "core/base/windowplacement.h"

#include "core/base/settingsstore.h"

#include <algorithm>

namespace {

const QString kWindow = QStringLiteral("Window");

} // namespace

WindowPlacement ReadWindowPlacement(const QString &programFile)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    WindowPlacement p;
    const int width = store.ReadInteger(kWindow, QStringLiteral("Width"), 0);
    const int height = store.ReadInteger(kWindow, QStringLiteral("Height"), 0);
    // A missing size reads as 0, which marks the placement as unknown.
    p.known = width > 0 && height > 0;
    // Tests presence, not value, since 0 is a valid position.
    p.hasPlace = store.Contains(kWindow, QStringLiteral("Left")) &&
                 store.Contains(kWindow, QStringLiteral("Top"));
    p.bounds = QRect(store.ReadInteger(kWindow, QStringLiteral("Left"), 0),
                     store.ReadInteger(kWindow, QStringLiteral("Top"), 0), width, height);
    p.maximized = store.ReadBool(kWindow, QStringLiteral("Maximized"), false);
    p.strip = store.ReadBool(kWindow, QStringLiteral("Strip"), false);
    store.close();
    return p;
}

bool WriteWindowPlacement(const QString &programFile, const WindowPlacement &p)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    // Without a place, any older Left and Top stay in the file.
    if (p.hasPlace) {
        store.WriteInteger(kWindow, QStringLiteral("Left"), p.bounds.x());
        store.WriteInteger(kWindow, QStringLiteral("Top"), p.bounds.y());
    }
    store.WriteInteger(kWindow, QStringLiteral("Width"), p.bounds.width());
    store.WriteInteger(kWindow, QStringLiteral("Height"), p.bounds.height());
    store.WriteBool(kWindow, QStringLiteral("Maximized"), p.maximized);
    store.WriteBool(kWindow, QStringLiteral("Strip"), p.strip);
    return store.close();
}

QRect PlaceOnScreens(const QRect &bounds, const QList<QRect> &screens, const QRect &fallback)
{
    // The top left strip, up to 100 by 30, must lie wholly on one screen. On a 1920 by 1080 screen
    // at the origin, a window at x = 1900 fails, as its strip would reach x = 1999.
    const QRect handle(bounds.topLeft(), QSize(std::min(100, bounds.width()), 30));
    for (const QRect &screen : screens)
        if (screen.contains(handle))
            return bounds;
    QSize size = bounds.size();
    // Shrinks to the first screen but never enlarges: 2500 by 900 becomes 1920 by 900 there.
    if (!screens.isEmpty())
        size = size.boundedTo(screens.first().size());
    return QRect(fallback.topLeft(), size);
}
