#include "viewer/pageview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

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

void PageView::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull() || width() == 0 || height() == 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_scale == 1.0f) {
        p.drawImage(event->rect().topLeft(), m_picture, event->rect());
        return;
    }
    // Map the exposed rectangle back to picture pixels and draw just that part.
    const QRect r = event->rect();
    const double sx = double(m_picture.width()) / width();
    const double sy = double(m_picture.height()) / height();
    const int x0 = std::max(0, int(std::floor(r.left() * sx)));
    const int y0 = std::max(0, int(std::floor(r.top() * sy)));
    const int x1 = std::min(m_picture.width(), int(std::ceil((r.right() + 1) * sx)));
    const int y1 = std::min(m_picture.height(), int(std::ceil((r.bottom() + 1) * sy)));
    if (x1 <= x0 || y1 <= y0)
        return;
    const QRectF target(x0 / sx, y0 / sy, (x1 - x0) / sx, (y1 - y0) / sy);
    p.setClipRect(r);
    p.drawImage(target, m_picture, QRectF(x0, y0, x1 - x0, y1 - y0));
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
