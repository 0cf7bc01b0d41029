#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

// The paths a 7z book stores, as `7zz l -slt` lists them. The listing reads
// the book's headers alone, so it runs beside the extraction and is read once
// that has ended; it tells what an extraction without folders left out.
class SevenZipListing {
public:
    SevenZipListing();
    ~SevenZipListing();
    SevenZipListing(const SevenZipListing &) = delete;
    SevenZipListing &operator=(const SevenZipListing &) = delete;

    // Starts listing `book` with `archiver`; returns at once.
    void start(const QString &archiver, const QString &book);
    // Waits for the listing (a few seconds at most) and returns the stored
    // paths of the book's files, folders left out, '/' between parts; empty
    // when the listing failed.
    QStringList files();

    // The files of a `7zz l -slt` output: the records after the "----------"
    // line whose attributes do not mark a folder.
    static QStringList ParseFiles(const QByteArray &output);

private:
    std::unique_ptr<QProcess> m_process;
};
