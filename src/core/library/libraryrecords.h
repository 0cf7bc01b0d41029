#pragma once

#include "core/book/readingplaces.h"
#include "core/library/librarybook.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

#include <optional>

// A book of the library with where the reader left it: what the window
// shows on each cover and vumo-library prints per book.
struct LibraryRecord {
    LibraryBook book;
    int page = -1;        // the page index left at, -1 when never read
    // Marked read, or left at its last page.
    bool read() const { return book.read || (page >= 0 && book.pages > 0 && page >= book.pages - 1); }
};

// `books` with their places (ReadingPlaces::all()).
QList<LibraryRecord> JoinPlaces(const QList<LibraryBook> &books,
                                const QHash<QString, ReadingPlaces::Place> &places);

// One book as vumo-library list --json writes it.
QJsonObject RecordJson(const LibraryRecord &record);

// Series order: by series (books without one by their folder), then by
// volume, then by number compared by value where it is one ("2" before
// "10", "1.5" between "1" and "2"), then by path.
bool SeriesLess(const LibraryBook &a, const LibraryBook &b);
// The group a book falls in when grouped by series: its series, else its
// folder.
QString SeriesGroup(const LibraryBook &book);
// The book after the one at `path` among `books` (LibraryIndex::
// sameSeries()) in series order, leaving out missing books; none when it is
// the last or `books` does not hold it.
std::optional<LibraryBook> NextInSeries(const QList<LibraryBook> &books, const QString &path);
