#include "present/viewmodes.h"

#include "app/tfrmreader.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

ViewModes::ViewModes(TfrmReader &reader) : QObject(&reader), m_reader(reader)
{
    Fullscreen1 = new QAction(QStringLiteral("Fullscreen"), this);
    Fullscreen1->setObjectName(QStringLiteral("Fullscreen1"));
    Fullscreen1->setCheckable(true);
    N6 = new QAction(this);
    N6->setSeparator(true);
    N6->setVisible(false);
    // Present but out of the user's reach: only the stored setting decides.
    Scrollbars1 = new QAction(QStringLiteral("Scrollbars"), this);
    Scrollbars1->setObjectName(QStringLiteral("Scrollbars1"));
    Scrollbars1->setCheckable(true);
    Scrollbars1->setChecked(true);
    Scrollbars1->setVisible(false);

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
    TfrmReader &w = m_reader;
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
    TfrmReader &w = m_reader;
    if (saveBounds) {
        // Position of the frame, size of the client, as leaving puts them
        // back; taken before the frame goes, which may move the window.
        FSavedTop = w.y();
        FSavedLeft = w.x();
        FSavedWidth = w.width();
        FSavedHeight = w.height();
    }
    setFrameless(true);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    w.setGeometry(area);
}

void ViewModes::leaveFullscreen()
{
    TfrmReader &w = m_reader;
    setFrameless(false);
    // The window knows its new frame best: QWidget::move() may still count
    // the frameless window's (absent) frame right after the change.
    if (QWindow *handle = w.windowHandle())
        handle->setFramePosition(QPoint(FSavedLeft, FSavedTop));
    else
        w.move(FSavedLeft, FSavedTop);
    w.resize(FSavedWidth, FSavedHeight);
}

void ViewModes::applyScrollbars()
{
    const Qt::ScrollBarPolicy policy =
        Scrollbars1->isChecked() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_reader.ScrollBox1->setVerticalScrollBarPolicy(policy);
    m_reader.ScrollBox1->setHorizontalScrollBarPolicy(policy);
}
