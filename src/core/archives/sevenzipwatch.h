#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// Tells which files a running `7zz e` (or `x`) has finished, from the
// workspace alone: the archiver writes the entries one after the other in
// archive order, so a file is complete once the file of a later entry
// appears. Only names not written before count as that sign (a name met
// again may be on disk from an earlier entry), and only once this run has
// written them (a file an earlier open left in the workspace is there from
// the start); a name written twice is complete only after its last entry.
// What the last entries leave open, the run's end completes.
class SevenZipWatch : public QObject {
    Q_OBJECT
public:
    // A file's identity and last change on disk.
    struct Stamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 changedSeconds = 0;
        qint64 changedNanoseconds = 0;
        bool operator==(const Stamp &) const = default;
    };

    // `names`: where each file entry lands below `dir`, in archive order
    // (paths with folders for `7zz x`: each folder, its parents too, is
    // watched once it is made).
    SevenZipWatch(const QString &dir, const QStringList &names, QObject *parent = nullptr);

    // Looks at the workspace again (the folder's changes call it too).
    void check();

signals:
    // `name` (relative to the folder) is complete and stays as it is.
    void fileComplete(const QString &name);

private:
    // `name` is on disk, and not as it was when the watch began.
    bool writtenByThisRun(const QString &name) const;

    QString m_dir;
    QStringList m_names;
    QList<qsizetype> m_signs;         // positions of names met for the first time
    QHash<QString, qsizetype> m_last; // each name's last position
    qsizetype m_nextSign = 1;         // the next sign to look for (0 is the first entry)
    qsizetype m_completeBelow = 0;    // every position below this one is written
    QHash<QString, Stamp> m_before;   // signs already on disk when the watch began
    QSet<QString> m_told;
    QSet<QString> m_unwatched;        // folders of names, not made yet
    QFileSystemWatcher m_watcher;
};
