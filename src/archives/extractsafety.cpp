/*
 * Turns names stored in archives into places below a destination folder, and creates files and
 * folders there. A caller first normalises a name with SafeRelativePath; OpenExtractTarget and
 * MakeExtractFolder run it again and refuse a name that it would change. EnterFolders then goes
 * down one folder at a time through open descriptors, creating what is absent.
 */
#include "archives/extractsafety.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static bool HasControlCharacter(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// "a\.\b//c.jpg" becomes "a/b/c.jpg", while "/x", "C:x" and "a/../b" give an empty string. So does
// a name with nothing left, such as "./".
QString SafeRelativePath(const QString &stored)
{
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || HasControlCharacter(name))
        return {};
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return {};
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return {};
        parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

QString SafeFileNamePart(const QString &stored)
{
    // Without a separator both searches give -1, so the cut is -1 and the whole name is kept.
    const qsizetype cut = qMax(stored.lastIndexOf(QLatin1Char('/')),
                               stored.lastIndexOf(QLatin1Char('\\')));
    const QString part = stored.mid(cut + 1);
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
        || HasControlCharacter(part))
        return {};
    return part;
}

namespace {
// Closes the descriptor it holds when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() { if (fd >= 0) ::close(fd); }
    // Hands the descriptor to the caller; the -1 left behind keeps the destructor from closing it.
    int release() { int f = fd; fd = -1; return f; }
};
}

// Walks into the folders of `parts` (all but the last when `lastIsFile`),
// creating them; returns a descriptor of the innermost folder or -1.
static int EnterFolders(const QString &dir, const QStringList &parts, qsizetype count)
{
    Fd cur;
    cur.fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cur.fd < 0)
        return -1;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray part = QFile::encodeName(parts.at(i));
        // An existing name is accepted here because an earlier entry may have made the folder; if
        // it is a file, the open below fails.
        if (::mkdirat(cur.fd, part.constData(), 0700) != 0 && errno != EEXIST)
            return -1;
        // O_NOFOLLOW: a folder that is a link (never made by us) is refused.
        const int next = ::openat(cur.fd, part.constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return -1;
        ::close(cur.fd);
        // The parent is closed only after the child is open, since openat needs it.
        cur.fd = next;
    }
    return cur.release();
}

// Returns a descriptor open for writing, which the caller must close, or -1.
int OpenExtractTarget(const QString &dir, const QString &relative, bool replace)
{
    const QString safe = SafeRelativePath(relative);
    if (safe.isEmpty() || safe != relative)
        return -1;
    const QStringList parts = safe.split(QLatin1Char('/'));
    Fd folder;
    // For "a/b/c.jpg" this enters a and b; for a bare file name the count is 0 and the result is
    // `dir` itself.
    folder.fd = EnterFolders(dir, parts, parts.size() - 1);
    if (folder.fd < 0)
        return -1;
    // O_NONBLOCK keeps the open from waiting on a fifo. Without `replace` an existing name makes
    // it fail.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK
                      | (replace ? O_TRUNC : O_EXCL);
    const int fd = ::openat(folder.fd, QFile::encodeName(parts.last()).constData(), flags, 0600);
    if (fd < 0)
        return -1;
    // Refuse anything but a regular file (a fifo or device already there).
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool MakeExtractFolder(const QString &dir, const QString &relative)
{
    const QString safe = SafeRelativePath(relative);
    if (safe.isEmpty() || safe != relative)
        return false;
    const QStringList parts = safe.split(QLatin1Char('/'));
    const int fd = EnterFolders(dir, parts, parts.size());
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
