#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFile;
class OutputFile;

// Restorer of SHC backup archives (.wes), which may span volume files
// (book.wes, book.002, ...): per backed-up file a name, an MS-DOS time and a
// stream of raw or zlib blocks. Texts raised directly are VumoErrors; other
// failures end the restore with an error code reported at its end.
class TSHCArchive {
public:
    enum TRestoreMode { rmAll, rmNoOverwrite, rmNewer, rmExisting, rmExistingNewer };

    // Error codes reported at the end of a restore.
    enum {
        errNone = 0,
        errCannotReadFile = 1,
        errOverwriteFailed = 2,
        errCannotReadArchive = 3, // also: a damaged volume change or block length
        errCannotWriteArchive = 4,
        errInvalidArchiveType = 5,
        errCompression = 6,
        errTempFile = 7,
    };
    static QString ErrorText(int code);
    // The largest block, raw or inflated.
    static constexpr int BlockArea = 16384;
    // Longer stored names end the restore with "Stream read error".
    static constexpr qint32 MaxStoredName = 32767;

    TSHCArchive();
    ~TSHCArchive();
    TSHCArchive(const TSHCArchive &) = delete;
    TSHCArchive &operator=(const TSHCArchive &) = delete;

    // Reading settings.
    TRestoreMode RestoreMode = rmAll;
    bool RestoreFullPath = false;
    // Restores every file below the folders of its stored path, drive dropped (StoredFolderPath), instead
    // of by its file name alone. Comes before RestoreFullPath.
    bool RestoreFolders = false;

    std::function<void(TSHCArchive &Sender, const QString &Filename, int Percent, bool &Continue)>
        OnProgress;
    std::function<void(TSHCArchive &Sender, int DiskID, bool &Continue)> OnNeedDisk;
    std::function<void(TSHCArchive &Sender, QString &Filename, qint32 FA, bool &DoRestore)>
        OnRestoreFile;
    // Raised while the restored file is still open; Size is what it holds.
    std::function<void(TSHCArchive &Sender, const QString &Filename, qint64 Size)> OnFileRestored;
    std::function<void(TSHCArchive &Sender, int Error, const QString &ErrString)> OnError;

    // What the component needs of the window when those events are not
    // assigned: the information box with OK and Cancel (true for OK), the
    // error box with OK, and pumping pending window messages.
    std::function<bool(const QString &text)> AskOkCancel;
    std::function<void(const QString &text)> ShowError;
    std::function<void()> ProcessMessages;

    // Restores every file of the archive into `destination`. True when it
    // ended with no error code and was not cancelled; false at once for a
    // missing archive.
    bool RestoreAll(const QString &archivePath, const QString &destination);

    // Where RestoreAll(archivePath,
    // destination) writes each file record, read from the records and the
    // lengths of their blocks alone, as RestoreMode rmAll restores without
    // OnRestoreFile. Per file record in order: its path below the
    // destination ("" for one passed over) and the offset of its record.
    // Not complete when the archive cannot be walked to its end mark
    // (damaged, or in volumes); the lists then end before that point.
    struct Listing {
        QStringList targets;
        QList<qint64> offsets;
        bool complete = false;
    };
    Listing ListRecords(const QString &archivePath, const QString &destination);
    // Restores the one file record at `offset` of the (first) volume as
    // RestoreAll would, reporting no error. True when it was restored whole.
    bool RestoreRecord(const QString &archivePath, const QString &destination, qint64 offset);
    // Asked before each file record, by its index among them; a record it declines is passed over.
    std::function<bool(int record)> TakeRecord;

    int ErrorCode() const { return m_error; }
    int FilesRestored() const { return m_restored; }
    // The stored names of the file records the last RestoreAll read.
    const QStringList &StoredNames() const { return m_storedNames; }
    bool Busy() const { return m_busy; }

private:
    struct Target {
        QStringList parts;   // below the destination
        QString path;        // as reported to the events
        qint32 fileAge = 0;
        bool valid = false;  // a file record came before
    };

    struct Running;
    void begin(const QString &destination);
    void restoreRecords();
    // One record at the volume's position; gives its storedNameLength.
    qint32 restoreRecord(bool &restore, int &record);
    void restoreFile(bool restore);
    void changeVolume(const QString &storedName, bool restore);
    void finishTarget(OutputFile &out);
    void readBlockStream(OutputFile *out);
    void stop(int code);
    bool openVolume(const QString &path);
    bool visited(const QString &path) const;
    QStringList targetParts(const QString &storedName, bool *inside) const;
    bool older(const QStringList &parts, qint32 fileAge) const;

    qint32 readInt32();
    QByteArray readBytes(qint64 count);
    void skipBytes(qint64 count);

    std::unique_ptr<QFile> m_volume;
    QString m_archivePath;
    QString m_destination;
    QSet<QString> m_visited;
    Target m_current;
    qint32 m_totalSize = 0;
    qint64 m_done = 0;
    int m_error = 0;
    int m_restored = 0;
    QStringList m_storedNames;
    bool m_continue = true;
    bool m_busy = false;
    std::unique_ptr<char[]> m_in;
    std::unique_ptr<char[]> m_out;
};
