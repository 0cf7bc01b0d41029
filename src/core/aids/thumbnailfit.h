#pragma once

#include <QSize>
#include <QtGlobal>

// The size of a page's thumbnail in a box: the picture scaled by the smaller
// of the two box/picture percentages. The percentage is kept as a 32-bit
// float and the results are truncated, so the long side often comes out one
// pixel short of the box (800 x 1200 in 100 x 100 gives 66 x 99). Pictures
// smaller than the box are enlarged. A zero side gives a zero percentage.
QSize FitThumbnail(qint32 width, qint32 height, qint32 boxWidth, qint32 boxHeight);

inline QSize FitThumbnail(QSize picture, QSize box)
{
    return FitThumbnail(picture.width(), picture.height(), box.width(), box.height());
}
