#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// The page view: holds the shown picture (Format_RGB32) and draws it at a
// 32-bit float scale by point sampling, or smoothly when asked. It sizes
// itself to the picture times the scale, each side rounded half to even, in
// logical pixels (a scale of 1 shows a page pixel per logical pixel); the
// picture is drawn to the screen's device pixels (DeviceSize of the view's
// size at its device pixel ratio). Only exposed areas are drawn.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    QImage &picture() { return m_picture; }
    const QImage &picture() const { return m_picture; }
    void setPicture(QImage picture);

    float scale() const { return m_scale; }
    void setScale(float scale);

    // The picture's size or pixels changed: take the new size and repaint.
    void pictureChanged();

    // Smooth drawing: a picture shown at another size is filtered instead of
    // point sampled: shrunk by area averaging into a copy made once per
    // picture and device size, enlarged bilinearly, only the part being
    // painted.
    bool smooth() const { return m_smooth; }
    void setSmooth(bool smooth);
    // The filtered copy smooth drawing shows for `picture` at `size`.
    static QImage SmoothScaled(const QImage &picture, QSize size);

    // The device pixels a logical size covers at ratio `dpr`, each side
    // rounded (at least one); the size itself at ratio 1.
    static QSize DeviceSize(QSize logical, qreal dpr);

    // round-half-even(length x scale), as the view sizes itself.
    static int ScaledLength(int length, float scale);

signals:
    // A paint that drew (part of) the picture has ended.
    void painted();
    void doubleClicked();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintPicture(QPainter &p, const QRect &r);

    QImage m_picture;
    float m_scale = 1.0f;
    bool m_smooth = false;
    QImage m_scaled;              // the smooth copy, for m_scaledKey at its size
    qint64 m_scaledKey = 0;
};
