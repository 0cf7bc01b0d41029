#pragma once

#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

// How a page is sized in the continuous strip: at the scale bar's scale, at
// the width of the viewing area, or whole inside the viewing area.
enum class StripFit { Scale, Width, Page };

// The size a page of `pageSize` takes in the strip: each side rounded half
// to even, at least 1; an invalid size stays invalid.
QSize StripShownSize(QSize pageSize, StripFit fit, float scale, QSize area);

// A point of the strip told by its page: `offset` pixels below the page's
// top (into the gap below it too), which is `fraction` of the page's height.
struct StripPlace {
    int page = -1; // -1: no page (an empty strip)
    int offset = 0;
    double fraction = 0.0;
};

// The pages of the continuous view, one under another in reading order,
// each centred in the strip's width, with `gap` pixels between two pages.
// Pure arithmetic over the shown sizes; a page whose size is not known yet
// takes its nearest known neighbour's (the one before first), so the strip
// has its full length from the start and only that page's own slot changes
// once its size is known.
class StripLayout {
public:
    StripLayout() = default;
    // `shown`: each page's shown size, invalid where not known yet.
    StripLayout(std::vector<QSize> shown, int areaWidth, int gap);

    int count() const { return int(m_rects.size()); }
    // The page's rectangle in strip coordinates.
    QRect rect(int page) const { return m_rects.at(size_t(page)); }
    QSize size() const { return {m_width, m_height}; }
    // Whether the page's size was guessed from a neighbour.
    bool guessed(int page) const { return m_guessed.at(size_t(page)); }

    // The page holding height `y`: the last one whose top is at or above
    // it, so a gap belongs to the page above it; -1 for an empty strip.
    int pageAt(int y) const;
    // Pages meeting the rows top..bottom (inclusive), as first and last;
    // first > last when none does.
    std::pair<int, int> pagesIn(int top, int bottom) const;

    StripPlace placeAt(int y) const;
    // Where `place` is now, by its page's top plus its offset (sizes learnt
    // late) or plus its fraction of the page's height (another width).
    int yOfOffset(const StripPlace &place) const;
    int yOfFraction(const StripPlace &place) const;

    // Invalid sizes filled from their nearest known neighbour, the one
    // before first; all stay invalid when none is known.
    static std::vector<QSize> FillUnknown(const std::vector<QSize> &shown);

private:
    std::vector<QRect> m_rects;
    std::vector<bool> m_guessed;
    int m_width = 0;
    int m_height = 0;
};
