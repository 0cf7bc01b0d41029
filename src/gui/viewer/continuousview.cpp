/*
 * Lays the book's pages out as one tall strip, scrolls it and paints the part in view. syncPages()
 * takes the page list and header sizes, rebuild() turns them into a layout and scroll ranges, and
 * updateWanted() tells the picture store which pages to have ready; paintEvent() draws what has
 * arrived. Scrolling runs scrollContentsBy(), where followMiddle() picks the current page, while
 * page commands scroll under m_jumping and set the page themselves. The path, header and turn
 * lists share one index per page and must change together.
 */
#include "gui/viewer/continuousview.h"

#include "core/book/bookstate.h"
#include "core/book/unpackedpages.h"
#include "core/pictures/pagedecoder.h"
#include "gui/viewer/pageview.h"
#include "gui/viewer/readingview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Pictures are kept a screen behind the viewing area and two ahead of it.
constexpr int kScreensBehind = 1;
constexpr int kScreensAhead = 2;
// A step of the arrow keys, and of the wheel's lines.
constexpr int kLineStep = 50;

} // namespace

ContinuousView::ContinuousView(const Parts &parts, QWidget *parent)
    : QAbstractScrollArea(parent), m_parts(parts)
{
    setObjectName(QStringLiteral("continuousView"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Ends in relayout(), which returns at once here because the view is not active yet.
    setScrollbarsShown(true);
    verticalScrollBar()->setSingleStep(kLineStep);
    horizontalScrollBar()->setSingleStep(kLineStep);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80)); // the viewing area's grey
    viewport()->setPalette(pal);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    hide();
    // Layout rectangles are in strip coordinates, so the scroll values are taken off to get the
    // part of the viewport to repaint. The count is checked because the layout may have become
    // shorter since the page was asked for.
    connect(&m_pictures, &StripPictures::pictureReady, this, [this](int page) {
        if (m_active && page < m_layout.count())
            viewport()->update(m_layout.rect(page).translated(-horizontalScrollBar()->value(),
                                                              -verticalScrollBar()->value()));
    });
    // Without an UnpackedPages, every file counts as complete and no late headers are waited for.
    if (m_parts.unpacked)
        connect(m_parts.unpacked, &UnpackedPages::fileComplete, this,
                &ContinuousView::fileComplete);
}

void ContinuousView::setActive(bool on)
{
    if (on == m_active)
        return;
    // Set before showPage() below, since updateWanted() asks for no pictures while this is false.
    m_active = on;
    if (!on) {
        hide();
        m_parts.pageArea->show();
        m_pictures.clear();
        // With the list emptied, syncPages() sees a difference at the next activation and reads a
        // book's headers afresh.
        m_paths.clear();
        m_headers.clear();
        m_turns.clear();
        m_layout = StripLayout();
        m_current = -1;
        return;
    }
    m_parts.pageArea->hide();
    show();
    setFocus();
    const BookState &book = *m_parts.book;
    if (!book.FPages.isEmpty())
        showPage(book.FPageIndex);
}

void ContinuousView::showPage(int index)
{
    syncPages();
    rebuild(Keep::Nothing);
    if (index < 0 || index >= m_layout.count())
        return;
    // A share of the page's height: 0.25 on a page laid out 2000 pixels tall starts 500 pixels
    // down.
    const double within = m_startWithin ? m_startWithin() : 0.0;
    // Not announced: the caller chose this page, and currentChanged is for pages reached by
    // scrolling.
    setCurrent(index, false);
    // Before the window shows, the strip has no width to lay pages out in:
    // the place is taken once it has.
    if (!isVisible()) {
        m_pending = StripPlace{index, 0, within};
        return;
    }
    m_pending.reset();
    jumpTo(index, int(std::lround(within * m_layout.rect(index).height())));
}

void ContinuousView::refresh()
{
    syncPages();
    rebuild(Keep::Offset);
    // syncPages() resets m_current to -1 when the list is another one; the page is then chosen,
    // and announced, from where the strip stands.
    if (m_current >= 0 && m_current < m_layout.count())
        setCurrent(m_current, false); // the label's page count may have changed
    else
        followMiddle();
}

void ContinuousView::clear()
{
    m_pictures.clear();
    m_paths.clear();
    m_headers.clear();
    m_turns.clear();
    m_layout = StripLayout();
    m_current = -1;
    m_pending.reset();
    // With no headers left this gives an empty layout and zero scroll ranges, and withdraws the
    // requests for pictures.
    rebuild(Keep::Nothing);
}

