#include "core/base/workspace.h"

#include "core/base/reporttexts.h"
#include "core/base/uniquefd.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

QString GetTempFolder()
{
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || temp.size() >= 260)
        return QString();
    return AddTrailingBackslash(temp);
}

QString AddTrailingBackslash(const QString &path)
{
    if (path.isEmpty())
        return QString();
    if (path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

namespace {

constexpr int kSuffixLength = 8;
const char kSuffixAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

QString RandomSuffix()
{
    QString s;
    for (int i = 0; i < kSuffixLength; ++i)
        s += QLatin1Char(kSuffixAlphabet[QRandomGenerator::system()->bounded(36)]);
    return s;
}

// "<tick count>-<suffix>", as CreateWorkspaceFolder names them.
bool IsWorkspaceName(const char *name)
{
    const char *p = name;
    if (*p < '0' || *p > '9')
        return false;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (p - name > 10 || *p != '-')
        return false;
    const size_t suffix = std::strlen(++p);
    return suffix == kSuffixLength && std::strspn(p, kSuffixAlphabet) == suffix;
}

// A real folder of ours that nobody else may enter: what a workspace is.
bool IsPrivateFolder(const struct stat &st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 07777) == 0700;
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder a starting reader has made but not yet locked and opened to
// itself (MakeLockedFolder): ours, mode 0500.
bool IsUnclaimedFolder(const struct stat &st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 07777) == 0500;
}

// Makes the folder `native` (never an existing one), opens and locks it.
// It is made without write permission and gets 0700 only once locked, so a
// sweep by another starting reader, which empties 0700 folders only, never
// takes it for a dead run's. A sweep may remove it while still unlocked
// (RemoveIfStale: a reader killed right after its mkdir leaves one); then
// the name no longer leads to the folder held, and the call fails with
// EEXIST so that the caller tries another name. Returns the held
// descriptor, or -1 with errno set.
int MakeLockedFolder(const QByteArray &native)
{
    if (::mkdir(native.constData(), 0500) != 0)
        return -1;
    UniqueFd fd(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat held {}, named {};
    if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0
        && ::fchmod(fd.get(), 0700) == 0) {
        if (::fstat(fd.get(), &held) == 0 && ::lstat(native.constData(), &named) == 0
            && SameFile(held, named))
            return fd.release();
        errno = EEXIST;   // swept before it was locked; the name is another's now
        return -1;
    }
    const int error = (fd.get() < 0 && errno == ENOENT) || errno == EWOULDBLOCK ? EEXIST : errno;
    fd.reset();
    ::rmdir(native.constData());
    errno = error;
    return -1;
}

// The names in the folder `dir`, read before anything in it is removed.
std::vector<std::string> EntryNames(int dir)
{
    std::vector<std::string> names;
    const int copy = ::dup(dir);
    if (copy < 0)
        return names;
    DIR *d = ::fdopendir(copy);
    if (!d) {
        ::close(copy);
        return names;
    }
    ::rewinddir(d);
    while (const dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(d);
    return names;
}

// Empties the folder `dir`, every step relative to a folder already open:
// links are removed as links, and deeper than `depth` levels nothing is.
void RemoveContents(int dir, int depth)
{
    for (const std::string &name : EntryNames(dir)) {
        struct stat st {};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(st.st_mode)) {
            ::unlinkat(dir, name.c_str(), 0);
            continue;
        }
        if (depth <= 0)
            continue;
        // A back-end may have kept an archive's read-only folder modes; a
        // folder that stays closed to us cannot be emptied anyway.
        if ((st.st_mode & S_IRWXU) != S_IRWXU && st.st_uid == ::getuid()
            && ::fchmodat(dir, name.c_str(), S_IRWXU, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        UniqueFd sub(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (sub.get() < 0)
            continue;
        RemoveContents(sub.get(), depth - 1);
        sub.reset();
        ::unlinkat(dir, name.c_str(), AT_REMOVEDIR);
    }
}

// Removes the empty folder `name` (found as `named`) that a reader killed
// between its mkdir and its lock left behind. Its lock tells a dead maker
// from one still starting: a maker that finds the lock taken, or the folder
// gone, tries another name.
void RemoveIfUnclaimed(int temp, const char *name, const struct stat &named)
{
    UniqueFd fd(::openat(temp, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat held {};
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(fd.get(), &held) != 0
        || !SameFile(held, named) || !IsUnclaimedFolder(held))
        return;
    struct stat now {};
    // Only an empty folder goes (rmdir refuses any other), and only while
    // the name still stands for it.
    if (::fstatat(temp, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, now))
        ::unlinkat(temp, name, AT_REMOVEDIR);
}

// Removes the workspace `name` in the folder `temp` if it is one of ours whose
// reader is gone: a running reader holds its lock.
void RemoveIfStale(int temp, const char *name)
{
    struct stat named {};
    if (::fstatat(temp, name, &named, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (IsUnclaimedFolder(named)) {
        RemoveIfUnclaimed(temp, name, named);
        return;
    }
    if (!IsPrivateFolder(named))
        return;
    UniqueFd fd(::openat(temp, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat held {};
    if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0 || !SameFile(held, named)
        || !IsPrivateFolder(held))
        return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    RemoveContents(fd.get(), 256);
    // Removed only while the name still stands for the folder emptied.
    if (::fstatat(temp, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
        ::unlinkat(temp, name, AT_REMOVEDIR);
}

// The folders inside the workspace `base` that lead to the listed paths, and
// the listed paths themselves (a listed folder), as relative parts: the
// deepest first. Paths outside the workspace or with "." or ".." parts are
// passed over.
std::vector<QStringList> FoldersOf(const QStringList &paths, const QString &base)
{
    QSet<QString> seen;
    std::vector<QStringList> folders;
    for (const QString &p : paths) {
        if (!p.startsWith(base))
            continue;
        QStringList parts = p.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.contains(QLatin1String(".")) || parts.contains(QLatin1String("..")))
            continue;
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString key = parts.join(QLatin1Char('/'));
            if (seen.contains(key))
                break;   // so are its parents
            seen.insert(key);
            folders.push_back(parts);
        }
    }
    std::stable_sort(folders.begin(), folders.end(),
                     [](const QStringList &a, const QStringList &b) { return a.size() > b.size(); });
    return folders;
}

// Removes each of `folders` (relative to the open folder `root`) that is an
// empty real folder, walking down without following links; files and folders
// that still hold something stay.
void RemoveEmptyFolders(int root, const std::vector<QStringList> &folders)
{
    for (const QStringList &parts : folders) {
        UniqueFd below;
        int dir = root;
        for (qsizetype i = 0; dir >= 0 && i + 1 < parts.size(); ++i) {
            below.reset(::openat(dir, QFile::encodeName(parts[i]).constData(),
                                 O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            dir = below.get();
        }
        const QByteArray name = QFile::encodeName(parts.last());
        struct stat st {};
        if (dir >= 0 && ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(st.st_mode))
            ::unlinkat(dir, name.constData(), AT_REMOVEDIR);
    }
}

} // namespace

Workspace::~Workspace()
{
    release();
}

void Workspace::release()
{
    if (m_fd >= 0)
        ::close(m_fd);   // lets the lock go
    m_fd = -1;
}

bool Workspace::makeAt(const QString &dir)
{
    release();
    m_fd = MakeLockedFolder(QFile::encodeName(dir));
    if (m_fd < 0)
        return false;
    m_path = AddTrailingBackslash(dir);
    m_failure.clear();
    return true;
}

bool Workspace::CreateWorkspaceFolder(const QString &tempFolder)
{
    release();
    m_temp = tempFolder;
    m_path.clear();
    int error = EEXIST;
    if (tempFolder.isEmpty()) {
        // The system's temporary folder could not be had (GetTempFolder).
        error = QDir::tempPath().isEmpty() ? ENOENT : ENAMETOOLONG;
    } else {
        const QString base = AddTrailingBackslash(QDir(tempFolder).absolutePath());
        timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const quint32 ticks = quint32(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000);
        // mkdir fails on any existing name, so a folder left by another run
        // (or planted by someone else) is never taken over.
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (makeAt(base + QString::number(ticks) + QLatin1Char('-') + RandomSuffix()))
                return true;
            error = errno;
            if (error != EEXIST)
                break;
        }
    }
    QString folder = QDir::cleanPath(tempFolder.isEmpty() ? QDir::tempPath() : tempFolder);
    m_failure = ReportText(Report::NoWorkspace).arg(folder, Reason(error));
    return false;
}

bool Workspace::holdsIntactFolder() const
{
    if (m_fd < 0 || m_path.isEmpty())
        return false;
    struct stat held {}, named {};
    return ::fstat(m_fd, &held) == 0
           && ::lstat(QFile::encodeName(QDir::cleanPath(m_path)).constData(), &named) == 0
           && SameFile(held, named) && IsPrivateFolder(named);
}

bool Workspace::EnsureWorkspaceFolder()
{
    if (holdsIntactFolder())
        return true;
    // After the folder command the same path is made again, exclusively: a
    // link or folder that stands there now is never used.
    if (!m_path.isEmpty() && makeAt(QDir::cleanPath(m_path)))
        return true;
    return CreateWorkspaceFolder(m_temp);
}

void Workspace::DeleteExtractedFiles(const QStringList &files, bool removeFolders) const
{
    if (m_fd < 0)
        return;
    for (const QString &f : files) {
        if (!f.startsWith(m_path))
            continue;
        const QStringList parts = f.mid(m_path.size()).split(QLatin1Char('/'));
        // Walk down from the held folder, one level at a time, links not followed.
        UniqueFd below;
        int dir = m_fd;
        bool reached = true;
        for (qsizetype i = 0; reached && i < parts.size(); ++i) {
            const QString &part = parts[i];
            if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
                reached = false;
                break;
            }
            const QByteArray name = QFile::encodeName(part);
            if (i + 1 < parts.size()) {
                below.reset(::openat(dir, name.constData(),
                                     O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                dir = below.get();
                reached = dir >= 0;
                continue;
            }
            struct stat st {};
            if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
                ::unlinkat(dir, name.constData(), 0);
        }
    }
    if (removeFolders)
        RemoveEmptyFolders(m_fd, FoldersOf(files, m_path));
}

void Workspace::RemoveWorkspaceFolder()
{
    if (!holdsIntactFolder())
        return;
    if (::rmdir(QFile::encodeName(QDir::cleanPath(m_path)).constData()) == 0)
        release();
}

void RemoveStaleWorkspaces(const QString &tempFolder)
{
    if (tempFolder.isEmpty())
        return;
    UniqueFd temp(::open(QFile::encodeName(tempFolder).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (temp.get() < 0)
        return;
    for (const std::string &name : EntryNames(temp.get()))
        if (IsWorkspaceName(name.c_str()))
            RemoveIfStale(temp.get(), name.c_str());
}
