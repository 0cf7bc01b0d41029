#pragma once

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <memory>

// One page's thumbnail. `ok` is false when the page could not be decoded;
// a page that decodes but fits to an empty size (1 x 1000 gives 0 x 100) is
// ok with a null picture.
struct Thumbnail {
    bool ok = false;
    QImage picture;
};

// The box every thumbnail is fitted into.
inline constexpr QSize kThumbnailBox(100, 100);

// Decodes a page (JPEG at the smallest DCT scale that covers its thumbnail,
// WebP scaled by libwebp to the thumbnail, the other kinds in full) and draws it over a picture of the FitThumbnail size with a
// smoothing filter. Safe to call from any thread.
Thumbnail MakeThumbnail(const QString &pagePath, QSize box = kThumbnailBox);

// Makes the thumbnails of a page list on a pool of its own (one thread per
// core, at most four unless `threads` says otherwise), a few pages ahead of
// the caller, who takes them in page order. Only the small results are kept:
// at most two pages per thread are queued or decoding at any time, and a
// full picture lives only inside a running decode, so no more than a
// handful of full pictures are ever in memory.
class ThumbnailQueue {
public:
    explicit ThumbnailQueue(const QStringList &pages, QSize box = kThumbnailBox,
                            int threads = 0);
    // Cancels and waits for the decodes still running.
    ~ThumbnailQueue();
    ThumbnailQueue(const ThumbnailQueue &) = delete;
    ThumbnailQueue &operator=(const ThumbnailQueue &) = delete;

    int count() const { return int(m_pages.size()); }
    bool atEnd() const { return m_taken >= count(); }
    // The thumbnail of the next page; blocks until it is made.
    Thumbnail takeNext();
    // Pages not started yet are skipped; takeNext must not be called after.
    void cancel();

    // The most page decodes that ever ran at the same time (for the memory
    // bound's tests and the timing tool).
    int peakDecoding() const { return m_stats->peak.load(); }

private:
    struct Stats {
        std::atomic<int> running {0};
        std::atomic<int> peak {0};
        std::atomic<bool> cancelled {false};
    };
    void fill();

    QStringList m_pages;
    QSize m_box;
    int m_ahead = 0;
    int m_submitted = 0;
    int m_taken = 0;
    std::shared_ptr<Stats> m_stats;
    std::deque<QFuture<Thumbnail>> m_pending;
    QThreadPool m_pool;
};