void ContinuousView::editCurrent(const std::function<void(QImage &)> &edit, int quarterTurns)
{
    if (!m_active || m_current < 0 || m_current >= m_layout.count())
        return;
    const int page = m_current;
    m_pictures.edit(page, edit);
    int &turns = m_turns[size_t(page)];
    // Keeps the count within 0 to 3 for turns either way: 0 with -1 gives 3, and 3 with 1 gives 0.
    turns = ((turns + quarterTurns) % 4 + 4) % 4;
    // A half turn, or an edit without a turn, leaves the page's laid-out size as it was, so
    // repainting is enough.
    if (quarterTurns % 2 == 0) {
        viewport()->update();
        return;
    }
    QScrollBar *v = verticalScrollBar();
    const int middle = viewport()->height() / 2;
    const QRect before = m_layout.rect(page);
    // The share of the page above the middle of the viewing area. With the page at 1000, 800 tall,
    // and a 600-pixel area scrolled to 1100, the middle is at 1400 and the share 0.5. If the turn
    // makes the page 1200 tall, the new value is 1000 + 600 - 300 = 1300.
    const double within =
        std::clamp(double(v->value() + middle - before.top()) / qMax(1, before.height()), 0.0, 1.0);
    rebuild(Keep::Nothing);
    const QRect after = m_layout.rect(page);
    m_jumping = true;
    v->setValue(after.top() + int(std::lround(within * after.height())) - middle);
    m_jumping = false;
    updateWanted();
    viewport()->update();
}

void ContinuousView::relayout()
{
    if (!m_active)
        return;
    if (!m_pending || !isVisible()) {
        rebuild(Keep::Fraction);
        return;
    }
    // Taken out before it is used, so the place is applied once and later layouts keep the
    // reader's own position.
    const StripPlace place = *std::exchange(m_pending, std::nullopt);
    rebuild(Keep::Nothing);
    if (place.page < m_layout.count()) {
        // yOfFraction() counts from the strip's top but jumpTo() from the page's, hence the
        // subtraction.
        jumpTo(place.page, m_layout.yOfFraction(place) - m_layout.rect(place.page).top());
        setCurrent(place.page, false);
    }
}

void ContinuousView::syncPages()
{
    const QStringList &pages = m_parts.book->FPages.items();
    // The same list keeps its headers, turns and edited pictures; only a different one starts
    // over.
    if (pages == m_paths)
        return;
    // Another list: the files may be others under the same names, so every
    // header is read again (a few bytes each).
    m_pictures.clear();
    m_paths = pages;
    m_headers.assign(size_t(m_paths.size()), QSize());
    m_turns.assign(size_t(m_paths.size()), 0);
    for (int i = 0; i < m_paths.size(); ++i)
        readHeader(i);
    m_current = -1;
}

void ContinuousView::readHeader(int index)
{
    // Until the file is complete its header stays an invalid size; fileComplete() then calls here
    // again.
    const QString &path = m_paths.at(index);
    // A file still being written may not have its header yet.
    if (m_parts.unpacked && !m_parts.unpacked->isComplete(path))
        return;
    m_headers[size_t(index)] = PageHeaderSize(path);
}

void ContinuousView::fileComplete(const QString &path)
{
    if (!m_active)
        return;
    // Files that are not pages of this strip are ignored.
    const int index = int(m_paths.indexOf(path));
    if (index < 0)
        return;
    readHeader(index);
    // Sizes learnt late move only what is below the point being read.
    rebuild(Keep::Offset);
}

