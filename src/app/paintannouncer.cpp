#include "app/paintannouncer.h"

#include "gui/viewer/pageview.h"

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <time.h>
#include <unistd.h>

namespace {

// The kernel's start time of this process (in clock ticks since boot), read
// against the boot-time clock; -1 when /proc cannot tell.
long long MsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; the fields after it do not. The
    // start time is field 22, the 20th after the name's closing bracket.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const long ticks = sysconf(_SC_CLK_TCK);
    timespec now {};
    if (ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const long long startMs = fields.at(19).toLongLong() * 1000 / ticks;
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000 - startMs;
}

void Announce(const char *what)
{
    std::fprintf(stderr, "%s %lld\n", what, MsSinceProcessStart());
    std::fflush(stderr);
}

class FirstPaintAnnouncer : public QObject {
public:
    FirstPaintAnnouncer(QWidget *window, PageView *page) : QObject(window), m_window(window), m_page(page)
    {
        window->installEventFilter(this);
        m_pageWatch = connect(page, &PageView::painted, this, &FirstPaintAnnouncer::pagePainted);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // The window paints first, its children after it, then the
            // frame goes out: announced once that paint has been handled.
            QTimer::singleShot(0, this, [] { Announce("first-window-painted"); });
        }
        return false;
    }

private:
    void pagePainted()
    {
        if (!m_window->isVisible() || m_page->picture().isNull())
            return;
        disconnect(m_pageWatch);
        Announce("first-page-painted");
    }

    QWidget *m_window;
    PageView *m_page;
    QMetaObject::Connection m_pageWatch;
};

} // namespace

void AnnounceFirstPaintsIfAsked(QWidget *window, PageView *page)
{
    if (qEnvironmentVariableIsEmpty("VUMO_ANNOUNCE_FIRST_PAINT"))
        return;
    new FirstPaintAnnouncer(window, page);   // the window owns it
}
