/*
 * Sizes the pages of a vertical strip, stacks them into rectangles and translates between strip
 * heights and pages. The constructor fills unknown sizes before placing anything, so the lookups
 * only read finished rectangles. placeAt turns a height into a page-relative place, which
 * yOfOffset or yOfFraction can turn back into a height on a layout built later with other sizes.
 */
#include "core/present/striplayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Half to even, as the page view sizes itself.
int roundEven(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

QSize StripShownSize(QSize pageSize, StripFit fit, float scale, QSize area)
{
    if (pageSize.isEmpty())
        return {};
    double factor = scale;
    // For a 1000 x 1500 page in an 800 x 600 area, Width gives 0.8 (800 x 1200) and Page the
    // smaller of 0.8 and 0.4 (400 x 600).
    const double byWidth = double(std::max(area.width(), 1)) / pageSize.width();
    if (fit == StripFit::Width)
        factor = byWidth;
    else if (fit == StripFit::Page)
        factor = std::min(byWidth, double(std::max(area.height(), 1)) / pageSize.height());
    return {std::max(1, roundEven(pageSize.width() * factor)),
            std::max(1, roundEven(pageSize.height() * factor))};
}

std::vector<QSize> StripLayout::FillUnknown(const std::vector<QSize> &shown)
{
    std::vector<QSize> filled = shown;
    QSize last;
    for (QSize &s : filled) {
        if (s.isValid())
            last = s;
        else
            s = last;
    }
    // Pages before the first known one take that one's size.
    QSize next;
    for (auto it = filled.rbegin(); it != filled.rend(); ++it) {
        if (it->isValid())
            next = *it;
        else
            *it = next;
    }
    return filled;
}

StripLayout::StripLayout(std::vector<QSize> shown, int areaWidth, int gap)
{
    const std::vector<QSize> filled = FillUnknown(shown);
    m_width = std::max(areaWidth, 0);
    for (const QSize &s : filled)
        m_width = std::max(m_width, s.isValid() ? s.width() : 0);
    m_rects.reserve(filled.size());
    m_guessed.reserve(filled.size());
    int y = 0;
    for (size_t i = 0; i < filled.size(); ++i) {
        const QSize s = filled[i].isValid() ? filled[i] : QSize(0, 0);
        if (i > 0)
            y += gap;
        m_rects.emplace_back(m_width / 2 - s.width() / 2, y, s.width(), s.height());
        m_guessed.push_back(!shown[i].isValid());
        y += s.height();
    }
    m_height = y;
}

int StripLayout::pageAt(int y) const
{
    if (m_rects.empty())
        return -1;
    // Finds the first page starting below y and steps back one, which needs the tops in ascending
    // order. With tops 0, 110 and 220, y = 105 finds page 1 and gives page 0. A y above the strip
    // is held at page 0.
    const auto after = std::upper_bound(m_rects.begin(), m_rects.end(), y,
                                        [](int v, const QRect &r) { return v < r.top(); });
    return std::max(0, int(after - m_rects.begin()) - 1);
}

std::pair<int, int> StripLayout::pagesIn(int top, int bottom) const
{
    if (m_rects.empty() || bottom < top)
        return {0, -1};
    int first = pageAt(top);
    // The gap below a page is not the page: the first page met is the next.
    if (m_rects[size_t(first)].bottom() < top)
        ++first;
    // For rows wholly inside a gap or below the last page, first is now one past the page found
    // for bottom, so the range comes out empty.
    return {first, pageAt(bottom)};
}

StripPlace StripLayout::placeAt(int y) const
{
    StripPlace place;
    place.page = pageAt(y);
    if (place.page < 0)
        return place;
    const QRect r = rect(place.page);
    place.offset = y - r.top();
    place.fraction = r.height() > 0 ? double(place.offset) / r.height() : 0.0;
    return place;
}

int StripLayout::yOfOffset(const StripPlace &place) const
{
    if (place.page < 0 || place.page >= count())
        return 0;
    return rect(place.page).top() + place.offset;
}

int StripLayout::yOfFraction(const StripPlace &place) const
{
    if (place.page < 0 || place.page >= count())
        return 0;
    const QRect r = rect(place.page);
    // A place 250 down a 1000 high page has fraction 0.25 and lands 500 down once that page is
    // 2000 high.
    return r.top() + int(std::lround(place.fraction * r.height()));
}
