#pragma once

#include "core/library/librarybook.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QThreadPool>

#include <memory>

class ThumbnailCache;

// The library's covers, made only when asked (the grid asks for the covers
// it paints, so only covers in view are made) on a pool of threads, never
// blocking the window. Each is the book's first page fitted to kCoverBox and
// kept in a thumbnail cache of its own between runs. A ZIP's or a folder's
// first page is read here from its directory entry; the other kinds go
// through vumo-thumbnailer, which runs the reader's own open in a child
// process under a time limit.
class CoverLoader : public QObject {
    Q_OBJECT
public:
    static constexpr QSize kCoverBox{120, 170};

    CoverLoader(const QString &cacheFolder, const QString &thumbnailer, QObject *parent = nullptr);
    ~CoverLoader() override;

    // The cover of `book` if it is made; otherwise asks for it once and
    // returns a null picture (coverReady follows).
    QImage cover(const LibraryBook &book);
    int made() const { return int(m_covers.size()); }
    // Whether the cover of `path` was made (or found not to be makeable).
    bool has(const QString &path) const { return m_covers.contains(path); }

signals:
    void coverReady(const QString &path);

private:
    std::unique_ptr<ThumbnailCache> m_cache;
    QString m_thumbnailer;
    QHash<QString, QImage> m_covers;
    QSet<QString> m_asked;
    QThreadPool m_pool;
};
