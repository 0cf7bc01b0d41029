#include "gui/viewer/clickturning.h"

#include "gui/viewer/navigation.h"
#include "gui/viewer/readingview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyleHints>

#include <utility>

ClickTurning::ClickTurning(QWidget *window, QScrollArea *viewingArea, QWidget *page,
                           Navigation &navigation, const ReadingView &reading)
    : QObject(window), m_window(window), m_viewingArea(viewingArea), m_page(page),
      m_navigation(navigation), m_reading(reading)
{
    m_single.setSingleShot(true);
    connect(&m_single, &QTimer::timeout, this, [this] { turnTowards(m_pendingSide); });
    // The side buttons wherever the pointer is in the window: seen before any
    // control could take them.
    qApp->installEventFilter(this);
    // Presses and releases the page leaves to its parent reach the viewing
    // area; the page keeps its double-clicks, so it is watched for them too.
    m_viewingArea->viewport()->installEventFilter(this);
    m_page->installEventFilter(this);
}

ClickTurning::~ClickTurning()
{
    qApp->removeEventFilter(this);
}

int ClickTurning::Zone(int x, int width)
{
    if (width <= 0)
        return 0;
    // Thirds by whole pixels: x * 3 / width is 0, 1 or 2 inside the width.
    const int third = int(qint64(x) * 3 / width);
    return third <= 0 ? -1 : third >= 2 ? 1 : 0;
}

bool ClickTurning::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    if (sideButton(watched, event))
        return true;
    if (watched == m_viewingArea->viewport() || watched == m_page)
        viewingAreaClick(watched, event);
    return false;
}

bool ClickTurning::sideButton(QObject *watched, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::BackButton && mouse->button() != Qt::ForwardButton)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    // A quick second press arrives as a double-click: it turns again. The
    // releases are taken too, so no control acts on half of the click.
    if (event->type() != QEvent::MouseButtonRelease) {
        // Back is the left arrow's side, forward the right arrow's.
        turnTowards(mouse->button() == Qt::ForwardButton ? 1 : -1);
    }
    return true;
}

void ClickTurning::viewingAreaClick(QObject *watched, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return;
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The second click of a double-click: the first one turns nothing.
        m_single.stop();
        m_pressed = false;
        return;
    }
    // The page leaves its presses and releases to the viewing area, where
    // they are seen in its coordinates.
    QWidget *viewport = m_viewingArea->viewport();
    if (watched != viewport || !m_reading.options().on(ReadingOption::ClickToTurnPages))
        return;
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = true;
        m_pressAt = at;
        return;
    }
    // A release: a click when the pointer stayed where it was pressed.
    if (!std::exchange(m_pressed, false))
        return;
    if ((at - m_pressAt).manhattanLength() >= QApplication::startDragDistance())
        return;
    const int side = Zone(at.x(), viewport->width());
    if (side == 0)
        return;
    m_pendingSide = side;
    m_single.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void ClickTurning::turnTowards(int side)
{
    const bool rightToLeft = m_reading.rightToLeft();
    if ((side > 0) != rightToLeft)
        m_navigation.ToolButton21Click();
    else
        m_navigation.ToolButton20Click();
}
