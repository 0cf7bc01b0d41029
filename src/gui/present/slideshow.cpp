/*
 * Drives page turning with a repeating timer whose running state follows the Slideshow1 tick. Each
 * timeout calls the same Navigation handler as the Next command, and the pace lives only in the
 * timer's interval, which seconds() and setSeconds() convert to and from whole seconds.
 */
#include "gui/present/slideshow.h"

#include "core/base/readingsettings.h"
#include "gui/base/prompter.h"
#include "gui/viewer/navigation.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

SlideShow::SlideShow(QWidget *window, Navigation &navigation, Prompter &prompter)
    : QObject(window), m_window(window), m_navigation(navigation), m_prompter(prompter)
{
    tmrSlideShow = new QTimer(this);
    tmrSlideShow->setObjectName(QStringLiteral("tmrSlideShow"));
    tmrSlideShow->setInterval(kSlideshowSecondsDefault * 1000);
    Slideshow1 = new QAction(tr("&Slideshow"), this);
    Slideshow1->setObjectName(QStringLiteral("Slideshow1"));
    Slideshow1->setCheckable(true);
    SlideshowInterval1 = new QAction(tr("Slideshow &Interval..."), this);
    SlideshowInterval1->setObjectName(QStringLiteral("SlideshowInterval1"));
    connect(SlideshowInterval1, &QAction::triggered, this, &SlideShow::SlideshowInterval1Click);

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
    // trigger() flips the tick and emits triggered, which starts or stops the timer; setChecked()
    // would move the tick alone.
    Slideshow1->trigger();
}

void SlideShow::tmrSlideShowTimer()
{
    // The timer repeats, and no handler here stops it except the one for unticking.
    m_navigation.ToolButton21Click();
}

int SlideShow::seconds() const
{
    // Exact, as the intervals set in this class are whole seconds times 1000.
    return tmrSlideShow->interval() / 1000;
}

void SlideShow::setSeconds(int seconds)
{
    // A running slideshow takes the new pace at once: setInterval restarts
    // an active timer, so the next turn is a full new period away.
    tmrSlideShow->setInterval(qBound(kSlideshowSecondsMin, seconds, kSlideshowSecondsMax) * 1000);
}

void SlideShow::SlideshowInterval1Click()
{
    // Holds the present pace as the starting value; the timer is left alone unless askNumber()
    // returns true.
    int value = seconds();
    if (m_prompter.askNumber(m_window,
                             tr("Seconds between pages (%1 to %2):")
                                 .arg(kSlideshowSecondsMin)
                                 .arg(kSlideshowSecondsMax),
                             kSlideshowSecondsMin, kSlideshowSecondsMax, &value))
        setSeconds(value);
}
