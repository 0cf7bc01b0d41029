/*
 * Works out which pages are shown together and joins two pictures into one. spreadAt first resets
 * the cached width answers if the list changed, then asks standsAlone about the page and its
 * neighbours. standsAlone indexes that cache, so it must run after the reset. Compose uses none of
 * this state.
 */
#include "gui/viewer/spreadlayout.h"

#include "core/pages/pagekind.h"
#include "core/pictures/pagedecoder.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

SpreadLayout::SpreadLayout(SizeOf sizeOf) : m_sizeOf(std::move(sizeOf)) {}

QSize SpreadLayout::PageFileSize(const QString &path)
{
    return PageHeaderSize(path);
}

bool SpreadLayout::standsAlone(const QStringList &pages, int index)
{
    if (index == 0)
        return true;
    const QString &path = pages.at(index);
    // A page the reader cannot show gets its message on its own.
    if (PageKindOf(path, true) == PageKind::Unknown)
        return true;
    signed char &wide = m_wide[size_t(index)];
    // The header is read on the first question only; an unreadable size is cached as not wide.
    if (wide < 0) {
        const QSize size = m_sizeOf(path);
        wide = size.isValid() && size.width() > size.height() ? 1 : 0;
    }
    return wide == 1;
}

Spread SpreadLayout::spreadAt(const QStringList &pages, int index)
{
    if (pages.constData() != m_pages.constData() || pages.size() != m_pages.size()) {
        m_pages = pages;
        m_wide.assign(size_t(pages.size()), -1);
    }
    if (index < 0 || index >= pages.size() || standsAlone(pages, index))
        return {index, 1};
    // Pairs count from the start of the run of pages that pair up.
    int start = index;
    // Stops at 1, as page 0 stands alone. With pages 1 to 5 narrow, index 4 gives start 1 and odd
    // offset 3, so the pair is 3 and 4.
    while (start > 1 && !standsAlone(pages, start - 1))
        --start;
    if ((index - start) % 2 == 1)
        return {index - 1, 2};
    if (index + 1 < pages.size() && !standsAlone(pages, index + 1))
        return {index, 2};
    return {index, 1};
}

QImage SpreadLayout::Compose(const QImage &left, const QImage &right, bool smooth)
{
    const int height = std::max(left.height(), right.height());
    const auto atHeight = [height, smooth](const QImage &page) {
        if (page.height() == height || page.height() <= 0)
            return page;
        // A 600x800 page beside one 1000 high becomes 750 wide; at least 1 keeps a sliver from
        // vanishing.
        const int width =
            std::max(1, int(std::lround(double(page.width()) * height / page.height())));
        const Qt::TransformationMode mode =
            smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
        return page.scaled(width, height, Qt::IgnoreAspectRatio, mode)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage l = atHeight(left), r = atHeight(right);
    QImage both(l.width() + r.width(), height, QImage::Format_RGB32);
    if (both.isNull())
        return both;
    QPainter p(&both);
    // The new image starts uninitialised, so pixels replace its contents instead of blending with
    // them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, l);
    p.drawImage(l.width(), 0, r);
    return both;
}
