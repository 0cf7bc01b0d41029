#pragma once

#include <QObject>

class QAction;
class QTimer;
class Navigation;
class Prompter;
class QWidget;

// Turns a page every 10 seconds (or the pace the user set with "Slideshow
// &Interval...") while "&Slideshow" is ticked. Off at every start and never
// stored; the pace is stored by the settings steps.
class SlideShow : public QObject {
    Q_OBJECT
public:
    // Lives as long as `window`; a tick is `navigation`'s Next command; the
    // pace is asked for through `prompter`.
    SlideShow(QWidget *window, Navigation &navigation, Prompter &prompter);

    QAction *Slideshow1 = nullptr;
    QAction *SlideshowInterval1 = nullptr;
    QTimer *tmrSlideShow = nullptr;

    // Seconds between two turns, 1..120 (a value outside is brought in).
    int seconds() const;
    void setSeconds(int seconds);
    // As the menu entry: asks for the pace, starting at the one in force.
    void SlideshowInterval1Click();

    void Slideshow1Click();   // as the menu entry: invert the tick, then start or stop
    void tmrSlideShowTimer(); // one tick: the Next command

private:
    QWidget *m_window;
    Navigation &m_navigation;
    Prompter &m_prompter;
};
