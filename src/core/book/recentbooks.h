#pragma once

#include <QList>
#include <QString>

// The books and folders opened last, most recent first, kept in a file of
// the user's state folder so that the Open menu can offer them again.
class RecentBooks {
public:
    struct Entry {
        QString path;          // absolute path of the book file or folder
        bool folder = false;   // opened as a folder of pictures
        bool operator==(const Entry &) const = default;
    };
    static constexpr int kMax = 10;

    explicit RecentBooks(QString file);

    // Puts the book first; an earlier entry for the same path goes.
    void add(const QString &path, bool folder);
    // What the file holds, most recent first, at most kMax.
    QList<Entry> entries() const;
    // The entries whose book file or folder is still there.
    QList<Entry> existing() const;

    const QString &file() const { return m_file; }

private:
    QString m_file;
};
