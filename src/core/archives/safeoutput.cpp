/*
 * Creates, writes and removes files below a root folder, reaching each by descriptors instead of
 * one long path. WalkFolders opens folder after folder relative to its parent, and MakeFolders,
 * EntryExists and OutputFile::open rest on it. MakeFolders has to run before an open, which
 * creates no folders. For cleanup, a listing from EntriesBelow taken before the work tells
 * RemoveNewEntries what to keep.
 */
#include "core/archives/safeoutput.h"

#include "core/base/uniquefd.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString &s) { return QFile::encodeName(s); }

int OpenRoot(const QString &root)
{
    const QString r = root.isEmpty() ? QStringLiteral(".") : root;
    // Without O_NOFOLLOW, so the root itself may be a symbolic link, unlike the folders below it.
    return ::open(Native(r).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Walks root/parts[0..count-1] as real folders, creating missing ones when
// asked. Returns the last folder's descriptor or -1.
int WalkFolders(const QString &root, const QStringList &parts, qsizetype count, bool create)
{
    UniqueFd dir(OpenRoot(root));
    if (dir.get() < 0)
        return -1;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray name = Native(parts.at(i));
        if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
            return -1;
        // EEXIST may also mean a file or a link of that name; the openat below refuses both.
        if (create && ::mkdirat(dir.get(), name.constData(), 0777) != 0 && errno != EEXIST)
            return -1;
        const int next =
            ::openat(dir.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return -1;
        dir.reset(next);
    }
    return dir.release();
}

} // namespace

bool FitsBelow(const QString &root, const QStringList &parts)
{
    // Counted in encoded bytes, not characters: root "/tmp/b" with parts "a" and "p.jpg" gives 6 +
    // 2 + 6 = 14.
    qsizetype length = Native(QDir(root.isEmpty() ? QStringLiteral(".") : root).absolutePath()).size();
    for (const QString &part : parts) {
        const qsizetype n = Native(part).size();
        if (n > NAME_MAX)
            return false;
        length += 1 + n;
    }
    // Strictly less, because PATH_MAX includes the terminating NUL, while NAME_MAX does not.
    return length < PATH_MAX;
}

bool MakeFolders(const QString &root, const QStringList &parts)
{
    if (!FitsBelow(root, parts))
        return false;
    if (!root.isEmpty() && !QDir().mkpath(root))
        return false;
    const int fd = WalkFolders(root, parts, parts.size(), true);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool EntryExists(const QString &root, const QStringList &parts, qint64 *mtime)
{
    if (parts.isEmpty())
        return false;
    UniqueFd dir(WalkFolders(root, parts, parts.size() - 1, false));
    if (dir.get() < 0)
        return false;
    struct stat st {};
    if (::fstatat(dir.get(), Native(parts.last()).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISDIR(st.st_mode))
        return false;
    if (mtime)
        *mtime = qint64(st.st_mtim.tv_sec);
    return true;
}

OutputFile::~OutputFile() { close(); }

bool OutputFile::open(const QString &root, const QStringList &parts, Mode mode)
{
    const bool append = mode == Mode::Append;
    close();
    if (parts.isEmpty() || !FitsBelow(root, parts))
        return false;
    const QByteArray name = Native(parts.last());
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        return false;
    UniqueFd dir(WalkFolders(root, parts, parts.size() - 1, false));
    if (dir.get() < 0)
        return false;
    // O_NONBLOCK keeps a fifo from blocking the open; it is refused below.
    int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    switch (mode) {
    case Mode::Replace: flags |= O_CREAT | O_TRUNC; break;
    // No O_CREAT, so appending to a missing file fails.
    case Mode::Append: flags |= O_APPEND; break;
    case Mode::Exclusive: flags |= O_CREAT | O_EXCL; break;
    }
    const int fd = ::openat(dir.get(), name.constData(), flags, 0666);
    if (fd < 0)
        return false;
    // Checked on the open descriptor, so the entry cannot be swapped between check and use. A
    // device, or a fifo that has a reader, gets this far.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    // Appending to a file of 300 bytes starts at 300, so size() is the file's length, not the
    // bytes written here.
    m_size = append ? qint64(st.st_size) : 0;
    return true;
}

bool OutputFile::write(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        // A signal came before any byte was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so ENOSPC is reported. Bytes from earlier
            // rounds stay in the file and in m_size.
            m_error = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= n;
        m_size += n;
    }
    return true;
}

// Call it after the last write, since a later one moves the time again.
bool OutputFile::setModified(qint64 secsSinceEpoch)
{
    if (m_fd < 0)
        return false;
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(secsSinceEpoch);
    times[1].tv_nsec = 0;
    return ::futimens(m_fd, times) == 0;
}

int OutputFile::release()
{
    const int fd = m_fd;
    // Forgotten here, so that the destructor does not close the caller's descriptor.
    m_fd = -1;
    m_size = 0;
    return fd;
}

void OutputFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}

QSet<QString> EntriesBelow(const QString &dir)
{
    QSet<QString> entries;
    // Links to folders are listed but not entered, as FollowSymlinks is not given; System adds
    // broken links.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.insert(it.next());
    return entries;
}

// Paths are compared as strings, so `before` must come from the same spelling of `dir`.
void RemoveNewEntries(const QString &dir, const QSet<QString> &before)
{
    QStringList folders;
    for (const QString &path : EntriesBelow(dir)) {
        if (before.contains(path))
            continue;
        const QFileInfo info(path);
        // isDir() follows links, so a link to a folder needs the second test; the link is then
        // removed as a file.
        if (info.isDir() && !info.isSymLink())
            folders << path;
        else
            QFile::remove(path);
    }
    // A path is longer than its parent's, so "/b/x/y" (6) goes before "/b/x" (4).
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // rmdir refuses a folder that still holds something, which then stays.
    for (const QString &folder : std::as_const(folders))
        QDir().rmdir(folder);
}
