#pragma once

#include <QString>
#include <QStringList>

// The run's private workspace folder and the small path helpers the book
// code shares.

// The system's temporary folder with a trailing separator, or "" when none can be had.
QString GetTempFolder();

// "" for "", P when it already ends with the separator, else P + "/".
QString AddTrailingBackslash(const QString &path);

// The run's workspace: a folder under the temporary folder that belongs to
// this run alone. It is made exclusively (never an existing folder), mode
// 0700, named from the tick count plus random characters, and locked (flock
// on the folder) for as long as this object holds it, so that a later start
// tells the workspace of a running reader from one whose reader died.
// Everything the reader deletes in it is reached from the folder held, never
// through a path that could lead elsewhere.
class Workspace {
public:
    Workspace() = default;
    ~Workspace();
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;

    // Makes a fresh folder under `tempFolder` and holds it (a folder held
    // before is let go, not removed). False when none could be made; failure()
    // then names the folder and the system's reason.
    bool CreateWorkspaceFolder(const QString &tempFolder);
    // True when path() still names the folder held and it is private to us
    // (a real folder, our own, mode 0700). Otherwise (the folder command
    // removed it, or something else now stands at its path) the folder is
    // made again at the same path when nothing is there, else fresh under a
    // new name; false when neither can be made.
    bool EnsureWorkspaceFolder();

    // With a trailing separator; "" until a folder was made.
    QString path() const { return m_path; }
    // The message for an open that cannot have a workspace; "" while it can.
    QString failure() const { return m_failure; }

    // Deletes every listed file that lies inside the workspace; missing or
    // undeletable files, folders and paths outside it are skipped. With
    // `removeFolders`, the folders on the way to the listed paths (and listed
    // folders) are removed too, deepest first, where that left them empty.
    void DeleteExtractedFiles(const QStringList &files, bool removeFolders = false) const;
    // Removes the folder when it is empty (a failure is ignored) and lets it go.
    void RemoveWorkspaceFolder();

private:
    bool holdsIntactFolder() const;
    bool makeAt(const QString &dir);
    void release();

    QString m_temp;
    QString m_path;
    QString m_failure;
    int m_fd = -1;
};

// Removes, folder and contents, the workspaces that earlier runs of the reader
// left in `tempFolder` when they were killed or crashed: folders named as
// workspaces are named, owned by this user, mode 0700, not links, and whose
// lock no running reader holds. Nothing else is touched, and links inside are
// removed, never followed.
void RemoveStaleWorkspaces(const QString &tempFolder);
