#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>

#include <functional>

class PageDisplay;
class QScrollArea;
class QWheelEvent;
class ReadingView;
struct BookState;

// Page commands (first, back, next, last, a thumbnail's page), the keys and
// the mouse wheel over the viewing area.
class Navigation {
public:
    // Moves through `book` and shows the page with `display`; the wheel
    // scrolls `viewingArea`.
    Navigation(BookState &book, PageDisplay &display, ReadingView &reading,
               QScrollArea *viewingArea);

    void ToolButton19Click();   // first
    void ToolButton20Click();   // back
    void ToolButton21Click();   // next
    void ToolButton22Click();   // last
    void imgPageDblClick();
    void imgPageClick(int tag);
    // Returns true when the key is one of the page keys. A key held with
    // modifiers that no page command has is taken as the key alone.
    bool FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The page commands the keys give; each has its keys (one chord each),
    // by default Home, Left and Page Up, Right and Page Down, End.
    enum class PageCommand { First, Back, Next, Last };
    void setPageKeys(PageCommand command, const QList<QKeySequence> &keys);
    QList<QKeySequence> pageKeys(PageCommand command) const;
    void ScrollBox1MouseWheelDown();
    void ScrollBox1MouseWheelUp();

    // One wheel event: each whole notch moves the viewing area once for each
    // of `handlers` (the viewing area and the window that the notch reaches);
    // with Ctrl held, each notch steps the scale once instead (up: larger).
    void wheel(QWheelEvent *event, int handlers);

    // Asked when next is given on the last page (1) or back on the first
    // (-1); when it returns true the command is taken, and the page is not
    // shown again.
    using PastEnd = std::function<bool(int direction)>;
    void setPastEnd(PastEnd pastEnd) { m_pastEnd = std::move(pastEnd); }

private:
    void run(PageCommand command);

    PastEnd m_pastEnd;
    QHash<int, PageCommand> m_pageKeys;   // by QKeyCombination::toCombined()
    QList<QKeySequence> m_keyLists[4];    // by PageCommand, in their order
    BookState &m_book;
    PageDisplay &m_display;
    ReadingView &m_reading;
    QScrollArea *m_viewingArea;
    int m_wheelRemainder = 0;
};
