#pragma once

#include <QString>
#include <QStringList>

// Writing below a destination folder without ever leaving it: every folder on
// the way is opened relative to the one above it and never through a symbolic
// link, and no link, device or fifo is ever created or written through. The
// destination folder itself is trusted (the caller chose it).

// Makes sure `root` and root/parts... exist as real folders, creating the
// missing ones from the top down. False when one cannot be made or a part is
// something other than a folder (a file, a link).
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
    // Fails for empty `parts`, a target that is a folder, a link or anything
    // but a regular file.
    bool open(const QString &root, const QStringList &parts, Mode mode = Mode::Replace);
    // Hands the descriptor over to the caller, who closes it.
    int release();
    bool isOpen() const { return m_fd >= 0; }
    // Writes all of `data`; false on a short write.
    bool write(const char *data, qint64 size);
    qint64 size() const { return m_size; }
    // Sets the last-write time (seconds since the epoch), leaving access time.
    bool setModified(qint64 secsSinceEpoch);
    void close();

private:
    int m_fd = -1;
    qint64 m_size = 0;
};
