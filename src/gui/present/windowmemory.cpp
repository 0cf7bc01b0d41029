/*
 * Saves how the window stands in one WindowPlacement and puts it back at the next start. store()
 * picks the bounds that suit the window's state; restore() fits them to the present screens, then
 * sets size or place, the maximised state and the strip, in that order.
 */
#include "gui/present/windowmemory.h"

#include "core/base/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

WindowMemory::WindowMemory(QWidget *window, QWidget *stripPanel,
                           std::function<void(bool)> showStrip, QString programFile)
    : m_window(window), m_stripPanel(stripPanel), m_showStrip(std::move(showStrip)),
      m_programFile(std::move(programFile))
{
}

bool WindowMemory::PlacesKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WindowMemory::restore()
{
    const WindowPlacement p = ReadWindowPlacement(m_programFile);
    if (!p.known)
        return;
    // The primary screen first: a size too large for every screen is
    // brought within it.
    QList<QRect> screens;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    // Skips the primary screen, which already heads the list, so it is not listed twice.
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    const QRect own = m_window->geometry();
    // Without a usable place, the stored size is tried at the window's own corner and only the
    // resulting size is applied.
    if (p.hasPlace && PlacesKnown())
        m_window->setGeometry(PlaceOnScreens(p.bounds, screens, own));
    else
        m_window->resize(
            PlaceOnScreens(QRect(own.topLeft(), p.bounds.size()), screens, own).size());
    if (p.maximized)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    if (p.strip)
        m_showStrip(true);
}

void WindowMemory::store(const QRect &fullscreenRestore)
{
    WindowPlacement p;
    p.known = true;
    p.hasPlace = PlacesKnown();
    const Qt::WindowStates state = m_window->windowState();
    // Tested before maximised, since a window can carry both flags; fullscreenRestore then wins.
    if (state.testFlag(Qt::WindowFullScreen)) {
        p.bounds = fullscreenRestore;
    } else if (state.testFlag(Qt::WindowMaximized)) {
        // The bounds it goes back to when no longer maximised.
        p.bounds = m_window->normalGeometry();
        p.maximized = true;
    } else {
        p.bounds = m_window->geometry();
    }
    // Asks about the strip's own state, so a window that is itself hidden does not make it count
    // as hidden.
    p.strip = m_stripPanel->isVisibleTo(m_window);
    WriteWindowPlacement(m_programFile, p);
}
