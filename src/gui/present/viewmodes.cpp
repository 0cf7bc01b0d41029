#include "gui/present/viewmodes.h"

#include "gui/viewer/pagedisplay.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>

ViewModes::ViewModes(QWidget *window, QScrollArea *viewingArea, PageDisplay &display)
    : QObject(window), m_window(window), m_viewingArea(viewingArea), m_display(display)
{
    Fullscreen1 = new QAction(tr("Fullscreen"), this);
    Fullscreen1->setObjectName(QStringLiteral("Fullscreen1"));
    Fullscreen1->setCheckable(true);
    N6 = new QAction(this);
    N6->setSeparator(true);
    N6->setVisible(false);
    // Present but out of the user's reach: only the stored setting decides.
    Scrollbars1 = new QAction(tr("Scrollbars"), this);
    Scrollbars1->setObjectName(QStringLiteral("Scrollbars1"));
    Scrollbars1->setCheckable(true);
    Scrollbars1->setChecked(true);
    Scrollbars1->setVisible(false);

    // F11 switches fullscreen and Esc leaves it, through the menu entry, so
    // the tick and the stored setting follow. Both work wherever the focus is
    // in the window.
    Fullscreen1->setShortcut(QKeySequence(Qt::Key_F11));
    Fullscreen1->setShortcutContext(Qt::WindowShortcut);
    window->addAction(Fullscreen1);
    LeaveFullscreen = new QAction(this);
    LeaveFullscreen->setObjectName(QStringLiteral("LeaveFullscreen"));
    LeaveFullscreen->setShortcut(QKeySequence(Qt::Key_Escape));
    LeaveFullscreen->setShortcutContext(Qt::WindowShortcut);
    LeaveFullscreen->setEnabled(false);   // Esc is nobody's business outside fullscreen
    window->addAction(LeaveFullscreen);
    connect(LeaveFullscreen, &QAction::triggered, this, [this] {
        if (Fullscreen1->isChecked())
            Fullscreen1Click();
    });
    connect(Fullscreen1, &QAction::toggled, LeaveFullscreen, &QAction::setEnabled);

    // A checkable entry ticks itself before `triggered`; the handlers act on the new tick.
    connect(Fullscreen1, &QAction::triggered, this, [this](bool on) {
        if (on)
            enterFullscreen(true);
        else
            leaveFullscreen();
    });
    connect(Scrollbars1, &QAction::triggered, this, [this] { applyScrollbars(); });
}

void ViewModes::addEntries(QMenu *menu)
{
    menu->addAction(Fullscreen1);
    menu->addAction(N6);
    menu->addAction(Scrollbars1);
}

void ViewModes::Fullscreen1Click()
{
    Fullscreen1->trigger();
}

void ViewModes::Scrollbars1Click()
{
    Scrollbars1->trigger();
}

void ViewModes::ApplyViewModes()
{
    // The restore bounds stay as read, so leaving fullscreen later returns
    // to the bounds from before fullscreen was entered in an earlier run.
    if (Fullscreen1->isChecked())
        enterFullscreen(false);
    applyScrollbars();
}

void ViewModes::setFrameless(bool frameless)
{
    QWidget &w = *m_window;
    if (w.windowFlags().testFlag(Qt::FramelessWindowHint) == frameless)
        return;
    // Changing the frame hides a shown window; show it again in its state.
    const bool shown = w.isVisible();
    w.setWindowFlag(Qt::FramelessWindowHint, frameless);
    if (shown)
        w.show();
}

void ViewModes::enterFullscreen(bool saveBounds)
{
    QWidget &w = *m_window;
    if (saveBounds) {
        // The client area's bounds: given back with setGeometry(), the window
        // manager places the client there whatever frame it draws around it,
        // so the window neither creeps nor depends on the frame's size.
        const QRect g = w.geometry();
        FSavedTop = g.y();
        FSavedLeft = g.x();
        FSavedWidth = g.width();
        FSavedHeight = g.height();
    }
    setFrameless(true);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    w.setGeometry(area);
    // Placed on the primary screen first, then declared fullscreen to the
    // window manager, which then keeps panels and docks off it.
    w.setWindowState(w.windowState() | Qt::WindowFullScreen);
}

void ViewModes::leaveFullscreen()
{
    QWidget &w = *m_window;
    w.setWindowState(w.windowState() & ~Qt::WindowFullScreen);
    setFrameless(false);
    w.setGeometry(FSavedLeft, FSavedTop, FSavedWidth, FSavedHeight);
    // The page stays where fullscreen's width put it unless placed again.
    m_display.CentrePageView();
}

void ViewModes::applyScrollbars()
{
    const Qt::ScrollBarPolicy policy =
        Scrollbars1->isChecked() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_viewingArea->setVerticalScrollBarPolicy(policy);
    m_viewingArea->setHorizontalScrollBarPolicy(policy);
    emit scrollbarsApplied(Scrollbars1->isChecked());
}
