#include "gui/viewer/navigation.h"

#include "core/book/bookstate.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/readingview.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

Navigation::Navigation(BookState &book, PageDisplay &display, ReadingView &reading,
                       QScrollArea *viewingArea)
    : m_book(book), m_display(display), m_reading(reading), m_viewingArea(viewingArea)
{
}

void Navigation::ToolButton19Click()
{
    if (m_book.FPages.isEmpty())
        return;
    m_book.FPageIndex = 0;
    m_display.ShowPage();
}

void Navigation::ToolButton20Click()
{
    BookState &book = m_book;
    if (book.FPages.isEmpty())
        return;
    if (m_reading.spreadStart(book.FPages, book.FPageIndex) <= 0 && m_pastEnd && m_pastEnd(-1))
        return;
    book.FPageIndex -= m_reading.stepBack(book.FPages, book.FPageIndex);
    if (book.FPageIndex <= 0)
        book.FPageIndex = 0;
    m_display.ShowPage();
}

void Navigation::ToolButton21Click()
{
    BookState &book = m_book;
    if (book.FPages.isEmpty())
        return;
    const int step = m_reading.stepForward(book.FPages, book.FPageIndex);
    if (book.FPageIndex + step > book.FLastIndex && m_pastEnd && m_pastEnd(1))
        return;
    book.FPageIndex += step;
    if (book.FLastIndex < book.FPageIndex)
        book.FPageIndex = book.FLastIndex;
    m_display.ShowPage();
}

void Navigation::ToolButton22Click()
{
    BookState &book = m_book;
    if (book.FPages.isEmpty())
        return;
    book.FPageIndex = book.FLastIndex;
    m_display.ShowPage();
}

void Navigation::imgPageDblClick()
{
    ToolButton21Click();
}

void Navigation::imgPageClick(int tag)
{
    m_book.FPageIndex = tag;
    m_display.ShowPage();
}

bool Navigation::FormKeyDown(int qtKey)
{
    switch (m_reading.mapKey(qtKey)) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        ToolButton20Click();
        return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        ToolButton21Click();
        return true;
    case Qt::Key_Home:
        ToolButton19Click();
        return true;
    case Qt::Key_End:
        ToolButton22Click();
        return true;
    default:
        return false;
    }
}

void Navigation::ScrollBox1MouseWheelDown()
{
    QScrollBar *bar = m_viewingArea->verticalScrollBar();
    bar->setValue(bar->value() + 50);   // the bar keeps it inside its range
}

void Navigation::ScrollBox1MouseWheelUp()
{
    QScrollBar *bar = m_viewingArea->verticalScrollBar();
    int position = bar->value() - 50;
    if (position <= 0)
        position = 0;
    bar->setValue(position);
}

void Navigation::wheel(QWheelEvent *event, int handlers)
{
    m_wheelRemainder += event->angleDelta().y();
    while (m_wheelRemainder >= 120 || m_wheelRemainder <= -120) {
        const bool up = m_wheelRemainder > 0;
        m_wheelRemainder += up ? -120 : 120;
        // With Ctrl a notch is a step of the scale, once whoever hears it.
        if (event->modifiers().testFlag(Qt::ControlModifier)) {
            m_reading.stepScale(up ? 1 : -1);
            continue;
        }
        for (int i = 0; i < handlers; ++i) {
            if (up)
                ScrollBox1MouseWheelUp();
            else
                ScrollBox1MouseWheelDown();
        }
    }
    event->accept();
}
