#include "gui/present/tfrmzoom.h"

#include "core/present/zoomgeometry.h"
#include "core/present/zoomplacement.h"
#include "gui/present/magnifierview.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

TfrmZoom::TfrmZoom(QWidget *mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(tr("Zoom"));
    // A helper window: it never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sysZoom = new MagnifierView(this);
    sysZoom->setObjectName(QStringLiteral("sysZoom"));
    layout->addWidget(sysZoom);
    // Start where the store says, so saving a window that was never shown
    // keeps the stored place instead of replacing it with a default one.
    restorePlacement();
}

int TfrmZoom::pixelsPerInch() const
{
    const QScreen *s = screen();
    return s ? int(std::lround(s->logicalDotsPerInch())) : 96;
}

void TfrmZoom::restorePlacement()
{
    if (const auto pos = ZoomPlacement::StoredPosition(pixelsPerInch()))
        move(*pos); // only the position: the window is not resizable
}

void TfrmZoom::savePlacement()
{
    ZoomPlacement::Save(QRect(pos(), size()), isVisible(), pixelsPerInch());
}

void TfrmZoom::keepTitleBarOnScreen()
{
    QList<QRect> screens;
    for (const QScreen *s : QGuiApplication::screens())
        screens << s->availableGeometry();
    const QScreen *home = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    // Before its first show the frame is not known yet: allow for a title bar.
    QSize frame = frameGeometry().size();
    if (frame == size())
        frame.rheight() += 24;
    const QPoint place = PlaceTitleBarOnScreen(pos(), frame, screens,
                                               home ? home->availableGeometry() : QRect());
    if (place != pos())
        move(place);
}

void TfrmZoom::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        restorePlacement();
        keepTitleBarOnScreen();
        // Until the window manager has framed the window once, its frame is
        // not known and the position is taken for the client's: the frame
        // would land a title bar higher than recorded (off the screen at
        // the top). Put the frame where it belongs once it is known.
        if (frameGeometry() == geometry() && windowHandle()) {
            m_framePlace = pos();
            windowHandle()->installEventFilter(this);
        }
    }
    QWidget::showEvent(event);
}

bool TfrmZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && m_framePlace &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move) &&
        frameGeometry() != geometry()) {
        windowHandle()->removeEventFilter(this);
        const QPoint place = *m_framePlace;
        m_framePlace.reset();
        if (pos() != place)
            move(place);
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmZoom::closeEvent(QCloseEvent *event)
{
    // The "&Zoom" entry decides; a close box the window manager added anyway
    // asks it to hide the window, as unticking the entry does.
    event->ignore();
    emit closeRequested();
}
