/*
 * Brings the current page from its file to the screen and keeps track of what is shown there. The
 * main path settles the spread, hands over to the strip if that is active, waits for a file still
 * being unpacked, then loads, turns, scales, places and adjusts the picture. What was shown is
 * remembered by index and files, so the end of an open can leave a good page alone. Edits and
 * turns act on the view's picture or go to the strip, by the same test.
 */
#include "gui/viewer/pagedisplay.h"

#include "core/adjust/adjustments.h"
#include "core/archives/failuretexts.h"
#include "core/base/vumo_error.h"
#include "core/book/bookstate.h"
#include "core/book/unpackedpages.h"
#include "core/pictures/pagedecoder.h"
#include "gui/base/bookreports.h"
#include "gui/base/prompter.h"
#include "gui/viewer/pageview.h"
#include "gui/viewer/readingview.h"

#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <cmath>

PageDisplay::PageDisplay(const Parts &parts) : m_parts(parts) {}

float PageDisplay::ScaleForPosition(int position, float current)
{
    // The six scales of the bar, then the four that Larger Scales adds.
    static constexpr float kScales[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f,
                                        1.5f, 2.0f, 3.0f, 4.0f};
    if (position < 0 || position > kLargestPosition)
        return current;
    return kScales[position];
}

// A later position wins only when it is strictly nearer. For 2.5 with lastPosition 9, positions 7
// (2.0) and 8 (3.0) are equally near, so 7 stays.
int PageDisplay::PositionNearest(float scale, int lastPosition)
{
    int nearest = 0;
    for (int position = 1; position <= lastPosition; ++position)
        if (std::abs(ScaleForPosition(position, 0.0f) - scale) <
            std::abs(ScaleForPosition(nearest, 0.0f) - scale))
            nearest = position;
    return nearest;
}

int PageDisplay::CentredLeft(int windowWidth, int viewWidth)
{
    // A window of 1000 and a view of 600 give 500 - 300 = 200. A view as wide as the window or
    // wider starts at 0, so its left edge stays reachable.
    if (viewWidth < windowWidth)
        return windowWidth / 2 - viewWidth / 2;
    return 0;
}

QImage PageDisplay::RotateClockwise(const QImage &picture)
{
    return Turned(picture, 1);
}

// Source and target are both walked as 32-bit pixels, so the picture must have four bytes per
// pixel. A null picture, or a target that cannot be allocated, gives the picture back as it came.
QImage PageDisplay::Turned(const QImage &picture, int quarterTurns)
{
    // Brings any count into 0..3, negative ones too: -1 becomes 3, a quarter to the left.
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    if (quarterTurns == 0 || picture.isNull())
        return picture;
    const int w = picture.width(), h = picture.height();
    const bool half = quarterTurns == 2;
    QImage turned = half ? QImage(w, h, QImage::Format_RGB32) : QImage(h, w, QImage::Format_RGB32);
    if (turned.isNull())
        return picture;
    // One pass over the old picture's rows, whatever the turn: a single
    // move per pixel, where three quarter turns would make three. Row y of
    // the old picture lands on a line of the new one that starts at `first`
    // and goes on by `step` pixels.
    const qsizetype stride = turned.bytesPerLine() / 4;
    auto *dst = reinterpret_cast<QRgb *>(turned.bits());
    for (int y = 0; y < h; ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        QRgb *first = nullptr;
        qsizetype step = 0;
        // For a picture 3 wide and 2 high, row 0 fills column 1 of the new one from the top and
        // row 1 fills column 0, so (2, 1) lands on (0, 2).
        if (quarterTurns == 1) {        // to the right: column h-1-y, downwards
            first = dst + (h - 1 - y);
            step = stride;
        } else if (half) {              // row h-1-y, from its right end leftwards
            first = dst + (h - 1 - y) * stride + (w - 1);
            step = -1;
        } else {                        // to the left: column y, upwards
            first = dst + (w - 1) * stride + y;
            step = -stride;
        }
        for (int x = 0; x < w; ++x)
            first[x * step] = src[x];
    }
    return turned;
}

void PageDisplay::ShowPage()
{
    showPage(0);
}

void PageDisplay::ReloadPage()
{
    showPage(m_turns);
}

