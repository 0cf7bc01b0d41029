/*
 * Lists the files at every depth below a folder, hidden and system ones included, unsorted.
 */
#include "core/book/workspacefiles.h"

#include <QDirIterator>

QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}
