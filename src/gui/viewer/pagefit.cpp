#include "gui/viewer/pagefit.h"

#include "gui/viewer/pageview.h"

#include <algorithm>
#include <cmath>

namespace {

// `scale` lowered until the rounded page fits (across only, or whole); float
// steps are tiny, so this settles in a step or two.
float Settle(QSize page, QSize area, float scale, bool whole)
{
    const auto tooLarge = [&](float s) {
        return PageView::ScaledLength(page.width(), s) > area.width() ||
               (whole && PageView::ScaledLength(page.height(), s) > area.height());
    };
    while (scale > 0.0f && tooLarge(scale))
        scale = std::nextafter(scale, 0.0f);
    return scale;
}

} // namespace

float FitScale(QSize page, QSize area, FitMode mode, int barExtent)
{
    if (mode == FitMode::None || page.isEmpty() || area.isEmpty())
        return 0.0f;
    const double across = double(area.width()) / page.width();
    if (mode == FitMode::Page)
        return Settle(page, area, float(std::min(across, double(area.height()) / page.height())), true);
    const float wide = Settle(page, area, float(across), false);
    if (PageView::ScaledLength(page.height(), wide) <= area.height() || barExtent <= 0)
        return wide;
    // Taller than the area: the vertical scroll bar takes its room.
    const QSize narrower(std::max(1, area.width() - barExtent), area.height());
    return Settle(page, narrower, float(double(narrower.width()) / page.width()), false);
}
