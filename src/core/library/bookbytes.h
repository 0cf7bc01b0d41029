#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

// A book file as the library's probe reads it: its two ends are read into
// memory once, the whole file when it is small, so its content key, its ZIP
// directory and a ComicInfo.xml near its end all come from the same bytes
// and no byte is read twice. Reads between the ends go to the file. The
// device is read-only and reads like the file itself.
class BookBytes : public QIODevice {
public:
    // A file up to this size is read whole.
    static constexpr qint64 kWhole = 256 * 1024;
    // Of a larger file, its first 64 KiB (the key's) and its last 128 KiB:
    // the key's last 64 KiB, a ZIP's end record with its comment, and the
    // directory of a book of a few hundred pages.
    static constexpr qint64 kHead = 64 * 1024;
    static constexpr qint64 kTail = 128 * 1024;

    explicit BookBytes(const QString &path);
    ~BookBytes() override;

    // Opens the file and reads its ends, and opens the device; false when
    // the file cannot be read.
    bool load();
    // ContentKey() of the file, from the bytes read.
    QString contentKey() const;

    qint64 size() const override { return m_size; }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile m_file;
    qint64 m_size = 0;
    QByteArray m_head;        // bytes 0 .. m_head.size()
    QByteArray m_tail;        // bytes m_tailStart .. m_size (empty when read whole)
    qint64 m_tailStart = 0;
};
