#pragma once

#include "core/present/zoomgeometry.h"

#include <QPixmap>
#include <QWidget>

class QTimer;

// What this program's own visible windows show of `area` (global
// coordinates), `skip`'s window left out; black where none of them lies.
// Wayland lets no client read the screen, so there the magnifier shows the
// reader's own pages instead of nothing.
QPixmap GrabOwnWindows(const QRect &area, const QWidget *skip);

// Shows the screen around the pointer, enlarged, with a cross on the pointer.
// While active it looks at the pointer every `Delay` ms and refreshes only
// when the pointer has moved; inactive, it shows its plain colour.
class MagnifierView : public QWidget {
    Q_OBJECT
public:
    explicit MagnifierView(QWidget *parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    int ZoomLevel = 33;     // percent of the view's size shown
    bool Crosshair = true;
    void setDelay(int ms);

    // One look at the pointer (the timer calls it; tests may too).
    void look();
    const MagnifierFrame &frame() const { return m_frame; }
    const QPixmap &shown() const { return m_shown; }

    QSize sizeHint() const override { return {158, 153}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    bool m_active = false;
    bool m_looked = false;
    QPoint m_lastPointer;
    MagnifierFrame m_frame;
    QPixmap m_shown;
};
