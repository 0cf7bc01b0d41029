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

QSize PageView::DeviceSize(QSize logical, qreal dpr)
{
    if (dpr == 1.0)
        return logical;
    return QSize(qMax(1, qRound(logical.width() * dpr)), qMax(1, qRound(logical.height() * dpr)));
}

void PageView::paintPicture(QPainter &p, const QRect &r)
{
    // The picture is drawn from its own pixels to the screen's device
    // pixels: on a screen of ratio 2 the view's logical size is twice as
    // many device pixels, each one sampled from the page. The ratio is read
    // at every paint, so a window moved to another screen follows it.
    const qreal dpr = devicePixelRatioF();
    const QSize device = DeviceSize(size(), dpr);
    // The device pixels under the exposed area.
    const QRect d =
        dpr == 1.0 ? r
                   : QRect(QPoint(int(std::floor(r.left() * dpr)), int(std::floor(r.top() * dpr))),
                           QPoint(int(std::ceil((r.right() + 1) * dpr)) - 1,
                                  int(std::ceil((r.bottom() + 1) * dpr)) - 1)) &
                         QRect(QPoint(0, 0), device);
    if (d.isEmpty())
        return;
    const auto draw = [&](const QImage &from, const QRect &source) {
        if (dpr == 1.0) {
            p.drawImage(d.topLeft(), from, source);
            return;
        }
        // In device coordinates: the pixels are copied as they are, with
        // no resampling at a fractional ratio either.
        p.save();
        p.scale(1.0 / dpr, 1.0 / dpr);
        p.drawImage(d.topLeft(), from, source);
        p.restore();
    };
    if (m_picture.size() == device) {
        draw(m_picture, d);
        return;
    }
    if (m_smooth && device.width() > m_picture.width()) {
        // Enlarged (up to four times its size): a filtered copy of the whole
        // page would be up to sixteen times the page's memory, so only the
        // exposed part is filtered, from the page itself, as it is painted
        // (the painter filters at the device's own resolution).
        p.setClipRect(r);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(double(width()) / m_picture.width(), double(height()) / m_picture.height());
        p.drawImage(0, 0, m_picture);
        return;
    }
    if (m_smooth) {
        // Shrunk: the copy is smaller than the page itself, made once per
        // picture and device size. The key changes whenever the picture's
        // pixels may have.
        if (m_scaled.size() != device || m_scaledKey != m_picture.cacheKey()) {
            m_scaled = SmoothScaled(m_picture, device);
            m_scaledKey = m_picture.cacheKey();
        }
        draw(m_scaled, d);
        return;
    }
    // Point sampling of just the exposed part: each device pixel takes the
    // page pixel under its centre.
    const int W = m_picture.width(), H = m_picture.height();
    const double fx = double(W) / device.width(), fy = double(H) / device.height();
    std::vector<int> column(size_t(d.width()));
    for (int i = 0; i < d.width(); ++i)
        column[size_t(i)] = std::min(W - 1, int((d.left() + i + 0.5) * fx));
    QImage part(d.size(), QImage::Format_RGB32);
    for (int j = 0; j < d.height(); ++j) {
        const int sy = std::min(H - 1, int((d.top() + j + 0.5) * fy));
        const auto *src = reinterpret_cast<const QRgb *>(m_picture.constScanLine(sy));
        auto *dst = reinterpret_cast<QRgb *>(part.scanLine(j));
        for (int i = 0; i < d.width(); ++i)
            dst[i] = src[column[size_t(i)]];
    }
    draw(part, part.rect());
}

void PageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    // The page view takes its keys itself; they do not scroll the viewing area.
    emit keyPressed(event->key(), event->modifiers());
    event->accept();
}