void ContinuousView::rebuild(Keep keep)
{
    // Must be read before m_layout is replaced: it names the page and point now at the top, which
    // the new layout is asked to find again.
    const StripPlace anchor = m_layout.placeAt(verticalScrollBar()->value());
    StripFit fit = StripFit::Scale;
    if (m_parts.reading->fitMode() == FitMode::Width)
        fit = StripFit::Width;
    else if (m_parts.reading->fitMode() == FitMode::Page)
        fit = StripFit::Page;
    const float scale = PageDisplay::ScaleForPosition(m_parts.scale->value(), 1.0f);
    const QSize area = viewport()->size();
    std::vector<QSize> shown;
    shown.reserve(m_headers.size());
    // An odd number of quarter turns swaps the sides: a 600 x 800 header with one turn is laid out
    // as 800 x 600.
    for (size_t i = 0; i < m_headers.size(); ++i)
        shown.push_back(StripShownSize(m_turns[i] % 2 ? m_headers[i].transposed() : m_headers[i],
                                       fit, scale, area));
    const bool gap = m_parts.reading->options().on(ReadingOption::PageGap);
    m_layout = StripLayout(std::move(shown), area.width(), gap ? kGap : 0);

    StripPictures::Look look;
    look.smooth = m_parts.reading->options().on(ReadingOption::SmoothPages);
    look.adjust = *m_parts.adjust;
    m_pictures.setLook(look);

    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    {
        // The place is set below; the range alone must not change the page.
        const QSignalBlocker quietV(v);
        // A strip 5000 pixels tall in an 800-pixel area scrolls from 0 to 4200; one that fits has
        // the range 0 to 0.
        v->setRange(0, qMax(0, m_layout.size().height() - area.height()));
        v->setPageStep(qMax(1, area.height()));
        h->setRange(0, qMax(0, m_layout.size().width() - area.width()));
        h->setPageStep(qMax(1, area.width()));
        // Offset suits a change in other pages' sizes, Fraction one in which the page at the top
        // is itself resized. Nothing leaves the position to the caller, apart from the limits of
        // the new range.
        if (keep == Keep::Offset)
            v->setValue(m_layout.yOfOffset(anchor));
        else if (keep == Keep::Fraction)
            v->setValue(m_layout.yOfFraction(anchor));
    }
    // Called here because the blocked vertical bar does not reach scrollContentsBy(), which would
    // otherwise do this.
    updateWanted();
    viewport()->update();
}

// The current page is the one at the middle afterwards, which need not be `page`: with a 300-pixel
// page at the top of an 800-pixel area, the middle lies 400 pixels down, on a later page.
void ContinuousView::goTo(int page, int offset)
{
    jumpTo(page, offset);
    followMiddle();
}

void ContinuousView::jumpTo(int page, int offset)
{
    if (page < 0 || page >= m_layout.count())
        return;
    // setValue() runs scrollContentsBy() at once; the flag keeps followMiddle() from replacing the
    // page the caller wants. That matters near the strip's end, where the bar's limit can stop the
    // page short of the top.
    m_jumping = true;
    verticalScrollBar()->setValue(m_layout.rect(page).top() + offset);
    m_jumping = false;
    // Repeated for the case where the bar already had this value and nothing scrolled.
    updateWanted();
    viewport()->update();
}

double ContinuousView::withinCurrent() const
{
    if (m_current < 0 || m_current >= m_layout.count())
        return 0.0;
    const QRect page = m_layout.rect(m_current);
    // For a page at 1000, 800 tall, a scroll value of 1200 gives 0.25 and 900 gives -0.125.
    return page.height() > 0 ? double(verticalScrollBar()->value() - page.top()) / page.height()
                             : 0.0;
}

StripPlace ContinuousView::place() const
{
    return m_layout.placeAt(verticalScrollBar()->value());
}

void ContinuousView::updateWanted()
{
    if (!m_active || m_layout.count() == 0) {
        m_pictures.want({});
        return;
    }
    const int top = verticalScrollBar()->value();
    const int height = qMax(1, viewport()->height());
    const qreal dpr = devicePixelRatioF();
    std::vector<StripPictures::Wanted> wanted;
    const auto add = [&](int first, int last) {
        for (int i = first; i <= last; ++i) {
            const QString &path = m_paths.at(i);
            // Nothing is asked for while a page's size is only guessed or its file is still being
            // written.
            if (m_layout.guessed(i) || (m_parts.unpacked && !m_parts.unpacked->isComplete(path)))
                continue;
            // Made upright, then turned by its edits.
            QSize size = PageView::DeviceSize(m_layout.rect(i).size(), dpr);
            // A page laid out 800 x 600 after one turn is therefore asked for as 600 x 800.
            if (m_turns[size_t(i)] % 2)
                size.transpose();
            // A page crossing the edge of two ranges turns up in both; its first entry stays, and
            // with it the earlier place in the order.
            if (std::none_of(wanted.begin(), wanted.end(),
                             [i](const StripPictures::Wanted &w) { return w.page == i; }))
                wanted.push_back({i, path, size});
        }
    };
    // What is on screen first, then what comes next, then what went by.
    const auto [first, last] = m_layout.pagesIn(top, top + height - 1);
    add(first, last);
    const auto ahead = m_layout.pagesIn(top + height, top + height * (1 + kScreensAhead));
    add(ahead.first, ahead.second);
    const auto behind = m_layout.pagesIn(top - height * kScreensBehind, top - 1);
    add(behind.first, behind.second);
    m_pictures.want(wanted);
}