void PageDisplay::showPage(int quarterTurns)
{
    BookState &book = *m_parts.book;
    if (book.FPages.isEmpty())
        return;
    ReadingView &reading = *m_parts.reading;
    // The index moves to the first page of its spread, so the label, the signal and the next step
    // all count from there.
    book.FPageIndex = reading.spreadStart(book.FPages, book.FPageIndex);
    const QString S = book.FPages.at(book.FPageIndex);   // may throw the list's error
    if (stripShows()) {
        // The strip waits for pages itself, showing their place meanwhile.
        stopWaiting();
        m_strip->showPage(book.FPageIndex);
        emit pageShown(book.FPageIndex);
        return;
    }
    // Half a file would read as a broken page.
    if (m_unpacked && !m_unpacked->isComplete(S)) {
        // The picture on screen stays until fileComplete names this path and ShowPage runs again.
        waitFor(S);
        return;
    }
    stopWaiting();
    if (!QFileInfo::exists(S))
        return;

    PageView *view = m_parts.view;
    QScrollArea *box = m_parts.viewingArea;
    bool applyAdjustments = true;
    // Cleared before the load, so a page that fails to load does not inherit the turns of the one
    // before it.
    m_turns = 0;
    try {
        box->verticalScrollBar()->setValue(0);
        box->horizontalScrollBar()->setValue(0);
        // The scale goes back to 1 first, because TrackBar1Change keeps the view's present scale
        // when the bar's position has none of its own.
        view->setScale(1.0f);
        // Hidden while picture, size and place change, so the steps between are not seen; each way
        // out of the try block shows it again.
        view->hide();
        // A page that cannot be shown leaves the view empty: the previous
        // picture would pass for this page under its number.
        if (!IsPageName(S, book.allPictureKinds)) {
            ClearPage();
            m_parts.prompter->showMessage(m_parts.window, TranslatedReport(FailureText::UnknownFormat));
            view->show();
            applyAdjustments = false;
        } else {
            view->move(0, view->y());
            ReadingView::Loaded page =
                reading.load(book.FPages, book.FPageIndex, *m_parts.adjust, quarterTurns);
            // Turned before it is placed: a fit is the turned picture's.
            if (!page.picture.isNull()) {
                page.picture = Turned(page.picture, quarterTurns);
                m_turns = quarterTurns;
            }
            if (page.picture.isNull()) {
                ClearPage();
                m_parts.prompter->showMessage(m_parts.window,
                                              tr("Unable To Load Page (%1)").arg(book.FPageIndex));
                applyAdjustments = false;
            } else {
                view->setPicture(std::move(page.picture));
                // A picture that the load has already adjusted must not go through the adjustments
                // a second time.
                applyAdjustments = !page.adjusted;
                TrackBar1Change();
                CentrePageView();
            }
            view->show();
            if (applyAdjustments) {
                m_parts.adjust->ApplyAdjustments(view->picture());
                // The adjustments worked directly on the view's own picture, so the view has to be
                // told to size and paint itself anew.
                view->pictureChanged();
            }
        }
        m_parts.pageLabel->setText(reading.pageLabel(book.FPages, book.FPageIndex, book.FLastIndex));
        bool whole = false;
        const QStringList files = spreadFiles(book.FPageIndex, &whole);
        // Set after ClearPage may have reset it, so a page that could not be shown is remembered
        // too. A spread with an incomplete file is recorded as -1, which makes RefreshPage show it
        // again.
        m_shownIndex = whole ? book.FPageIndex : -1;
        m_shownFiles = whole ? files : QStringList();
        emit pageShown(book.FPageIndex);
    } catch (const std::exception &) {
        // Errors past the load end this display without a message.
        view->show();
    }
}

void PageDisplay::RefreshPage()
{
    BookState &book = *m_parts.book;
    if (stripShows()) {
        m_strip->refresh();
        return;
    }
    if (!book.FPages.isEmpty() && m_shownIndex >= 0) {
        ReadingView &reading = *m_parts.reading;
        const int index = reading.spreadStart(book.FPages, book.FPageIndex);
        bool whole = false;
        // The files are compared as well as the index, since pages arriving during the open can
        // put another file at the same index.
        if (index == m_shownIndex && spreadFiles(index, &whole) == m_shownFiles && whole) {
            book.FPageIndex = index;
            m_parts.pageLabel->setText(reading.pageLabel(book.FPages, index, book.FLastIndex));
            return;
        }
    }
    ShowPage();
}

