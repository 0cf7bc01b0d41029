#include "core/archives/sevenzipwatch.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// What tells one state of a file on disk from another: a file written anew
// gets a new inode, or at least a new change time (truncating, writing and
// setting the stored time each set it) and, while it is written, a size of
// its own.
SevenZipWatch::Stamp StampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

} // namespace

SevenZipWatch::SevenZipWatch(const QString &dir, const QStringList &names, QObject *parent)
    : QObject(parent), m_dir(dir), m_names(names)
{
    QSet<QString> seen;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!seen.contains(names.at(i))) {
            seen.insert(names.at(i));
            m_signs.append(i);
            // A file an earlier open left here is no sign of this run's
            // progress until the archiver has written it again.
            const Stamp before = StampOf(dir + names.at(i));
            if (before.exists)
                m_before.insert(names.at(i), before);
        }
        m_last.insert(names.at(i), i);
        for (QString folder = QFileInfo(names.at(i)).path(); folder != QLatin1String(".");
             folder = QFileInfo(folder).path())
            m_unwatched.insert(folder);
    }
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SevenZipWatch::check);
    m_watcher.addPath(dir);
}

bool SevenZipWatch::writtenByThisRun(const QString &name) const
{
    const Stamp now = StampOf(m_dir + name);
    if (!now.exists)
        return false;
    const auto before = m_before.constFind(name);
    return before == m_before.cend() || !(*before == now);
}

void SevenZipWatch::check()
{
    // A folder made since: its files' arrival is a change of its own. What
    // came in it before it was watched is seen by the look below.
    for (auto it = m_unwatched.begin(); it != m_unwatched.end();) {
        if (QFileInfo(m_dir + *it).isDir() && m_watcher.addPath(m_dir + *it))
            it = m_unwatched.erase(it);
        else
            ++it;
    }
    // Files appear in order: once a sign is on disk, all before it are done.
    qsizetype below = m_completeBelow;
    while (m_nextSign < m_signs.size() && writtenByThisRun(m_names.at(m_signs.at(m_nextSign)))) {
        below = m_signs.at(m_nextSign);
        ++m_nextSign;
    }
    for (qsizetype i = m_completeBelow; i < below; ++i) {
        const QString &name = m_names.at(i);
        if (m_last.value(name) == i && !m_told.contains(name)) {
            m_told.insert(name);
            emit fileComplete(name);
        }
    }
    m_completeBelow = below;
}

// The meta-object is compiled here, not in the library's shared moc file,
// so a program links only the classes it uses (the worker needs no decoder).
#include "moc_sevenzipwatch.cpp"
