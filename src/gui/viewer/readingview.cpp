#include "gui/viewer/readingview.h"

#include "core/adjust/adjustments.h"
#include "core/pages/pagelist.h"
#include "core/pictures/pagedecoder.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pageview.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include <algorithm>

ReadingView::ReadingView(PageView *view, QScrollArea *box, QSlider *trackBar, QObject *parent)
    : QObject(parent), m_view(view), m_box(box), m_trackBar(trackBar)
{
    // The viewing area changes with the window and with the thumbnail strip.
    m_box->installEventFilter(this);
    // Moving the scale by hand ends a fit.
    connect(m_trackBar, &QSlider::valueChanged, this, &ReadingView::dropFit);
    connect(m_trackBar, &QSlider::sliderPressed, this, &ReadingView::dropFit);
}

FitMode ReadingView::fitMode() const
{
    if (m_options.on(ReadingOption::FitPage))
        return FitMode::Page;
    if (m_options.on(ReadingOption::FitWidth))
        return FitMode::Width;
    return FitMode::None;
}

void ReadingView::setOptions(const ReadingSettings &options)
{
    ReadingSettings next = options;
    if (next.on(ReadingOption::FitPage))
        next.set(ReadingOption::FitWidth, false);
    const ReadingSettings before = m_options;
    const bool wasRightToLeft = rightToLeft();
    m_options = next;
    // The user's own choice of direction holds from now on, for this book too.
    if (before.on(ReadingOption::RightToLeft) != m_options.on(ReadingOption::RightToLeft))
        m_bookRightToLeft = false;
    m_view->setSmooth(m_options.on(ReadingOption::SmoothPages));
    const auto changed = [&](ReadingOption o) { return before.on(o) != m_options.on(o); };
    const bool fitChanged = changed(ReadingOption::FitPage) || changed(ReadingOption::FitWidth);
    if (changed(ReadingOption::LargerScales))
        setLastPosition(m_options.on(ReadingOption::LargerScales) ? PageDisplay::kLargestPosition
                                                                  : PageDisplay::kLastPosition);
    if (fitChanged && fitMode() == FitMode::None)
        emit fitScaleShown(0.0f);
    // A pair is put together anew when its order or its filter changes.
    if (changed(ReadingOption::TwoPages) ||
        (pairs() && (wasRightToLeft != rightToLeft() || changed(ReadingOption::SmoothPages))))
        emit reshowRequested();
    else if (m_reduced && (fitChanged || changed(ReadingOption::SmoothPages)))
        emit reloadRequested();
    else if (fitChanged || changed(ReadingOption::LargerScales))
        emit rescaleRequested();
}

void ReadingView::setLastPosition(int last)
{
    // Quietly: a position past the new end moves back to it, which is no
    // step of the user's and so ends no fit; the rescale that follows
    // applies it.
    const QSignalBlocker quiet(m_trackBar);
    m_trackBar->setRange(0, last);
}

void ReadingView::scaleApplied(float scale)
{
    // A fit shows its own scale as it places the page.
    if (fitMode() != FitMode::None && !m_view->picture().isNull())
        return;
    emit fitScaleShown(m_options.on(ReadingOption::LargerScales) ? scale : 0.0f);
}

void ReadingView::stepScale(int steps)
{
    // As a step of the bar itself, so it reads as the user moving it (and
    // ends a fit); a disabled bar (no book) takes none.
    if (!m_trackBar->isEnabled())
        return;
    for (; steps > 0; --steps)
        m_trackBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    for (; steps < 0; ++steps)
        m_trackBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void ReadingView::bookOpening(const QString &book)
{
    // Opened again (a reopen keeps its direction); another book ends it.
    m_bookRightToLeft = !m_rightToLeftBook.isEmpty() && book == m_rightToLeftBook;
    if (!m_bookRightToLeft)
        m_rightToLeftBook.clear();
}

void ReadingView::setOption(ReadingOption option, bool on)
{
    ReadingSettings next = m_options;
    next.set(option, on);
    if (on && option == ReadingOption::FitWidth)
        next.set(ReadingOption::FitPage, false);
    if (on && option == ReadingOption::FitPage)
        next.set(ReadingOption::FitWidth, false);
    setOptions(next);
}

void ReadingView::dropFit()
{
    if (fitMode() == FitMode::None)
        return;
    ReadingSettings next = m_options;
    next.set(ReadingOption::FitPage, false);
    next.set(ReadingOption::FitWidth, false);
    setOptions(next);
    emit optionsChanged(m_options);
}

int ReadingView::spreadStart(const PageList &pages, int index)
{
    return pairs() ? m_spreads.spreadAt(pages.items(), index).first : index;
}

Spread ReadingView::spreadOf(const PageList &pages, int index)
{
    return pairs() ? m_spreads.spreadAt(pages.items(), index) : Spread{index, 1};
}

ReadingView::Loaded ReadingView::load(const PageList &pages, int index,
                                      const AdjustmentState &adjust, int quarterTurns)
{
    m_reduced = false;
    m_reduction = 1.0f;
    const Spread spread = spreadOf(pages, index);
    if (spread.count == 1) {
        QImage reduced = decodeReduced(pages.at(index), adjust, quarterTurns);
        if (!reduced.isNull())
            return {std::move(reduced), false};
        return {DecodePageFile(pages.at(index)), false};
    }
    QImage first = DecodePageFile(pages.at(spread.first));
    QImage second = DecodePageFile(pages.at(spread.first + 1));
    // A partner that cannot be decoded leaves the other page on its own.
    for (QImage *page : {&first, &second})
        if (!page->isNull())
            adjust.ApplyAdjustments(*page);
    if (first.isNull() || second.isNull())
        return {first.isNull() ? second : first, true};
    if (rightToLeft())
        std::swap(first, second);
    return {SpreadLayout::Compose(first, second, m_options.on(ReadingOption::SmoothPages)), true};
}

QString ReadingView::pageLabel(const PageList &pages, int index, int lastIndex)
{
    const Spread spread = spreadOf(pages, index);
    const QString shown = spread.count == 2
                              ? QStringLiteral("%1-%2").arg(spread.first + 1).arg(spread.first + 2)
                              : QString::number(index + 1);
    return tr("Page %1/%2").arg(shown).arg(lastIndex + 1);
}

QSize ReadingView::fitArea(int *barExtent) const
{
    *barExtent = m_box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                     ? 0
                     : m_box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_box);
    return m_box->maximumViewportSize();
}

