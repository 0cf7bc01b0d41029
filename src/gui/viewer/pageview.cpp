#include "gui/viewer/pageview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(0, 0);
}

int PageView::ScaledLength(int length, float scale)
{
    // The product of an int and a float is exact in double; nearbyint rounds
    // halves to even under the default rounding mode.
    return int(std::nearbyint(double(length) * double(scale)));
}

void PageView::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    pictureChanged();
}

void PageView::setScale(float scale)
{
    m_scale = scale;
    pictureChanged();
}

void PageView::pictureChanged()
{
    resize(ScaledLength(m_picture.width(), m_scale), ScaledLength(m_picture.height(), m_scale));
    update();
}

void PageView::setSmooth(bool smooth)
{
    if (smooth == m_smooth)
        return;
    m_smooth = smooth;
    m_scaled = QImage();
    update();
}

QImage PageView::SmoothScaled(const QImage &picture, QSize size)
{
    // Qt's smooth scaling of an RGB32 picture averages every source pixel
    // under a target pixel when shrinking, and interpolates when enlarging.
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PageView::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull() || width() == 0 || height() == 0)
        return;
    const QRect r = event->rect() & rect();
    if (r.isEmpty())
        return;
    {
        QPainter p(this);
        paintPicture(p, r);
    }
    emit painted();
}

void PageView::paintPicture(QPainter &p, const QRect &r)
{
    if (m_picture.size() == size()) {
        p.drawImage(r.topLeft(), m_picture, r);
        return;
    }
    if (m_smooth && width() > m_picture.width()) {
        // Enlarged (up to four times its size): a filtered copy of the whole
        // page would be up to sixteen times the page's memory, so only the
        // exposed part is filtered, from the page itself, as it is painted.
        p.setClipRect(r);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(double(width()) / m_picture.width(), double(height()) / m_picture.height());
        p.drawImage(0, 0, m_picture);
        return;
    }
    if (m_smooth) {
        // Shrunk: the copy is smaller than the page itself, made once per
        // picture and size. The key changes whenever the picture's pixels may have.
        if (m_scaled.size() != size() || m_scaledKey != m_picture.cacheKey()) {
            m_scaled = SmoothScaled(m_picture, size());
            m_scaledKey = m_picture.cacheKey();
        }
        p.drawImage(r.topLeft(), m_scaled, r);
        return;
    }
    // Point sampling of just the exposed part: each screen pixel takes the
    // page pixel under its centre.
    const int W = m_picture.width(), H = m_picture.height();
    const double fx = double(W) / width(), fy = double(H) / height();
    std::vector<int> column(size_t(r.width()));
    for (int i = 0; i < r.width(); ++i)
        column[size_t(i)] = std::min(W - 1, int((r.left() + i + 0.5) * fx));
    QImage part(r.size(), QImage::Format_RGB32);
    for (int j = 0; j < r.height(); ++j) {
        const int sy = std::min(H - 1, int((r.top() + j + 0.5) * fy));
        const auto *src = reinterpret_cast<const QRgb *>(m_picture.constScanLine(sy));
        auto *dst = reinterpret_cast<QRgb *>(part.scanLine(j));
        for (int i = 0; i < r.width(); ++i)
            dst[i] = src[column[size_t(i)]];
    }
    p.drawImage(r.topLeft(), part);
}

void PageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    // The page view takes its keys itself; they do not scroll the viewing area.
    emit keyPressed(event->key());
    event->accept();
}
