#pragma once

#include "core/book/readingplaces.h"
#include "core/book/recentbooks.h"

#include <QString>

#include <functional>
#include <utility>

struct BookState;

// What the reader remembers of the books it opened: the recent books of the
// Open menu, and, while "Resume Books" is on, the page each book was left
// at, to open it there next time. Both live in `stateFolder`.
class ReadingHistory {
public:
    ReadingHistory(BookState &book, const QString &stateFolder);

    void setResume(bool on) { m_resume = on; }
    // `path`, opened from the library, opens at its place and keeps it even
    // with resume off.
    void resumeBook(const QString &path) { m_libraryBook = path; }
    bool resume() const { return m_resume; }
    // Where within the page shown reading stands, as a share of its height
    // (the continuous view's); none: always its top.
    void setWithinShown(std::function<double()> within) { m_withinShown = std::move(within); }
    // The share of the resumed page to open it at, once: 0 afterwards.
    double takeWithin() { return std::exchange(m_within, 0.0); }
    RecentBooks &recent() { return m_recent; }
    ReadingPlaces &places() { return m_places; }

    // The book shown is about to be replaced, or the window closes: with
    // resume on, the place of the page shown is kept.
    void leaving();
    // The pages of `path` are known and none is shown yet: the book joins the
    // recent books and, with resume on, FPageIndex goes to its place.
    void opened(const QString &path, bool folder);

private:
    BookState &m_book;
    RecentBooks m_recent;
    ReadingPlaces m_places;
    bool m_resume = false;
    QString m_libraryBook;
    std::function<double()> m_withinShown;
    double m_within = 0.0;   // of the place the book opened at, until taken
    QString m_current;   // the book or folder shown, "" once it is left
    QString m_root;      // the folder its page names are relative to, with a separator
};