// With the index at -1, a later value of 0 or more can only come from a page shown since this open
// began.
void PageDisplay::bookOpening()
{
    m_shownIndex = -1;
    m_shownFiles.clear();
    m_labelBeforeOpen = m_parts.pageLabel->text();
}

void PageDisplay::dropShownPage()
{
    if (m_shownIndex < 0)
        return;
    ClearPage();
    m_parts.pageLabel->setText(m_labelBeforeOpen);
}

QStringList PageDisplay::spreadFiles(int index, bool *whole) const
{
    const BookState &book = *m_parts.book;
    const Spread spread = m_parts.reading->spreadOf(book.FPages, index);
    QStringList files;
    *whole = true;
    for (int i = spread.first; i < spread.first + spread.count; ++i) {
        files << book.FPages.at(i);
        if (m_unpacked && !m_unpacked->isComplete(files.last()))
            *whole = false;
    }
    return files;
}

// The pointer is kept for later isComplete calls, so `pages` has to live as long as pages are
// shown through it.
void PageDisplay::watchUnpacking(const UnpackedPages *pages)
{
    m_unpacked = pages;
    connect(pages, &UnpackedPages::fileComplete, this, [this](const QString &path) {
        // Other files finish too; only the one waited for brings the page up.
        if (!m_waitingFor.isEmpty() && path == m_waitingFor)
            ShowPage();
    });
    // Whatever the page waited for, the unpacking will not bring it now;
    // the open's end shows what there is.
    connect(pages, &UnpackedPages::ended, this, &PageDisplay::stopWaiting);
}

// Asking for another page while waiting replaces the path, so only the latest one is shown when it
// arrives. The cursor is already set then.
void PageDisplay::waitFor(const QString &path)
{
    if (m_waitingFor.isEmpty())
        m_parts.viewingArea->setCursor(Qt::BusyCursor);
    m_waitingFor = path;
}

void PageDisplay::stopWaiting()
{
    if (m_waitingFor.isEmpty())
        return;
    m_waitingFor.clear();
    m_parts.viewingArea->unsetCursor();
}

void PageDisplay::ClearPage()
{
    m_parts.view->setPicture(QImage());
    if (m_strip)
        m_strip->clear();
    m_shownIndex = -1;
    m_shownFiles.clear();
}

void PageDisplay::TrackBar1Change()
{
    PageView *view = m_parts.view;
    // A position outside the table returns the scale passed in, so the view keeps the one it has.
    view->setScale(ScaleForPosition(m_parts.scale->value(), view->scale()));
    CentrePageView();
    m_parts.reading->scaleApplied(view->scale());
    view->update();
}

void PageDisplay::CentrePageView()
{
    // A fitted page has been placed by the reading view, and centring would move it again.
    if (m_parts.reading->placeFitted())
        return;
    PageView *view = m_parts.view;
    // Only the left edge changes; y is passed back so the vertical place is kept.
    view->move(CentredLeft(m_parts.window->frameGeometry().width(), view->width()), view->y());
}

void PageDisplay::ToolButton4Click()
{
    Turn(1);
}

void PageDisplay::Turn(int quarterTurns)
{
    if (stripShows()) {
        m_strip->editCurrent(
            [quarterTurns](QImage &picture) { picture = Turned(picture, quarterTurns); },
            quarterTurns);
        return;
    }
    PageView *view = m_parts.view;
    view->setPicture(Turned(view->picture(), quarterTurns));
    // Added up so that ReloadPage can repeat them on a fresh picture: 3 and then 2 more make 5,
    // which is 1.
    m_turns = (m_turns + quarterTurns) % 4;
    CentrePageView();
}

void PageDisplay::EditShown(const std::function<void(QImage &)> &routine)
{
    if (stripShows()) {
        m_strip->editCurrent(routine, 0);
        return;
    }
    routine(m_parts.view->picture());
    m_parts.view->pictureChanged();
}

// The strip remakes its pages from the adjustment state, so `routine` itself runs only for the
// page view.
void PageDisplay::AdjustShown(const std::function<void(QImage &)> &routine)
{
    if (stripShows())
        m_strip->restyle();
    else
        EditShown(routine);
}

void PageDisplay::ShowAdjusted()
{
    if (stripShows())
        m_strip->restyle();
    else
        ShowPage();
}
