#include "gui/window/windowbooksink.h"

#include "gui/base/bookreports.h"
#include "gui/base/prompter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QStatusBar>

WindowBookSink::WindowBookSink(QWidget *window, Prompter &prompter, QProgressBar *bar,
                               QStatusBar *status)
    : m_window(window), m_prompter(prompter), m_bar(bar), m_status(status)
{
    m_resume.setSingleShot(true);
    m_resume.callOnTimeout([this] { resumePainting(); });
}

void WindowBookSink::progress(int value, int maximum)
{
    // Qt repaints a progress bar on the spot for every pixel it grows, and a
    // back-end may report every kilobyte: thousands of paints for a book,
    // most of them within the same frame. The bar takes every value but is
    // painted at most once a frame; the values in between wait for the next
    // frame or for the event loop, whichever comes first.
    if (!m_frame.isValid() || m_frame.hasExpired(16)) {
        resumePainting();
        m_frame.restart();
    } else if (m_bar->updatesEnabled()) {
        m_bar->setUpdatesEnabled(false);
        m_resume.start(0);
    }
    m_bar->setMaximum(maximum);
    m_bar->setValue(value);
}

void WindowBookSink::progressDone()
{
    resumePainting();
    m_bar->setValue(0);
}

void WindowBookSink::resumePainting()
{
    m_resume.stop();
    if (!m_bar->updatesEnabled())
        m_bar->setUpdatesEnabled(true);
}

void WindowBookSink::showStatus(const QString &text)
{
    m_status->show();
    m_status->showMessage(TranslatedReport(text));
}

void WindowBookSink::hideStatus()
{
    // The last text would greet the next book when the bar shows again.
    m_status->clearMessage();
    m_status->hide();
}

void WindowBookSink::message(const QString &text)
{
    m_prompter.showMessage(m_window, TranslatedReport(text));
}

bool WindowBookSink::askOkCancel(const QString &text)
{
    return m_prompter.askOkCancel(m_window, TranslatedReport(text));
}

std::optional<QString> WindowBookSink::askPassword(const QString &text)
{
    QString password;
    if (!m_prompter.askPassword(m_window, TranslatedReport(text), &password))
        return std::nullopt;
    return password;
}

void WindowBookSink::pump(bool wait)
{
    // Waiting sleeps in the event loop between events instead of spinning.
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents
                                         : QEventLoop::AllEvents);
}