QImage ReadingView::decodeReduced(const QString &path, const AdjustmentState &adjust,
                                  int quarterTurns)
{
    const FitMode mode = fitMode();
    if (mode == FitMode::None || !m_options.on(ReadingOption::SmoothPages) ||
        PageKindOf(path, true) != PageKind::Jpeg)
        return {};
    // Adjustments work on the page at its full size.
    const AdjustmentState a = adjust;
    if (a.FDarknessOn || a.FLightnessOn || a.FContrastOn || a.FSaturationOn || a.FAntiAlias ||
        a.FRGBOn || a.FColorizeOn)
        return {};
    int bar = 0;
    const QSize area = fitArea(&bar);
    // The page is drawn to device pixels: on a screen of ratio 2 a fit
    // needs twice the pixels across.
    const float dpr = float(m_view->devicePixelRatioF());
    QSize full;
    QImage page = DecodeJpegFileScaled(path, [&](QSize size) {
        // A page shown turned a quarter fits the area with its sides swapped.
        const QSize shown = quarterTurns % 2 != 0 ? size.transposed() : size;
        const float scale = FitScale(shown, area, mode, bar) * dpr;
        if (scale <= 0.0f || scale >= 0.5f)
            return size;
        return QSize(PageView::ScaledLength(size.width(), scale),
                     PageView::ScaledLength(size.height(), scale));
    }, &full);
    m_reduced = !page.isNull() && page.size() != full;
    if (m_reduced)
        m_reduction = float(page.width()) / float(full.width());
    return page;
}

bool ReadingView::placeFitted()
{
    const FitMode mode = fitMode();
    if (mode == FitMode::None || m_view->picture().isNull())
        return false;
    int bar = 0;
    const QSize area = fitArea(&bar);
    const float scale = FitScale(m_view->picture().size(), area, mode, bar);
    if (scale <= 0.0f)
        return false;
    // A reduced page would be enlarged on the device (a larger area, the
    // page turned across it, a screen of a higher ratio): decode it again
    // for the size it is shown at.
    if (m_reduced && scale * float(m_view->devicePixelRatioF()) > 1.01f) {
        m_reduced = false;
        QTimer::singleShot(0, this, &ReadingView::reloadRequested);
    }
    m_view->setScale(scale);
    // The bar shows where the fit stands, so a step of it goes on from
    // there; set quietly, as moving it by hand ends the fit.
    const float inForce = scale * m_reduction; // of the page itself
    {
        const QSignalBlocker quiet(m_trackBar);
        m_trackBar->setValue(PageDisplay::PositionNearest(inForce, m_trackBar->maximum()));
    }
    emit fitScaleShown(inForce);
    // Centred in the viewing area itself: the window's width would push a
    // fitted page under the scroll bar or beside the strip.
    const int width = area.width() - (m_view->height() > area.height() ? bar : 0);
    m_view->move(std::max(0, (width - m_view->width()) / 2), m_view->y());
    return true;
}

QString ReadingView::ScaleCaption(float scale)
{
    if (scale <= 0.0f)
        return tr("Scale:");
    return tr("Scale: %1%").arg(qRound(scale * 100.0f));
}

int ReadingView::stepForward(const PageList &pages, int index)
{
    if (!pairs())
        return 1;
    const Spread spread = m_spreads.spreadAt(pages.items(), index);
    return spread.first + spread.count - index;
}

int ReadingView::stepBack(const PageList &pages, int index)
{
    if (!pairs())
        return 1;
    return index - m_spreads.spreadAt(pages.items(), index).first + 1;
}

int ReadingView::mapKey(int qtKey) const
{
    if (!rightToLeft())
        return qtKey;
    if (qtKey == Qt::Key_Left)
        return Qt::Key_Right;
    if (qtKey == Qt::Key_Right)
        return Qt::Key_Left;
    return qtKey;
}

bool ReadingView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::Resize)
        placeFitted();
    return QObject::eventFilter(watched, event);
}
