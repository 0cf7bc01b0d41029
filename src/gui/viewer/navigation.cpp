/*
 * Turns keys, wheel notches and clicks into moves through the book. The page commands change
 * FPageIndex in the shared BookState and then have the PageDisplay show that page, while the
 * ReadingView says how far a step goes and swaps keys. A key press is looked up in a hash and run
 * through the same methods as the buttons. Wheel movement gathers in a remainder until it makes a
 * whole notch, which scrolls the area or, with Ctrl, steps the scale.
 */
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
    setPageKeys(PageCommand::First, {QKeySequence(Qt::Key_Home)});
    setPageKeys(PageCommand::Back, {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
    setPageKeys(PageCommand::Next, {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)});
    setPageKeys(PageCommand::Last, {QKeySequence(Qt::Key_End)});
}

void Navigation::setPageKeys(PageCommand command, const QList<QKeySequence> &keys)
{
    // The command's old entries go first, or keys left out of the new list would still work.
    m_pageKeys.removeIf([command](const auto &entry) { return entry.value() == command; });
    QList<QKeySequence> &list = m_keyLists[int(command)];
    list.clear();
    for (const QKeySequence &key : keys)
        if (!key.isEmpty()) {
            m_pageKeys.insert(key[0].toCombined(), command);
            // The hash has no order of its own, so the list keeps the keys as they were given for
            // pageKeys.
            list << key;
        }
}

QList<QKeySequence> Navigation::pageKeys(PageCommand command) const
{
    return m_keyLists[int(command)];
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
    // The start of the spread is tested, not the index itself: with pages 0 and 1 side by side,
    // index 1 is already at the beginning. An unset m_pastEnd is skipped, since calling an empty
    // std::function throws.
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
    // With FLastIndex 9, index 8 and a step of 2, the sum 10 lies past the end, so m_pastEnd is
    // asked. If it declines, the index is held at 9 below.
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

bool Navigation::FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Left and Right swap first, while reading right to left.
    const int key = m_reading.mapKey(qtKey);
    // Other modifier bits, such as the keypad's, are dropped, or a Home from the keypad would not
    // match the plain one.
    const Qt::KeyboardModifiers held = modifiers &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    auto found = m_pageKeys.constFind(QKeyCombination(held, Qt::Key(key)).toCombined());
    // Shift+Right, when no command has it, is looked up again as Right.
    if (found == m_pageKeys.constEnd())
        found = m_pageKeys.constFind(QKeyCombination(Qt::Key(key)).toCombined());
    if (found == m_pageKeys.constEnd())
        return false;
    run(found.value());
    return true;
}

void Navigation::run(PageCommand command)
{
    switch (command) {
    case PageCommand::First:
        ToolButton19Click();
        break;
    case PageCommand::Back:
        ToolButton20Click();
        break;
    case PageCommand::Next:
        ToolButton21Click();
        break;
    case PageCommand::Last:
        ToolButton22Click();
        break;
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
    // Fine wheels and touchpads send parts of a notch: two events of 80 make 160, which gives one
    // notch and leaves 40 for the next event.
    m_wheelRemainder += event->angleDelta().y();
    while (m_wheelRemainder >= 120 || m_wheelRemainder <= -120) {
        const bool up = m_wheelRemainder > 0;
        // Taken off before the notch is acted on, so that the Ctrl branch's continue still brings
        // the loop to its end.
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
    // Accepted so that the event does not travel on to a parent widget and scroll again;
    // `handlers` has already counted the window.
    event->accept();
}
