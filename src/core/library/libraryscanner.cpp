/*
 * Walks the added folders, compares what is there with what the index remembers, and writes the
 * difference back. Known books with the same size and time are skipped; the rest are probed on a
 * thread pool, one batch ahead of the batch being written, while all index writes stay on the
 * calling thread. Remembered books that were not met are held back until every batch is written,
 * because a new book may turn out to be one of them; those still unmatched are marked missing
 * last.
 */
#include "core/library/libraryscanner.h"

#include "core/book/readingplaces.h"
#include "core/library/bookprobe.h"
#include "core/library/libraryindex.h"
#include "core/pages/pagekind.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <memory>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {

struct Found {
    QString path;
    QString folder;   // the added folder
    qint64 size = 0;
    qint64 mtime = 0;
};

// The books under `root`: files of the kinds the reader opens, and folders
// that hold pages but no book files (a folder of pictures).
// The folders under it go to `folders`.
void Walk(const QString &root, bool allKinds, QList<Found> &out, QStringList &folders)
{
    QSet<QString> withPages, withBooks;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Folders are told apart first, so a folder whose name ends like a book file is not taken
        // for one.
        if (info.isDir()) {
            folders << info.absoluteFilePath();
        } else if (IsLibraryBookFile(info.fileName())) {
            out.append({info.absoluteFilePath(), root, info.size(),
                        info.lastModified().toMSecsSinceEpoch()});
            withBooks.insert(info.absolutePath());
        } else if (IsPageName(info.fileName(), allKinds)) {
            withPages.insert(info.absolutePath());
        }
    }
    // This has to wait for the end of the walk, since a book file may turn up after the pictures
    // beside it. A folder book has size 0, so a later scan notices a change by the folder's time
    // alone.
    for (const QString &dir : std::as_const(withPages))
        if (!withBooks.contains(dir))
            out.append({dir, root, 0, QFileInfo(dir).lastModified().toMSecsSinceEpoch()});
}

bool Under(const QString &path, const QStringList &folders)
{
    // A folder book can be the added folder itself, hence the equality. The slash keeps
    // "/comics2/a" from counting as under "/comics".
    for (const QString &f : folders)
        if (path == f || path.startsWith(f + QLatin1Char('/')))
            return true;
    return false;
}

} // namespace

QStringList FoldersToWatch(const QStringList &added, const QStringList &found, int cap)
{
    QStringList out = added.mid(0, cap);
    QList<std::pair<qsizetype, QString>> byDepth;
    byDepth.reserve(found.size());
    // The number of slashes is the depth, and equal depths sort by path. With cap 3, added /a and
    // found /a/x/y, /a/z, /a/x, the result is /a, /a/x, /a/z.
    for (const QString &f : found)
        byDepth.append({f.count(QLatin1Char('/')), f});
    std::sort(byDepth.begin(), byDepth.end());
    for (const auto &[depth, folder] : std::as_const(byDepth)) {
        if (out.size() >= cap)
            break;
        out << folder;
    }
    return out;
}

LibraryScanner::LibraryScanner(LibraryIndex &index, ReadingPlaces *places,
                               const BookOptions &options)
    : m_index(index), m_places(places), m_options(options)
{
}

