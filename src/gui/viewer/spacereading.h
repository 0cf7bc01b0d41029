#pragma once

#include <functional>

class QScrollArea;
struct BookState;

// Reading with the space bar: Space scrolls the viewing area a screen down
// and, once the page's bottom is in view, turns to the next page; Shift+Space
// goes the other way and shows the previous page from its bottom.
class SpaceReading {
public:
    SpaceReading(QScrollArea *area, const BookState &book, std::function<void()> next,
                 std::function<void()> back);

    void forward();
    void backward();
    // Asked at the bottom of the last page (1) and the top of the first (-1).
    void setPastEnd(std::function<bool(int direction)> pastEnd) { m_pastEnd = std::move(pastEnd); }

    // Scrolls `area` by its height less a little overlap, so a line cut at
    // the edge is seen whole; false when it is at that end already.
    static bool ScrollScreen(QScrollArea *area, bool down);

private:
    QScrollArea *m_area;
    const BookState &m_book;
    std::function<void()> m_next;
    std::function<void()> m_back;
    std::function<bool(int direction)> m_pastEnd;
};
