#pragma once

#include "core/pictures/strippictures.h"
#include "core/present/striplayout.h"
#include "gui/viewer/pagedisplay.h"

#include <QAbstractScrollArea>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QSlider;
class ReadingView;
class UnpackedPages;
struct AdjustmentState;
struct BookState;

// Continuous Pages: the book's pages one under another in one scrolling
// strip, laid out from the sizes in their headers (StripLayout) and drawn
// from pictures decoded near the viewing area (StripPictures). While it is
// active it stands in the single page's place: the page display hands it
// the page to go to, and the page holding the middle of the viewing area is
// the current page (FPageIndex and the page label follow it).
class ContinuousView : public QAbstractScrollArea, public PageStrip {
    Q_OBJECT
public:
    struct Parts {
        BookState *book;
        ReadingView *reading; // the fit and the options
        const AdjustmentState *adjust;
        const UnpackedPages *unpacked;
        QSlider *scale;    // TrackBar1
        QLabel *pageLabel; // lblPage
        QWidget *pageArea; // the single page's viewing area, hidden meanwhile
    };
    ContinuousView(const Parts &parts, QWidget *parent);

    // The gap between two pages, in logical pixels.
    static constexpr int kGap = 12;

    // Takes the single page's place (the current page at its top) or gives
    // it back.
    void setActive(bool on);

    // --- PageStrip ---
    bool isActive() const override { return m_active; }
    void showPage(int index) override;
    void refresh() override;
    void clear() override;
    // The page keeps the edit while the book is in the strip; a turn lays it
    // out at its turned size, keeping its point at the middle of the
    // viewing area where it was, so it stays the current page.
    void editCurrent(const std::function<void(QImage &)> &edit, int quarterTurns) override;
    void restyle() override { relayout(); }

    // The options, the scale or the adjustments changed: laid out and drawn
    // anew, at the same place of the same page.
    void relayout();
    // Page Up/Down, Space: a screen less a little overlap; false at that end.
    bool scrollScreen(bool down);
    // The arrow keys up and down and Page Up/Down scroll; true when `key`
    // was one of them (and the view is active).
    bool scrollKey(int key);

    const StripLayout &layout() const { return m_layout; }
    const StripPictures &pictures() const { return m_pictures; }
    // The top of the viewing area: its page and the point within it.
    StripPlace place() const;
    // Where the viewing area's top stands from the current page's top, as a
    // share of that page's height: below 0 while the page starts lower down.
    double withinCurrent() const;
    // Scrolls so the viewing area's top is `offset` pixels into `page`.
    void goTo(int page, int offset);
    // Asked once when a page is gone to: how far down it to start, as a
    // share of its height (a resumed book's place).
    void setStartWithin(std::function<double()> within) { m_startWithin = std::move(within); }
    // The page the label shows.
    int currentPage() const { return m_current; }
    // The Scrollbars setting, as the single page's viewing area has it.
    void setScrollbarsShown(bool shown);

signals:
    // Scrolling made another page the current one.
    void currentChanged(int index);
    // The left button was double-clicked on the strip.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    enum class Keep { Nothing, Offset, Fraction };
    // Takes the book's page list when it is not the one laid out.
    void syncPages();
    void readHeader(int index);
    void rebuild(Keep keep);
    // Scrolls as goTo does, leaving the current page to the caller.
    void jumpTo(int page, int offset);
    void updateWanted();
    void followMiddle();
    void setCurrent(int index, bool announce);
    void fileComplete(const QString &path);

    Parts m_parts;
    bool m_active = false;
    QStringList m_paths;          // the pages laid out
    std::vector<QSize> m_headers; // their sizes, invalid until their header is read
    std::vector<int> m_turns;     // quarter turns each page was given here
    StripLayout m_layout;
    StripPictures m_pictures;
    int m_current = -1;
    bool m_jumping = false; // a page command scrolls: it sets the page itself
    std::function<double()> m_startWithin;
    std::optional<StripPlace> m_pending; // gone to before the view had a size
};
