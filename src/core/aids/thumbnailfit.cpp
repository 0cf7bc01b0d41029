#include "core/aids/thumbnailfit.h"

QSize FitThumbnail(qint32 width, qint32 height, qint32 boxWidth, qint32 boxHeight)
{
    // Computed in extended precision, then stored in single precision: the
    // rounding of the float is what makes the sizes come out as they do.
    using Wide = long double;
    const float px = width != 0 ? float(Wide(boxWidth) / Wide(width) * 100) : 0.0f;
    const float py = height != 0 ? float(Wide(boxHeight) / Wide(height) * 100) : 0.0f;
    const float p = px > py ? py : px;
    const auto w = qint32(Wide(width) / 100 * Wide(p));
    const auto h = qint32(Wide(height) / 100 * Wide(p));
    return QSize(w, h);
}
