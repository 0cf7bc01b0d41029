#pragma once

#include "core/archives/failuretexts.h"
#include "core/base/vumo_error.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Writing below a destination folder without ever leaving it: every folder on
// the way is opened relative to the one above it and never through a symbolic
// link, and no link, device or fifo is ever created or written through. The
// destination folder itself is trusted (the caller chose it).

// Whether root/parts... stays within what the system can name: every part at
// most NAME_MAX bytes, and the whole path, from `root` made absolute, shorter
// than PATH_MAX. A longer one could be made folder by folder, but never
// opened or removed by its path again (the workspace would stay behind for
// good), so every kind leaves such a name out like any other unsafe name,
// before anything is made for it; MakeFolders and OutputFile refuse it too.
bool FitsBelow(const QString &root, const QStringList &parts);

// Makes sure `root` and root/parts... exist as real folders, creating the
// missing ones from the top down. False when one cannot be made, a part is
// something other than a folder (a file, a link), or the path does not fit
// (FitsBelow).
bool MakeFolders(const QString &root, const QStringList &parts);

// Whether root/parts... names an existing non-folder entry (without following
// a final link). `mtime`, when given, receives its modification time in
// seconds since the epoch.
bool EntryExists(const QString &root, const QStringList &parts, qint64 *mtime = nullptr);

// One output file below a destination folder.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    enum class Mode {
        Replace,     // create, or truncate a regular file of that name
        Append,      // an existing regular file, written at its end
        Exclusive,   // create; an existing entry of that name makes it fail
    };
    // Opens root/parts... as `mode` says. The folders on the way must exist.
    // Fails for empty `parts`, a path that does not fit (FitsBelow), a target
    // that is a folder, a link or anything but a regular file.
    bool open(const QString &root, const QStringList &parts, Mode mode = Mode::Replace);
    // Hands the descriptor over to the caller, who closes it.
    int release();
    bool isOpen() const { return m_fd >= 0; }
    // Writes all of `data`; false on a short write, error() then says why.
    bool write(const char *data, qint64 size);
    // The errno of the write that failed (0 before any did).
    int error() const { return m_error; }
    qint64 size() const { return m_size; }
    // Sets the last-write time (seconds since the epoch), leaving access time.
    bool setModified(qint64 secsSinceEpoch);
    void close();

private:
    int m_fd = -1;
    qint64 m_size = 0;
    int m_error = 0;
};

// The system refused to write a file of a book into `folder` (`error` is
// errno: the disk full, a quota or a size limit reached). Its text names the
// folder and the reason; whoever started the unpack takes away what it wrote.
class WriteRefused : public VumoError {
public:
    WriteRefused(const QString &folder, int error)
        : VumoError(FailureText::WriteFailureText(folder, error))
    {
    }
};

// Every file and folder below `dir`, as absolute paths.
QSet<QString> EntriesBelow(const QString &dir);
// Removes what lies below `dir` and is not in `before` (taken with
// EntriesBelow before an unpack): the files, then the folders that are empty
// then, deepest first. What was there before stays.
void RemoveNewEntries(const QString &dir, const QSet<QString> &before);
