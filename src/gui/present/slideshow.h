#pragma once

#include <QObject>

class QAction;
class QTimer;
class Navigation;

// Turns a page every 10 seconds while "&Slideshow" is ticked. Off at every
// start and never stored.
class SlideShow : public QObject {
    Q_OBJECT
public:
    // Lives as long as `parent`; a tick is `navigation`'s Next command.
    SlideShow(QObject *parent, Navigation &navigation);

    QAction *Slideshow1 = nullptr;
    QTimer *tmrSlideShow = nullptr;

    void Slideshow1Click();   // as the menu entry: invert the tick, then start or stop
    void tmrSlideShowTimer(); // one tick: the Next command

private:
    Navigation &m_navigation;
};
