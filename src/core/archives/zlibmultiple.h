#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

// Reader of the reader's own comic format (.cbv, .VUMO): a plain run of
// records, each a folder, a name, two sizes and one zlib stream. Raises
// VumoError with the format's fixed texts.
class TJvZlibMultiple {
public:
    // Concerns writing only; kept so the component reads as configured.
    bool StorePaths = true;

    std::function<void(TJvZlibMultiple &Sender, qint64 Position, qint64 Total)> OnProgress;
    std::function<void(TJvZlibMultiple &Sender)> OnCompletedAction;
    // Before an output file is created; clearing WriteFile decodes the record
    // without writing it.
    std::function<void(TJvZlibMultiple &Sender, const QString &FileName, bool &WriteFile)>
        OnDecompressingFile;
    std::function<void(TJvZlibMultiple &Sender, const QString &FileName, qint64 FileSize)>
        OnDecompressedFile;
    // Asked before each record, by its index from the stream's start; a record it declines is passed over
    // unread, nothing created for it. Lets a caller unpack one record first.
    std::function<bool(int Record)> TakeRecord;

    // Unpacks the book file at `path` into `destination`, then raises
    // OnCompletedAction. Errors leave the files written so far in place.
    void UnpackFile(const QString &path, const QString &destination, bool overwrite,
                    bool relativePaths);
    // Unpacks every record from the stream's position to its end. The stream
    // must know its size (a file or a buffer).
    void UnpackStream(QIODevice &stream, const QString &destination, bool overwrite,
                      bool relativePaths);

    // Where UnpackFile(path, destination, overwrite true, relativePaths)
    // would write each record, read from the records' headers alone: per
    // record in file order its path below the destination, "" for one it
    // passes over. `complete` is false when the file cannot be read or a
    // header is damaged (the unpack fails there); the list then ends before
    // that record. With `unpackedTotal`, the records' unpacked sizes as
    // their headers give them are summed there.
    static QStringList ListFile(const QString &path, const QString &destination,
                                bool relativePaths, bool *complete,
                                qint64 *unpackedTotal = nullptr);

    // The error text for a zlib result code ("zlib returned: data error", ...).
    static QString ZlibErrorText(int code);
};
