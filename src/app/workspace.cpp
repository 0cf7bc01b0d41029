/*
 * Finds the temporary folder, makes a run's private folder, makes it again when it has vanished,
 * and deletes listed files. Folder paths are handed out with a trailing separator, so a name can
 * be appended directly, and EnsureWorkspaceFolder takes them in that form. Failures come back as
 * an empty string or false, except that deletion reports nothing.
 */
#include "app/workspace.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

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

static QString RandomSuffix()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < 8; ++i)
        s += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(36)]);
    return s;
}

QString CreateWorkspaceFolder(const QString &tempFolder)
{
    const QString base = AddTrailingBackslash(tempFolder);
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Milliseconds cut to 32 bits: 12 s and 345678901 ns give 12345. The number wraps after about
    // 49 days, so it cannot make a name unique by itself.
    const quint32 ticks = quint32(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000);
    // mkdir fails on any existing name, so a folder left by another run (or
    // planted by someone else) is never taken over.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString dir = base + QString::number(ticks) + QLatin1Char('-') + RandomSuffix();
        const QByteArray native = QFile::encodeName(dir);
        if (::mkdir(native.constData(), 0700) == 0)
            return dir + QLatin1Char('/');
        // Only a name clash is worth another suffix; an error such as a missing parent would just
        // recur.
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

bool EnsureWorkspaceFolder(const QString &workDir)
{
    if (workDir.isEmpty())
        return false;
    QString dir = workDir;
    // With the slash left on, lstat below would follow a link to its folder instead of reporting
    // the link.
    if (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    const QByteArray native = QFile::encodeName(dir);
    if (::mkdir(native.constData(), 0700) == 0)
        return true;
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return false;
    // Mode 0700 passes; 0750 fails because the group has rights.
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

void DeleteExtractedFiles(const QStringList &files)
{
    for (const QString &f : files) {
        const QByteArray native = QFile::encodeName(f);
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            ::unlink(native.constData());
    }
}
