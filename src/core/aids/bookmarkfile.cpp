#include "core/aids/bookmarkfile.h"

#include "core/base/inifile.h"
#include "core/base/reporttexts.h"
#include "core/base/userfolders.h"
#include "core/base/vumo_error.h"
#include "core/base/workspace.h"
#include "core/book/treescanner.h"
#include "core/pages/pagelist.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {
// Written as "BookMark", matched without regard to case when read.
const QString kSection = QStringLiteral("BookMark");
const QString kFilename = QStringLiteral("Filename");
const QString kIndex = QStringLiteral("Index");
const QString kPage = QStringLiteral("Page");

// Beside a bookmark's name in the written folder: the bookmark of that name
// in a later folder was deleted. Not "*.bmk", so never listed itself.
QString DeletedMark(const QString &folder, const QString &name)
{
    return AddTrailingBackslash(folder) + name + QStringLiteral(".deleted");
}

// A page name that cannot be stored only costs the bookmark its name: the
// index still finds the page, as it did before names were kept.
bool WritePage(IniFile &ini, const QString &page)
{
    if (page.isEmpty() && !ini.contains(kSection, kPage))
        return true;
    return ini.writeString(kSection, kPage, page) || ini.writeString(kSection, kPage, QString());
}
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
    b.Page = ini.readString(QStringLiteral("Bookmark"), kPage);
    return b;
}

void WriteBookmark(const QString &bookmarkPath, const QString &bookFile, int index,
                   const QString &page)
{
    IniFile ini(bookmarkPath);
    // A path the format cannot hold (a line break in it) is as unwritable as
    // a read-only folder: no half bookmark is made either way.
    if (!ini.writeString(kSection, kFilename, bookFile) || !ini.writeInteger(kSection, kIndex, index)
        || !WritePage(ini, page) || !ini.save())
        throw VumoError(ReportText(Report::BookmarkUnwritable).arg(bookmarkPath));
}

QString BookmarkFolder(const QString &programFile)
{
    return PerProgramFolder(UserDataRoot(), programFile) + QStringLiteral("/BMK/");
}

QString ProgramBookmarkFolder(const QString &programFile)
{
    return AddTrailingBackslash(QFileInfo(programFile).absolutePath()) + QStringLiteral("BMK/");
}

QStringList BookmarkFolders(const QString &programFile)
{
    return {BookmarkFolder(programFile), ProgramBookmarkFolder(programFile)};
}

QStringList FindBookmarkFiles(TTreeScanner &sysBookmarks, const QStringList &folders)
{
    QStringList found;
    QSet<QString> names;
    bool later = false;
    sysBookmarks.FileMask = QStringLiteral("*.bmk");
    sysBookmarks.Recursive = false;
    sysBookmarks.OnFileFound = [&found, &names, &later, &folders](TTreeScanner &sender) {
        sender.ContinueScan = true;
        const QString path = sender.FileFound();
        const QString name = QFileInfo(path).fileName();
        if (names.contains(name) || (later && QFileInfo::exists(DeletedMark(folders.first(), name))))
            return;
        names.insert(name);
        found << path;
    };
    for (const QString &folder : folders) {
        sysBookmarks.InitialDirectory = folder;
        sysBookmarks.Scan();
        later = true;
    }
    sysBookmarks.OnFileFound = nullptr;
    // Each scan is sorted; the folders' lists are merged into one order.
    const PathCollator collator;
    std::stable_sort(found.begin(), found.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return found;
}

bool DeleteBookmark(const QString &name, const QStringList &folders)
{
    if (folders.isEmpty())
        return false;
    const QString mine = AddTrailingBackslash(folders.first()) + name;
    QFile::remove(mine);
    if (QFileInfo::exists(mine))
        return false;
    // The folder beside the program is never written: its bookmark of this
    // name is hidden, or it would come back in the list the next time.
    for (qsizetype i = 1; i < folders.size(); ++i) {
        if (!QFileInfo::exists(AddTrailingBackslash(folders.at(i)) + name))
            continue;
        QFile mark(DeletedMark(folders.first(), name));
        if (!mark.exists() && !mark.open(QIODevice::WriteOnly))
            return false;
        break;
    }
    return true;
}
