#pragma once

#include <QObject>

class QAction;
class QMenu;
class QScrollArea;
class QWidget;
class PageDisplay;

// Fullscreen and the viewing area's scroll bars, with the restore bounds that
// leaving fullscreen returns to. (Hiding the tool bar is the page menu's own
// "&Hide Controls" entry.)
class ViewModes : public QObject {
    Q_OBJECT
public:
    // Switches `window` to and from fullscreen and `viewingArea`'s scroll
    // bars; `display` places the page again after fullscreen.
    ViewModes(QWidget *window, QScrollArea *viewingArea, PageDisplay &display);

    // Adds "Fullscreen", the hidden separator and the hidden "Scrollbars" to `menu`.
    void addEntries(QMenu *menu);

    QAction *Fullscreen1 = nullptr;
    QAction *N6 = nullptr;
    QAction *Scrollbars1 = nullptr;
    // Esc in the window: leaves fullscreen as the menu entry does (enabled only then).
    QAction *LeaveFullscreen = nullptr;

    // Restore bounds (the client area's, in screen pixels): changed only when
    // fullscreen is switched on by the menu.
    int FSavedTop = 0;
    int FSavedLeft = 0;
    int FSavedWidth = 800;
    int FSavedHeight = 800;

    // The menu entries as a click runs them: invert the tick, then act.
    void Fullscreen1Click();
    void Scrollbars1Click();
    // At start-up, after the ticks and bounds were read: fullscreen, then scroll bars.
    void ApplyViewModes();

signals:
    // The Scrollbars setting was put in force: the bars `shown` or hidden.
    void scrollbarsApplied(bool shown);

private:
    void enterFullscreen(bool saveBounds);
    void leaveFullscreen();
    void setFrameless(bool frameless);
    void applyScrollbars();

    QWidget *m_window;
    QScrollArea *m_viewingArea;
    PageDisplay &m_display;
};
