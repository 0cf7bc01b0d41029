#include "core/archives/extractsafety.h"

#include "core/archives/safeoutput.h"

#include <QFile>
#include <QStringList>

static bool HasControlCharacter(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// "C:x" names a place on a drive: never a name we write.
static bool HasDrivePrefix(const QString &s)
{
    return s.size() >= 2 && s.at(1) == QLatin1Char(':') && s.at(0).isLetter();
}

QString SafeRelativePath(const QString &stored)
{
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || HasControlCharacter(name))
        return {};
    if (HasDrivePrefix(name))
        return {};
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return {};
        parts.append(part);
    }
    // Checked again once leading "." and empty parts are gone ("./C:x"), so
    // the result passes this function unchanged, as the reader requires.
    const QString result = parts.join(QLatin1Char('/'));
    if (HasDrivePrefix(result))
        return {};
    return result;
}

QString SafeRelativePathIn(const QString &dir, const QString &stored)
{
    const QString safe = SafeRelativePath(stored);
    if (safe.isEmpty() || !FitsBelow(dir, safe.split(QLatin1Char('/'))))
        return {};
    return safe;
}

QString SafeFileNamePart(const QString &stored)
{
    const qsizetype cut = qMax(stored.lastIndexOf(QLatin1Char('/')),
                               stored.lastIndexOf(QLatin1Char('\\')));
    const QString part = stored.mid(cut + 1);
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
        || HasControlCharacter(part) || HasDrivePrefix(part))
        return {};
    return part;
}

// The folders and files themselves are made by the same code as our own
// readers use (safeoutput.h): walked into without following links, files
// opened only when they are regular files.

int OpenExtractTarget(const QString &dir, const QString &relative, bool replace)
{
    const QString safe = SafeRelativePath(relative);
    if (safe.isEmpty() || safe != relative)
        return -1;
    const QStringList parts = safe.split(QLatin1Char('/'));
    if (!FitsBelow(dir, parts) || !MakeFolders(dir, parts.mid(0, parts.size() - 1)))
        return -1;
    OutputFile out;
    if (!out.open(dir, parts, replace ? OutputFile::Mode::Replace : OutputFile::Mode::Exclusive))
        return -1;
    return out.release();
}

bool MakeExtractFolder(const QString &dir, const QString &relative)
{
    const QString safe = SafeRelativePath(relative);
    if (safe.isEmpty() || safe != relative)
        return false;
    return MakeFolders(dir, safe.split(QLatin1Char('/')));
}
