#include "aids/bookmarkfile.h"

#include "app/inifile.h"
#include "app/vumo_error.h"
#include "book/treescanner.h"

#include <QFileInfo>

namespace {
// Written as "BookMark", matched without regard to case when read.
const QString kSection = QStringLiteral("BookMark");
const QString kFilename = QStringLiteral("Filename");
const QString kIndex = QStringLiteral("Index");
} // namespace

QString BookmarkFileName(const QString &bookFile)
{
    QString name = QFileInfo(bookFile).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name + QStringLiteral(".bmk");
}

QString BookmarkCaption(const QString &bookmarkPath)
{
    return QFileInfo(bookmarkPath).completeBaseName();
}

Bookmark ReadBookmark(const QString &bookmarkPath)
{
    const IniFile ini(bookmarkPath);
    Bookmark b;
    b.Filename = ini.readString(QStringLiteral("Bookmark"), kFilename);
    b.Index = ini.readInteger(QStringLiteral("Bookmark"), kIndex, 0);
    return b;
}

void WriteBookmark(const QString &bookmarkPath, const QString &bookFile, int index)
{
    IniFile ini(bookmarkPath);
    // A path the format cannot hold (a line break in it) is as unwritable as
    // a read-only folder: no half bookmark is made either way.
    if (!ini.writeString(kSection, kFilename, bookFile) || !ini.writeInteger(kSection, kIndex, index)
        || !ini.save())
        throw VumoError(QStringLiteral("Unable to write to %1").arg(bookmarkPath));
}

QStringList FindBookmarkFiles(TTreeScanner &sysBookmarks, const QString &folder)
{
    QStringList found;
    sysBookmarks.FileMask = QStringLiteral("*.bmk");
    sysBookmarks.Recursive = false;
    sysBookmarks.OnFileFound = [&found](TTreeScanner &sender) {
        sender.ContinueScan = true;
        found << sender.FileFound();
    };
    sysBookmarks.InitialDirectory = folder;
    sysBookmarks.Scan();
    sysBookmarks.OnFileFound = nullptr;
    return found;
}
