#pragma once

#include <QImage>
#include <QObject>

#include <functional>

class Prompter;
class UnpackedPages;
class QLabel;
class QScrollArea;
class QSlider;
class QWidget;
class PageView;
class ReadingView;
struct AdjustmentState;
struct BookState;

// Another view of the pages that takes the page view's place while it is
// active (Continuous Pages): the page display hands it the pages to show.
class PageStrip {
public:
    virtual ~PageStrip() = default;
    virtual bool isActive() const = 0;
    // Goes to the top of page `index`, which becomes the current page.
    virtual void showPage(int index) = 0;
    // The page list may have changed: taken in, the place kept.
    virtual void refresh() = 0;
    // Shows no page.
    virtual void clear() = 0;
    // Runs `edit` over the current page's picture, which keeps it from then
    // on; `quarterTurns` tells how far it turns the page (its size swaps
    // when odd). One-shot operations and Rotate act so.
    virtual void editCurrent(const std::function<void(QImage &)> &edit, int quarterTurns) = 0;
    // The adjustments changed: every page made anew with them, the place kept.
    virtual void restyle() = 0;
};

// Puts pages on screen: decodes FPages[FPageIndex], applies the track bar's
// scale, centres the view, runs the adjustments and updates the page label.
// Also the scale track bar and the 90-degree turn.
class PageDisplay : public QObject {
    Q_OBJECT
public:
    struct Parts {
        BookState *book;
        AdjustmentState *adjust;
        ReadingView *reading;
        QWidget *window;        // the page is centred in its width; parent of messages
        Prompter *prompter;
        PageView *view;         // imgPage
        QScrollArea *viewingArea;
        QLabel *pageLabel;      // lblPage
        QSlider *scale;         // TrackBar1
    };
    explicit PageDisplay(const Parts &parts);
    // While `strip` is active, pages go there instead of to the page view.
    void setStrip(PageStrip *strip) { m_strip = strip; }

    void ShowPage();
    // The page on screen decoded again (the reading view wants more of it),
    // keeping the quarter turns the user gave it.
    void ReloadPage();
    // At the end of an open: a page of the book the user already sees stays
    // as it is (its scroll position, its turn, an effect run on it) and only
    // its label is brought up to date; anything else is shown as ShowPage
    // shows it.
    void RefreshPage();
    // Another book is being opened: what is on screen belongs to the book it
    // replaces, and the label says what it said of that book.
    void bookOpening();
    // The open failed or left no pages: a page of its book shown meanwhile
    // goes (its file goes too) and the label says again what it said before
    // the open.
    void dropShownPage();
    // While a book unpacks, a page whose file is not complete yet is shown
    // once it is, under the busy cursor meanwhile; the window stays usable.
    void watchUnpacking(const UnpackedPages *pages);
    // Shows no picture, only the viewing area's background.
    void ClearPage();
    void TrackBar1Change();
    void CentrePageView();
    void ToolButton4Click();
    // Turns the picture on screen `quarterTurns` quarters clockwise (3 is a
    // quarter to the left, 2 half a turn), one-shot as Rotate is.
    void Turn(int quarterTurns);
    // The adjustments' operations on what is on screen: the page view's
    // picture, or the strip's current page while the strip shows. A one-shot
    // operation is run over it and shown.
    void EditShown(const std::function<void(QImage &)> &routine);
    // An adjustment now in force: run on top of the page view's picture; the
    // strip makes every page anew with the adjustments as they are.
    void AdjustShown(const std::function<void(QImage &)> &routine);
    // The page shown again with the adjustments as they are now.
    void ShowAdjusted();

    // The bar's last position: 5 (1.0), or 9 (4.0) with Larger Scales.
    static constexpr int kLastPosition = 5;
    static constexpr int kLargestPosition = 9;
    // The scale factor of each track bar position, as 32-bit floats: 0.1,
    // 0.3, 0.5, 0.7, 0.9, 1.0, then 1.5, 2, 3, 4; `current` outside them.
    static float ScaleForPosition(int position, float current);
    // The track bar position up to `lastPosition` whose scale is nearest
    // `scale` (the lower one of two as near).
    static int PositionNearest(float scale, int lastPosition = kLastPosition);
    // Left edge of a view w wide in a window W wide.
    static int CentredLeft(int windowWidth, int viewWidth);
    // The picture turned 90 degrees clockwise: (x, y) moves to (H-1-y, x).
    static QImage RotateClockwise(const QImage &picture);
    // The picture turned `quarterTurns` (0..3) quarters clockwise, each pixel
    // moved unchanged: 2 sends (x, y) to (W-1-x, H-1-y), 3 to (y, W-1-x).
    static QImage Turned(const QImage &picture, int quarterTurns);

signals:
    // A page was put on screen (or could not be): the one at `index`.
    void pageShown(int index);

private:
    // ShowPage, with the picture turned `quarterTurns` times once loaded.
    void showPage(int quarterTurns);
    void waitFor(const QString &path);
    void stopWaiting();
    // The page files of the spread at `index`, and whether each is whole.
    QStringList spreadFiles(int index, bool *whole) const;

    bool stripShows() const { return m_strip && m_strip->isActive(); }

    Parts m_parts;
    PageStrip *m_strip = nullptr;
    // What ShowPage last put on screen (or told it could not): the page's
    // index and files, all of them whole then; empty when nothing of the
    // book being opened was shown.
    int m_shownIndex = -1;
    QStringList m_shownFiles;
    QString m_labelBeforeOpen;
    const UnpackedPages *m_unpacked = nullptr;
    QString m_waitingFor;   // the page file ShowPage waits for, "" when none
    int m_turns = 0;        // quarter turns of the picture on screen since it was shown
};
