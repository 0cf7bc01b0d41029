#include "gui/present/magnifierview.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QTimer>

QPixmap GrabOwnWindows(const QRect &area, const QWidget *skip)
{
    if (area.isEmpty())
        return {};
    // At the device pixel ratio of the screen the windows are on, so each
    // window's own device pixels are kept.
    const qreal dpr = skip ? skip->devicePixelRatioF() : qApp->devicePixelRatio();
    QPixmap out(area.size() * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::black);
    QPainter p(&out);
    const QWidget *skipped = skip ? skip->window() : nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == skipped || !w->isVisible() || w->isMinimized())
            continue;
        const QRect window = w->geometry();
        const QRect part = window.intersected(area);
        if (!part.isEmpty())
            p.drawPixmap(part.topLeft() - area.topLeft(),
                         w->grab(part.translated(-window.topLeft())));
    }
    return out;
}

MagnifierView::MagnifierView(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
    setAutoFillBackground(true);
    m_timer = new QTimer(this);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &MagnifierView::look);
}

void MagnifierView::setDelay(int ms)
{
    m_timer->setInterval(ms);
}

void MagnifierView::setActive(bool active)
{
    m_active = active;
    m_looked = false;
    if (active) {
        m_timer->start();
    } else {
        // Keeps no picture: an inactive view shows its plain colour.
        m_timer->stop();
        m_shown = QPixmap();
    }
    update();
}

void MagnifierView::look()
{
    const QPoint pointer = QCursor::pos();
    if (m_looked && pointer == m_lastPointer)
        return;
    m_looked = true;
    m_lastPointer = pointer;
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    m_frame = MagnifierGeometry(pointer, area, size(), ZoomLevel);
    const QRect src = m_frame.source.translated(-area.topLeft());
    QPixmap grab = screen->grabWindow(0, src.x(), src.y(), src.width(), src.height());
    // A platform that gives no picture of the screen (Wayland): our own
    // windows are drawn where they are.
    if (grab.isNull())
        grab = GrabOwnWindows(m_frame.source, this);
    // Each screen pixel becomes a block of view pixels: no smoothing. The
    // grab holds the screen's device pixels; the view's are as many more as
    // its own ratio says.
    const qreal dpr = devicePixelRatioF();
    m_shown = grab.isNull()
                  ? QPixmap()
                  : grab.scaled(size() * dpr, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_shown.setDevicePixelRatio(dpr);
    update();
}

void MagnifierView::paintEvent(QPaintEvent *)
{
    if (!m_active || m_shown.isNull())
        return; // the plain background colour
    QPainter p(this);
    p.drawPixmap(0, 0, m_shown);
    if (Crosshair) {
        p.setPen(QPen(Qt::black, 1));
        const QPoint c = m_frame.cross;
        p.drawLine(c.x() - 10, c.y(), c.x() + 9, c.y());
        p.drawLine(c.x(), c.y() - 10, c.x(), c.y() + 9);
    }
}
