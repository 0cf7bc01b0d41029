#include "core/book/readinghistory.h"

#include "core/book/bookstate.h"

ReadingHistory::ReadingHistory(BookState &book, const QString &stateFolder)
    : m_book(book), m_recent(stateFolder + QStringLiteral("/recent.json")),
      m_places(stateFolder + QStringLiteral("/places.json"))
{
}

void ReadingHistory::leaving()
{
    const QString book = m_current;
    m_current.clear();
    // Nothing to keep for a book that is not (or no longer) the one shown,
    // or that has no page.
    if ((!m_resume && book != m_libraryBook) || book.isEmpty() || m_book.FPages.isEmpty())
        return;
    const int index = qBound(0, m_book.FPageIndex, m_book.FPages.count() - 1);
    const double within = m_withinShown ? m_withinShown() : 0.0;
    m_places.store(book,
                   ReadingPlaces::Place{index, PageName(m_book.FPages.at(index), m_root), within});
}

void ReadingHistory::opened(const QString &path, bool folder)
{
    m_current = path;
    m_root = folder ? path + QLatin1Char('/') : m_book.FWorkDir;
    m_recent.add(path, folder);
    m_within = 0.0;
    if (!m_resume && path != m_libraryBook)
        return;
    const std::optional<ReadingPlaces::Place> place = m_places.find(path);
    if (!place)
        return;
    m_book.FPageIndex = ReadingPlaces::PageFor(*place, PageNames(m_book.FPages, m_root));
    // The share belongs to the page it was read on, not to one found by index.
    const int named = int(PageNames(m_book.FPages, m_root).indexOf(place->page));
    if (named == m_book.FPageIndex)
        m_within = place->within;
}
