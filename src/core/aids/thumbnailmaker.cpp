#include "core/aids/thumbnailmaker.h"

#include "core/aids/thumbnailfit.h"
#include "core/pictures/pagedecoder.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

Thumbnail MakeThumbnail(const QString &pagePath, QSize box)
{
    const auto fit = [box](QSize full) { return FitThumbnail(full, box); };
    QSize full;
    // The page display's decode, but scaled by the library where it can.
    const QImage page = DecodePageFileScaled(pagePath, fit, &full);
    if (page.isNull())
        return {};
    const QSize size = fit(full);
    Thumbnail result;
    result.ok = true;
    if (!size.isEmpty())
        result.picture = page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return result;
}

ThumbnailQueue::ThumbnailQueue(const QStringList &pages, QSize box, int threads)
    : m_pages(pages), m_box(box), m_stats(std::make_shared<Stats>())
{
    // Every running decode may hold a full page (a PNG page of 1988 x 3056
    // is 24 MB), so a machine with many cores still gets only a few.
    if (threads <= 0)
        threads = qBound(1, QThread::idealThreadCount(), 4);
    m_pool.setMaxThreadCount(threads);
    // Two pages per worker keeps every worker busy while the caller places
    // and pumps; a waiting caller may decode one more page itself.
    m_ahead = 2 * threads;
    fill();
}

ThumbnailQueue::~ThumbnailQueue()
{
    cancel();
    m_pool.waitForDone();
}

void ThumbnailQueue::fill()
{
    while (m_submitted < count() && m_submitted - m_taken < m_ahead) {
        const QString path = m_pages.at(m_submitted++);
        const QSize box = m_box;
        const std::shared_ptr<Stats> stats = m_stats;
        m_pending.push_back(QtConcurrent::run(&m_pool, [path, box, stats]() {
            if (stats->cancelled.load())
                return Thumbnail();
            const int now = ++stats->running;
            int peak = stats->peak.load();
            while (now > peak && !stats->peak.compare_exchange_weak(peak, now)) {
            }
            Thumbnail t = MakeThumbnail(path, box);
            --stats->running;
            return t;
        }));
    }
}

Thumbnail ThumbnailQueue::takeNext()
{
    if (m_pending.empty())
        return {};
    QFuture<Thumbnail> next = std::move(m_pending.front());
    m_pending.pop_front();
    ++m_taken;
    fill();
    return next.result();
}

void ThumbnailQueue::cancel()
{
    m_stats->cancelled.store(true);
    m_pending.clear();
    m_taken = m_submitted = count();
}
