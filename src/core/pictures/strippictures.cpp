#include "core/pictures/strippictures.h"

#include "core/pictures/pagedecoder.h"

#include <QFutureWatcher>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <set>

#include <sys/resource.h>

// The serial each page's job must carry to be still wanted: a job whose page
// scrolled away before it began decodes nothing.
struct StripPictures::Shared {
    QMutex mutex;
    std::map<int, quint64> wanted;

    bool stillWanted(int page, quint64 serial)
    {
        const QMutexLocker lock(&mutex);
        const auto it = wanted.find(page);
        return it != wanted.end() && it->second == serial;
    }
};

StripPictures::StripPictures(QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    // One decode at a time keeps up with reading (a page is many screens)
    // and leaves the other cores to the drawing; one page's decode and
    // scaled copy are the most it holds beside the kept pictures.
    m_pool.setMaxThreadCount(1);
}

StripPictures::~StripPictures()
{
    {
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->wanted.clear();
    }
    m_pool.waitForDone();
}

QImage StripPictures::DecodeShown(const QString &path, QSize size, bool smooth)
{
    if (size.isEmpty())
        return {};
    // The library reduces while it decodes where it can (JPEG, WebP); what
    // is left, at most twice the shown size, the drawing scales, so a page
    // is never held twice over while it is made.
    QImage page = DecodePageFileScaled(
        path, [size](QSize) { return size; }, nullptr);
    if (page.isNull()) {
        // Past the limit of the full decode (a tall strip): read in bands,
        // each brought down to the shown size as it comes.
        const QSize header = PageHeaderSize(path);
        if (header.isValid() && qint64(header.width()) * header.height() > kMaxPagePixels)
            page = DecodePageFileReduced(path, size, smooth);
    }
    if (page.isNull())
        return {};
    if (page.width() > 2 * size.width() || page.height() > 2 * size.height())
        page = page.scaled(size, Qt::IgnoreAspectRatio,
                           smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    if (page.format() != QImage::Format_RGB32)
        page = page.convertToFormat(QImage::Format_RGB32);
    return page;
}

void StripPictures::setLook(const Look &look)
{
    if (look == m_look)
        return;
    m_look = look;
    dropPictures();
}

void StripPictures::clear()
{
    dropPictures();
    m_edits.clear();
}

void StripPictures::edit(int page, const Edit &edit)
{
    m_edits[page].push_back(edit);
    const auto held = m_pictures.find(page);
    if (held != m_pictures.end() && !held->second.image.isNull())
        edit(held->second.image);
    // A picture being made has not got it: made again.
    const auto job = m_pending.find(page);
    if (job != m_pending.end())
        start(Wanted{page, job->second.path, job->second.size});
}

std::vector<StripPictures::Edit> StripPictures::editsOf(int page) const
{
    const auto it = m_edits.find(page);
    return it == m_edits.end() ? std::vector<Edit>() : it->second;
}

void StripPictures::dropPictures()
{
    {
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->wanted.clear();
    }
    m_pictures.clear();
    m_pending.clear();
    m_wantedSize.clear();
}

void StripPictures::want(const std::vector<Wanted> &wanted)
{
    std::set<int> pages;
    for (const Wanted &w : wanted)
        pages.insert(w.page);
    // A page's picture is tens of megabytes: it is let go on another
    // thread, so giving its memory back never holds up a frame.
    std::vector<QImage> dropped;
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (pages.count(it->first)) {
            ++it;
            continue;
        }
        dropped.push_back(std::move(it->second.image));
        it = m_pictures.erase(it);
    }
    if (!dropped.empty())
        QThreadPool::globalInstance()->start(
            [gone = std::move(dropped)]() mutable { gone.clear(); });
    for (auto it = m_pending.begin(); it != m_pending.end();)
        it = pages.count(it->first) ? std::next(it) : m_pending.erase(it);
    m_wantedSize.clear();
    {
        const QMutexLocker lock(&m_shared->mutex);
        for (auto it = m_shared->wanted.begin(); it != m_shared->wanted.end();)
            it = pages.count(it->first) ? std::next(it) : m_shared->wanted.erase(it);
    }
    for (const Wanted &w : wanted) {
        m_wantedSize[w.page] = w.size;
        const auto held = m_pictures.find(w.page);
        if (held != m_pictures.end() && held->second.path == w.path && held->second.size == w.size)
            continue;
        const auto job = m_pending.find(w.page);
        if (job != m_pending.end() && job->second.path == w.path && job->second.size == w.size)
            continue;
        start(w);
    }
}

void StripPictures::start(const Wanted &wanted)
{
    const quint64 serial = ++m_serial;
    m_pending[wanted.page] = Job{wanted.path, wanted.size, serial};
    {
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->wanted[wanted.page] = serial;
    }
    auto *watcher = new QFutureWatcher<QImage>(this);
    const int page = wanted.page;
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, page, serial] {
        arrived(page, serial, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(
        QtConcurrent::run(&m_pool,
                          [shared = m_shared, look = m_look, page, serial, path = wanted.path,
                           size = wanted.size, edits = editsOf(page)]() -> QImage {
                              if (!shared->stillWanted(page, serial))
                                  return {};
                              QImage picture = DecodeShown(path, size, look.smooth);
                              if (picture.isNull())
                                  return picture;
                              look.adjust.ApplyAdjustments(picture);
                              for (const Edit &edit : edits)
                                  edit(picture);
                              return picture;
                          }));
}

void StripPictures::arrived(int page, quint64 serial, QImage image)
{
    const auto job = m_pending.find(page);
    if (job == m_pending.end() || job->second.serial != serial)
        return; // scrolled away, or wanted at another size since
    Held held{job->second.path, job->second.size, std::move(image)};
    m_pending.erase(job);
    // A page that cannot be decoded keeps an empty slot: asked again only
    // when its size changes.
    m_pictures[page] = std::move(held);
    emit pictureReady(page);
}

const QImage *StripPictures::picture(int page) const
{
    const auto it = m_pictures.find(page);
    return it == m_pictures.end() ? nullptr : &it->second.image;
}

bool StripPictures::isReady(int page) const
{
    const auto it = m_pictures.find(page);
    const auto size = m_wantedSize.find(page);
    return it != m_pictures.end() && size != m_wantedSize.end() && it->second.size == size->second;
}

// The meta-object is compiled here, not in the library's shared moc file,
// so a program links only the classes it uses (the worker needs no decoder).
#include "moc_strippictures.cpp"
