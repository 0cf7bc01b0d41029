#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// One entry record of a ZLB archive, as stored (names are raw bytes of the
// stored length).
struct TZLBEntry {
    QByteArray entryName;
    QByteArray entryFolder;
    qint32 unpackedSize = 0;
    quint32 dataOffset = 0;
    quint32 dataCrc = 0;
    quint8 storedFlag = 0;
};

// The 36-byte trailer at the end of a ZLB archive (the fields the reader uses).
struct TZLBTrailer {
    quint32 archiveCrc = 0;
    qint32 entryCount = 0;
    quint32 listOffset = 0;
    quint8 listPacked = 0;
};

// Reader of ZLB image libraries (.ilib): files stored raw or as zlib streams,
// an entry list (raw or packed) and a trailer with a CRC-32 of everything
// before it. Raises VumoError with the format's fixed texts.
class TZLBArchive {
public:
    TZLBArchive() = default;
    ~TZLBArchive(); // closes without a progress report
    TZLBArchive(const TZLBArchive &) = delete;
    TZLBArchive &operator=(const TZLBArchive &) = delete;

    // Reading settings.
    bool ExtractWithPath = false;
    bool CheckCRC = false;

    std::function<void(const QString &Filename, bool &Replace)> OnReplaceFile;
    std::function<void(const QString &filename)> OnFileExtracted;
    std::function<void(TZLBArchive &Sender)> OnArchiveOpened;
    std::function<void(const QString &Msg, int Percentage)> OnProgress;
    // Asked by ExtractAll before each entry, by its index; an entry it declines is passed over, nothing
    // created for it. Lets a caller extract one entry first.
    std::function<bool(int index)> TakeEntry;

    // Closes any open archive, then opens `path`: false for an empty path,
    // true on success; errors are raised.
    bool Open(const QString &path);
    void ExtractAll(const QString &destination);
    void Close();
    int EntryCount() const;
    TZLBEntry GetEntry(int index) const;
    // Where ExtractAll(destination) writes each entry of the open archive,
    // by the settings as they are: its path below the destination, "" for
    // an entry it passes over or cannot write.
    QStringList TargetPaths(const QString &destination) const;

    // Entry lists longer than this are refused as unreadable: the list is held
    // in memory, and a packed one could otherwise claim any size.
    static constexpr qint32 MaxEntries = 1 << 17;
    static constexpr int RecordSize = 532;
    static constexpr int TrailerSize = 36;

    // 100 * done / total, a half going to the even neighbour.
    static int Percentage(qint64 done, qint64 total);

private:
    void progress(const QString &msg, int percentage);
    void readEntryList(class QFile &file, qint64 fileSize);
    void extractEntries(class QFile &file, const QString &destination);
    void extractEntry(class QFile &file, qint64 fileSize, int index, const QString &destination);
    // Where entry `e` goes below `destination` (no trailing '/'); false when
    // outside it or too long to name there.
    bool targetOf(const TZLBEntry &e, const QString &destination, QStringList *folderParts,
                  QStringList *nameParts) const;

    QString m_path;
    TZLBTrailer m_trailer;
    QVector<TZLBEntry> m_entries;
    bool m_open = false;
};