ScanCounts LibraryScanner::scan()
{
    ScanCounts counts;
    const QStringList folders = m_index.folders();
    QList<Found> found;
    for (const QString &folder : folders)
        Walk(folder, m_options.allPictureKinds, found, counts.folders);
    counts.found = int(found.size());

    QHash<QString, LibraryIndex::Seen> seen = m_index.seen();
    QList<LibraryBook> toRead;
    QList<qint64> cameBack;
    for (const Found &f : std::as_const(found)) {
        const auto known = seen.constFind(f.path);
        if (known != seen.cend()) {
            // A missing book that is back unchanged, as after a drive is mounted again, needs its
            // state set and no new read.
            const bool same = known->size == f.size && known->mtime == f.mtime;
            if (same && known->state == LibraryBook::State::Missing)
                cameBack << known->id;
            // Whatever is met leaves `seen`, so that the entries left over are the books not
            // found. `known` must not be used after this.
            seen.erase(known);
            if (same)
                continue;
        }
        LibraryBook book;
        book.path = f.path;
        book.folder = f.folder;
        book.size = f.size;
        book.mtime = f.mtime;
        toRead << book;
    }
    // What is left of `seen` under the folders is gone from its place:
    // missing, unless a new book turns out to be it.
    QHash<qint64, QString> vanished;          // id -> its old path
    QHash<QString, qint64> vanishedByKey;     // content key -> id
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        // Books outside the current folders were not looked for, so their absence says nothing.
        // Those already missing are not counted again.
        if (!Under(it.key(), folders) || it->state == LibraryBook::State::Missing)
            continue;
        vanished.insert(it->id, it.key());
        // Books without a key cannot be matched by content. When two vanished books share a key,
        // one can be moved and the other ends up missing.
        if (!it->contentKey.isEmpty())
            vanishedByKey.insert(it->contentKey, it->id);
    }

    QThreadPool pool;
    if (threads > 0)
        pool.setMaxThreadCount(threads);
    const int total = int(toRead.size());
    if (progress)
        progress(0, total);
    const BookOptions options = m_options;
    // The next batch's directories are read while this one is written.
    const auto probe = [&](int start) {
        // The batch lives on the heap so that its address holds while the pair is moved: the
        // pool's threads change its books in place.
        auto batch = std::make_unique<QList<LibraryBook>>(toRead.mid(start, kBatch));
        QFuture<void> done = QtConcurrent::map(&pool, *batch,
                                               [options](LibraryBook &b) { ProbeBook(b, options); });
        return std::make_pair(std::move(batch), done);
    };
    auto next = probe(0);
    for (int start = 0; start < total; start += kBatch) {
        next.second.waitForFinished();
        const std::unique_ptr<QList<LibraryBook>> ready = std::move(next.first);
        const QList<LibraryBook> &batch = *ready;
        // With 600 books the batches start at 0, 256 and 512, and the last holds 88. After the
        // last one starts, `next` still holds the finished future, so waiting on it below returns
        // at once.
        if (start + kBatch < total)
            next = probe(start + kBatch);
        if (stop) {
            // Each early return waits first, because `next` owns the list the threads are writing
            // to. Returning here also leaves the vanished books unmarked, as unread books might
            // still match them.
            next.second.cancel();
            next.second.waitForFinished();
            counts.stopped = true;
            return counts;
        }
        if (!m_index.begin()) {
            next.second.waitForFinished();
            counts.failed = true;
            return counts;
        }
        for (const LibraryBook &b : std::as_const(batch)) {
            // take() gives 0 for a key not held, and removes a match so that a second copy of the
            // book becomes a new row.
            const qint64 id = vanishedByKey.take(b.contentKey);
            if (!b.contentKey.isEmpty() && id) {
                const QString from = vanished.take(id);
                // The row must move before putBook(), which keeps the id, time added and read mark
                // of the path it finds.
                m_index.moveBook(id, b.path);
                if (m_places) {
                    if (const auto place = m_places->find(from))
                        m_places->store(b.path, *place);
                }
                ++counts.moved;
            }
            if (!m_index.putBook(b))
                counts.failed = true;
            if (b.state == LibraryBook::State::Unreadable)
                ++counts.unreadable;
            ++counts.read;
        }
        // The commit runs even after a failed putBook(), so the transaction is closed before the
        // scan gives up.
        if (!m_index.commit() || counts.failed) {
            next.second.waitForFinished();
            counts.failed = true;
            return counts;
        }
        if (progress)
            progress(std::min(start + kBatch, total), total);
    }
    if (!vanished.isEmpty() || !cameBack.isEmpty()) {
        if (!m_index.begin()) {
            counts.failed = true;
            return counts;
        }
        for (auto it = vanished.cbegin(); it != vanished.cend(); ++it) {
            m_index.setState(it.key(), LibraryBook::State::Missing);
            ++counts.missing;
        }
        for (qint64 id : std::as_const(cameBack))
            m_index.setState(id, LibraryBook::State::Present);
        counts.failed = !m_index.commit();
    }
    return counts;
}
