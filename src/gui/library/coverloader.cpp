/*
 * Makes cover pictures on a small thread pool. cover() answers from memory, or starts a task and
 * returns a null image; the task tries the disk cache, then MakeCover, and queues the result back
 * to the loader's thread, where it is kept and coverReady tells listeners to ask again. The pool
 * thread touches neither m_covers nor m_asked, so they need no lock as long as cover() is called
 * in the loader's thread.
 */
#include "gui/library/coverloader.h"

#include "core/aids/thumbnailcache.h"
#include "core/aids/thumbnailfit.h"
#include "core/library/bookprobe.h"
#include "core/pages/pagekind.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The largest first page read out of a ZIP for its cover.
constexpr qint64 kCoverPageCap = 64 * 1024 * 1024;

QImage MakeCover(const LibraryBook &book, const QString &thumbnailer)
{
    const QSize box = CoverLoader::kCoverBox;
    if (book.kind == QLatin1String("FOLDER"))
        return MakeThumbnail(book.path + QLatin1Char('/') + book.cover, box).picture;
    // The folder and its files are deleted on return, so the picture has to be loaded before then.
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    if (book.kind == QLatin1String("CBZ")) {
        const QByteArray page = ReadZipEntry(book.path, book.cover, kCoverPageCap);
        const QString file = dir.filePath(QStringLiteral("cover") + UpperExtension(book.cover));
        QFile out(file);
        if (page.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(page) != page.size())
            return {};
        out.close();
        return MakeThumbnail(file, box).picture;
    }
    const QString png = dir.filePath(QStringLiteral("cover.png"));
    QProcess run;
    run.start(thumbnailer, {QStringLiteral("-s"), QString::number(box.height()), book.path, png});
    // On a timeout the QProcess destructor kills the thumbnailer.
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    const QImage made(png);
    return made.isNull() ? made
                         : made.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

CoverLoader::CoverLoader(const QString &cacheFolder, const QString &thumbnailer, QObject *parent)
    : QObject(parent), m_cache(std::make_unique<ThumbnailCache>(cacheFolder)),
      m_thumbnailer(thumbnailer)
{
    m_pool.setMaxThreadCount(2);
}

CoverLoader::~CoverLoader()
{
    // Drops the waiting tasks, then waits for the running ones: they hold a bare pointer to the
    // cache, which must outlive them.
    m_pool.clear();
    m_pool.waitForDone();
}

QImage CoverLoader::cover(const LibraryBook &book)
{
    const auto made = m_covers.constFind(book.path);
    if (made != m_covers.cend())
        return *made;
    // Without a named cover only these kinds go on, as MakeCover gives them to the thumbnailer,
    // which needs no cover name.
    if (book.cover.isEmpty() && book.kind != QLatin1String("CB7") &&
        book.kind != QLatin1String("PDF") && book.kind != QLatin1String("WES") &&
        book.kind != QLatin1String("ILIB"))
        return {};
    if (book.state != LibraryBook::State::Present || m_asked.contains(book.path))
        return {};
    // Marks the path so that repaints during the work start no second task. A failure ends up in
    // m_covers as a null image, which stops further tries too.
    m_asked.insert(book.path);
    QPointer<CoverLoader> self(this);
    ThumbnailCache *cache = m_cache.get();
    const QString thumbnailer = m_thumbnailer;
    m_pool.start([self, cache, thumbnailer, book] {
        const StripKey key = KeyForStrip({book.path, book.kind == QLatin1String("FOLDER"), {}},
                                         {book.cover}, kCoverBox);
        QImage picture;
        if (key.isValid()) {
            if (const auto kept = cache->load(key); kept && !kept->empty())
                picture = kept->front().picture;
        }
        if (picture.isNull()) {
            picture = MakeCover(book, thumbnailer);
            // Failures are not written to disk, so a later run can try again.
            if (key.isValid() && !picture.isNull())
                cache->store(key, {Thumbnail{true, picture}});
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, path = book.path, picture] {
                if (!self)
                    return;
                self->m_covers.insert(path, picture);
                emit self->coverReady(path);
            },
            Qt::QueuedConnection);
    });
    return {};
}
