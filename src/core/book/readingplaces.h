#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Where the reader left each book: the page index and the page's own name
// (its path inside the book), kept in a file of the user's state folder.
// The name finds the page again when the book's page order changed.
class ReadingPlaces {
public:
    struct Place {
        int index = 0;
        QString page;   // the page's path relative to the book's pages folder
        // Where the top of the view stood from the page's top, as a share of
        // its height (Continuous Pages; below 0 while the page began lower
        // down the screen); 0 is not written.
        double within = 0.0;
    };
    // The places of the kMax books left last are always kept; an older
    // place is kept as long as its book (file or folder) is still there, so
    // progress is never lost to a count, only with the book it belongs to.
    static constexpr int kMax = 1000;

    explicit ReadingPlaces(QString file);

    std::optional<Place> find(const QString &book) const;
    // Every kept place by its book, read once (for lists of many books).
    QHash<QString, Place> all() const;
    // The books with a place, the one left last first.
    QStringList recentFirst() const;
    // Keeps the place of `book`, first in the file.
    bool store(const QString &book, const Place &place);

    // The page to open a book at: the page named by `place` if the book still
    // has it, otherwise its stored index brought into 0..pages-1.
    // `pages` are the names as `Place::page` holds them.
    static int PageFor(const Place &place, const QStringList &pages);

private:
    QString m_file;
};
