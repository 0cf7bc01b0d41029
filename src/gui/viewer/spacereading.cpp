#include "gui/viewer/spacereading.h"

#include "core/book/bookstate.h"

#include <QScrollArea>
#include <QScrollBar>

SpaceReading::SpaceReading(QScrollArea *area, const BookState &book, std::function<void()> next,
                           std::function<void()> back)
    : m_area(area), m_book(book), m_next(std::move(next)), m_back(std::move(back))
{
}

bool SpaceReading::ScrollScreen(QScrollArea *area, bool down)
{
    QScrollBar *bar = area->verticalScrollBar();
    if (down ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum())
        return false;
    const int height = area->viewport()->height();
    const int step = qMax(1, height - height / 10);
    bar->setValue(bar->value() + (down ? step : -step));   // the bar keeps it in range
    return true;
}

void SpaceReading::forward()
{
    if (m_book.FPages.isEmpty() || ScrollScreen(m_area, true))
        return;
    // At the bottom of the last page there is nowhere further to go, but
    // perhaps on to the next book.
    if (m_book.FPageIndex < m_book.FLastIndex)
        m_next();
    else if (m_pastEnd)
        m_pastEnd(1);
}

void SpaceReading::backward()
{
    if (m_book.FPages.isEmpty() || ScrollScreen(m_area, false))
        return;
    if (m_book.FPageIndex <= 0) {
        if (m_pastEnd)
            m_pastEnd(-1);
        return;
    }
    m_back();
    // Read on upwards from where the previous page ends.
    QScrollBar *bar = m_area->verticalScrollBar();
    bar->setValue(bar->maximum());
}
