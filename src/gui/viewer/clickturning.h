#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QMouseEvent;
class QScrollArea;
class QWidget;
class Navigation;
class ReadingView;

// Pages turned by the mouse: the mouse's back and forward buttons anywhere in
// the window, and, with Click to Turn Pages on, a single click in the left or
// right third of the viewing area (the sides swap while reading right to
// left). A click in the middle third does what it always did. A click turns
// only once the double-click interval has passed without a second click, so
// a double-click keeps its own meaning and its first click turns nothing.
class ClickTurning : public QObject {
    Q_OBJECT
public:
    // `page` is the page view inside `viewingArea`.
    ClickTurning(QWidget *window, QScrollArea *viewingArea, QWidget *page, Navigation &navigation,
                 const ReadingView &reading);
    ~ClickTurning() override;

    // The third of the viewing area's width holding x: -1 left, 0 middle, 1 right.
    static int Zone(int x, int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool sideButton(QObject *watched, QEvent *event);
    void viewingAreaClick(QObject *watched, QEvent *event);
    // A turn towards the screen's left (-1) or right (1) side: back and
    // forward, swapped while reading right to left (as the arrow keys).
    void turnTowards(int side);

    QWidget *m_window;
    QScrollArea *m_viewingArea;
    QWidget *m_page;
    Navigation &m_navigation;
    const ReadingView &m_reading;
    QTimer m_single;          // runs from a click's release to its turn
    int m_pendingSide = 0;    // the side the pending click turns towards
    bool m_pressed = false;   // a left press in the viewing area, not yet released
    QPoint m_pressAt;
};
