#pragma once

#include "core/aids/thumbnailmaker.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <optional>
#include <vector>

// The book a strip belongs to, as far as its kept thumbnails care.
struct StripBook {
    QString path;         // the book file, or the folder of a folder book; "" keeps nothing
    bool folder = false;
    QString workDir;      // where a book file's pages were unpacked
};

// Everything a kept strip must match to be used: the book (its path, and for
// a book file its size and modification time), the pages (their names; a
// folder book's pages also by their own size and modification time) and the
// thumbnail box. Taken once when a build starts, so a book that changes
// while its strip is made is not kept under its new state.
struct StripKey {
    QString fileName;     // of the cache file: a hash of the book's place and the box
    QByteArray book;      // SHA-256 of the book's identity and the box
    QByteArray pages;     // SHA-256 of the page list's identity
    int count = 0;
    QSize box;
    bool isValid() const { return !fileName.isEmpty(); }
};

// Invalid when the book has no path or the book or a folder page cannot be
// read (such a strip is neither looked up nor kept).
StripKey KeyForStrip(const StripBook &book, const QStringList &pages, QSize box = kThumbnailBox);

// The whole size of the kept strips; the least recently used go first.
inline constexpr qint64 kThumbnailCacheCap = qint64(200) * 1024 * 1024;

// Thumbnails kept between runs: one file per book in `folder` (made private
// to the user), holding each page's thumbnail as made, so a strip built from
// it is the strip a fresh build gives. A file that does not parse exactly
// (damaged, truncated, foreign, another version, another book) is a miss and
// is replaced by the next store. Writes run on a thread of their own and
// replace a file as a whole.
class ThumbnailCache {
public:
    explicit ThumbnailCache(QString folder, qint64 capBytes = kThumbnailCacheCap);
    // Waits for the writes still running.
    ~ThumbnailCache();
    ThumbnailCache(const ThumbnailCache &) = delete;
    ThumbnailCache &operator=(const ThumbnailCache &) = delete;

    const QString &folder() const { return m_folder; }
    QString filePath(const StripKey &key) const;

    // The kept strip of `key`, one entry per page, or nothing. A hit marks
    // the file as recently used.
    std::optional<std::vector<Thumbnail>> load(const StripKey &key) const;
    // Keeps `thumbs` (one per page of `key`) in the background, then drops
    // the least recently used files while the folder is over its cap.
    void store(const StripKey &key, std::vector<Thumbnail> thumbs);
    void waitForWrites();

private:
    QString m_folder;
    qint64 m_cap;
    QThreadPool m_writer;
};