void ContinuousView::followMiddle()
{
    if (m_jumping || m_layout.count() == 0)
        return;
    QScrollBar *v = verticalScrollBar();
    // At the strip's end the last page is the one being read, however short.
    const int index = v->maximum() > 0 && v->value() >= v->maximum()
                          ? m_layout.count() - 1
                          : m_layout.pageAt(v->value() + viewport()->height() / 2);
    if (index != m_current)
        setCurrent(index, true);
}

void ContinuousView::setCurrent(int index, bool announce)
{
    BookState &book = *m_parts.book;
    m_current = index;
    // The book's index and the label change on every call; `announce` decides only about the
    // signal.
    book.FPageIndex = index;
    m_parts.pageLabel->setText(m_parts.reading->pageLabel(book.FPages, index, book.FLastIndex));
    if (announce)
        emit currentChanged(index);
}

void ContinuousView::scrollContentsBy(int, int)
{
    // Runs for every scroll, those under m_jumping included, so pictures are asked for even when
    // the current page is left alone.
    updateWanted();
    followMiddle();
    viewport()->update();
}

void ContinuousView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

bool ContinuousView::scrollScreen(bool down)
{
    QScrollBar *bar = verticalScrollBar();
    if (down ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum())
        return false;
    const int height = viewport()->height();
    // A tenth of the area stays in view: 800 pixels scroll by 720.
    const int step = qMax(1, height - height / 10);
    bar->setValue(bar->value() + (down ? step : -step));
    return true;
}

bool ContinuousView::scrollKey(int key)
{
    if (!m_active)
        return false;
    QScrollBar *bar = verticalScrollBar();
    switch (key) {
    case Qt::Key_Up:
        bar->setValue(bar->value() - kLineStep);
        return true;
    case Qt::Key_Down:
        bar->setValue(bar->value() + kLineStep);
        return true;
    case Qt::Key_PageUp:
        // The result is dropped: at either end the key still counts as handled and is not passed
        // to the window.
        scrollScreen(false);
        return true;
    case Qt::Key_PageDown:
        scrollScreen(true);
        return true;
    default:
        return false;
    }
}

void ContinuousView::keyPressEvent(QKeyEvent *event)
{
    // Other keys (the page keys, Home, End) go on to the window's.
    if (!scrollKey(event->key()))
        event->ignore();
}

void ContinuousView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch is 120 units, so 240 gives 2 and -120 gives -1.
        const int notches = event->angleDelta().y() / 120;
        m_parts.reading->stepScale(notches);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ContinuousView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ContinuousView::setScrollbarsShown(bool shown)
{
    // Shown, the vertical bar is always there, so the width the pages fit
    // does not change as the strip grows past the screen.
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    relayout();
}

void ContinuousView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const QRect exposed = event->rect();
    // The exposed rows are moved into strip coordinates, so only the pages they touch are visited.
    const auto [first, last] = m_layout.pagesIn(exposed.top() + dy, exposed.bottom() + dy);
    if (m_pictures.look().smooth)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = first; i <= last; ++i) {
        const QRect target = m_layout.rect(i).translated(-dx, -dy);
        const QImage *picture = m_pictures.picture(i);
        if (!picture || picture->isNull()) {
            // Its place, until the picture comes.
            p.fillRect(target & exposed, QColor(0x70, 0x70, 0x70));
            continue;
        }
        // Drawn at the shown size: pixel for pixel where the decode had that
        // size, else scaled (by point sampling, or filtered with Smooth
        // Pages); one made for an earlier size stands in meanwhile.
        // Only the exposed rows of the picture: a page is many screens tall.
        const QRect shown = target & exposed;
        // Past this check the target has a width and height above 0, which the divisions below
        // need.
        if (shown.isEmpty())
            continue;
        // Picture pixels per shown pixel. A picture 1000 rows tall on a 2000-pixel page gives 0.5,
        // so 800 exposed rows starting 600 down the page are drawn from 400 picture rows starting
        // at 300.
        const qreal sx = qreal(picture->width()) / target.width();
        const qreal sy = qreal(picture->height()) / target.height();
        const QRectF source((shown.x() - target.x()) * sx, (shown.y() - target.y()) * sy,
                            shown.width() * sx, shown.height() * sy);
        p.drawImage(QRectF(shown), *picture, source);
    }
}
