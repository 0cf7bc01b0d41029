#include "gui/present/slideshow.h"

#include "gui/viewer/navigation.h"

#include <QAction>
#include <QTimer>

SlideShow::SlideShow(QObject *parent, Navigation &navigation)
    : QObject(parent), m_navigation(navigation)
{
    tmrSlideShow = new QTimer(this);
    tmrSlideShow->setObjectName(QStringLiteral("tmrSlideShow"));
    tmrSlideShow->setInterval(10000);
    Slideshow1 = new QAction(QStringLiteral("&Slideshow"), this);
    Slideshow1->setObjectName(QStringLiteral("Slideshow1"));
    Slideshow1->setCheckable(true);

    // start() also restarts a running timer, so switching on always begins a
    // fresh 10-second period.
    connect(Slideshow1, &QAction::triggered, this, [this](bool on) {
        if (on)
            tmrSlideShow->start();
        else
            tmrSlideShow->stop();
    });
    connect(tmrSlideShow, &QTimer::timeout, this, &SlideShow::tmrSlideShowTimer);
}

void SlideShow::Slideshow1Click()
{
    Slideshow1->trigger();
}

void SlideShow::tmrSlideShowTimer()
{
    m_navigation.ToolButton21Click();
}
