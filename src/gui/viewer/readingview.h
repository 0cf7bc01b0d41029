#pragma once

#include "core/base/readingsettings.h"
#include "gui/viewer/pagefit.h"
#include "gui/viewer/spreadlayout.h"

#include <QImage>
#include <QObject>

class QScrollArea;
class QSlider;
class PageList;
class PageView;
struct AdjustmentState;

// How the reading options shape the page view: the fit to the viewing area,
// smooth drawing, two pages side by side and right-to-left reading. The page
// display, the scale and the navigation ask it at a few points; with every
// option off each answer is what they do without it.
class ReadingView : public QObject {
    Q_OBJECT
public:
    ReadingView(PageView *view, QScrollArea *box, QSlider *trackBar, QObject *parent = nullptr);

    const ReadingSettings &options() const { return m_options; }
    // All options at once (start-up) or one (a menu tick); the two fits
    // exclude each other.
    void setOptions(const ReadingSettings &options);
    void setOption(ReadingOption option, bool on);
    FitMode fitMode() const;
    // `book`, about to be opened, reads right to left whatever the option
    // says (a book the library knows as such), until another book is
    // opened; the option itself is left as the user set it.
    void readRightToLeft(const QString &book) { m_rightToLeftBook = book; }
    // A book is being opened: whether it is the one read right to left.
    void bookOpening(const QString &book);
    // Pages are read right to left: the option, or the book shown.
    bool rightToLeft() const
    {
        return m_options.on(ReadingOption::RightToLeft) || m_bookRightToLeft;
    }

    // --- asked by the page display ---
    // The first page of the spread holding `index` (index itself on one page).
    int spreadStart(const PageList &pages, int index);
    // The pages shown together with `index`: itself alone, or its pair.
    Spread spreadOf(const PageList &pages, int index);
    struct Loaded {
        QImage picture;          // null when the page could not be decoded
        bool adjusted = false;   // the adjustments already ran (on each page)
    };
    // Decodes the page at `index`, or its spread with the adjustments run on
    // each page before they are put side by side. `quarterTurns`: how often
    // the picture is turned once loaded, so a reduced decode fits it turned.
    Loaded load(const PageList &pages, int index, const AdjustmentState &adjust,
                int quarterTurns = 0);
    // "Page 3/20", or "Page 3-4/20" for a pair.
    QString pageLabel(const PageList &pages, int index, int lastIndex);
    // While a fit is on: sets the view's scale to fit and centres it in the
    // viewing area, and returns true; the track bar shows the position
    // nearest that scale. False (nothing done) otherwise.
    bool placeFitted();
    // The track bar's scale was applied to the page (`scale`, the view's):
    // with Larger Scales on and no fit, the label shows it.
    void scaleApplied(float scale);
    // The scale label: "Scale:", with the scale in force as a percentage
    // (`scale` > 0) while a fit is on, and always with Larger Scales.
    static QString ScaleCaption(float scale);

    // --- asked by the keys and the wheel ---
    // Moves the scale bar `steps` positions (down when negative) as the
    // user would, within its range.
    void stepScale(int steps);

    // --- asked by the navigation ---
    // How far next and back move from `index`: 1, or by the spread.
    int stepForward(const PageList &pages, int index);
    int stepBack(const PageList &pages, int index);
    // Left and Right arrows swap while reading right to left.
    int mapKey(int qtKey) const;

signals:
    // The options changed how pages are put together: show the page again.
    void reshowRequested();
    // The view holds a reduced decode and now needs more of the page: load
    // the same page again, keeping its turn.
    void reloadRequested();
    // A fit went on or off: apply the scale again.
    void rescaleRequested();
    // The reader turned an option off by itself (the track bar ends a fit).
    void optionsChanged(const ReadingSettings &options);
    // The scale to show beside "Scale:" (a fit's, or the bar's with Larger
    // Scales), or 0 for none.
    void fitScaleShown(float scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Continuous pages stand one under another: no pairs then.
    bool pairs() const
    {
        return m_options.on(ReadingOption::TwoPages) &&
               !m_options.on(ReadingOption::ContinuousPages);
    }
    void dropFit();
    void setLastPosition(int last);
    // The page decoded just large enough for the fit when that is less than
    // half its size (a JPEG, drawn smoothly, no adjustment on); null otherwise.
    QImage decodeReduced(const QString &path, const AdjustmentState &adjust, int quarterTurns);
    QSize fitArea(int *barExtent) const;

    PageView *m_view;
    QScrollArea *m_box;
    QSlider *m_trackBar;
    ReadingSettings m_options;
    QString m_rightToLeftBook;      // readRightToLeft()'s
    bool m_bookRightToLeft = false; // the book shown is that one
    SpreadLayout m_spreads;
    // The view holds a reduced decode: anything that needs more of the page
    // (another scale, no fit, no smoothing, a larger area) shows it again.
    bool m_reduced = false;
    // The reduced decode's size over the page's own (1 when not reduced):
    // the scale in force is the view's scale times this.
    float m_reduction = 1.0f;
};
