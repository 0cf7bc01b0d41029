#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What `7zz l -slt` tells of a 7z book before anything is unpacked: its
// entries in archive order (the order `7zz e` and `7zz x` write them) and
// whether it is solid.
struct SevenZipListing {
    struct Entry {
        QString path; // as stored, "/" between folders
        bool folder = false;
        qint64 size = 0; // unpacked
    };
    QList<Entry> entries;
    bool solid = false;
    bool ok = false; // the listing could be read at all

    // The file entries' names without their folders: where `7zz e` writes
    // each, in archive order.
    QStringList fileNames() const;
    // The file entries' stored paths, folders included: where `7zz x` writes
    // each, in archive order.
    QStringList filePaths() const;
    // The file entries' unpacked sizes, summed (the largest value when the
    // sum would pass it).
    qint64 unpackedSize() const;
};

// The arguments that list `book` in that form.
QStringList SevenZipListArguments(const QString &book);
// Reads the archiver's listing output.
SevenZipListing ParseSevenZipListing(const QByteArray &output);
