#pragma once

#include "core/pages/pagelist.h"

#include <QString>
#include <functional>

// Walks a folder (and optionally its subfolders) and reports each file that
// matches a wildcard mask, folder by folder, in PathCollator order. Pumps the
// application's events once per folder so the window stays live.
class TTreeScanner {
public:
    using Event = std::function<void(TTreeScanner &sender)>;

    Event OnDirectoryFound;
    Event OnDirectoryDone;
    Event OnFileFound;

    QString InitialDirectory;
    QString FileMask;
    bool Recursive = true;
    // A folder is visited only while this is true; handlers may clear it.
    bool ContinueScan = false;

    const QString &FileFound() const { return m_fileFound; }
    qint32 FileSize() const { return m_fileSize; }
    bool SearchInProgress() const { return m_searchInProgress; }

    void Scan();
    void ScanFolder(const QString &folder);

    // The normalisation Scan applies to InitialDirectory.
    static QString NormaliseFolder(const QString &path);
    // Case-insensitive wildcard match of a file name (* and ?).
    static bool MatchesMask(const QString &name, const QString &mask);

private:
    PathCollator m_collator;
    QString m_fileFound;
    qint32 m_fileSize = 0;
    bool m_searchInProgress = false;
};
