#pragma once

#include <QWidget>

class QPainter;

// A ring around the thumbnail of the page shown. It lies in the gap around
// the thumbnail, takes no mouse input and leaves the strip's layout as it is.
class ShownPageFrame : public QWidget {
    Q_OBJECT
public:
    explicit ShownPageFrame(QWidget *parent);

    static constexpr int kMargin = 3;   // within the 5 pixels between thumbnails
    // Places the ring around `thumbnail` (a sibling), or hides it for null.
    void frame(const QWidget *thumbnail);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Draws `number` small at the bottom of a thumbnail's box, on a dark plate
// that keeps it readable over any picture.
void PaintPageNumber(QPainter &painter, const QRect &box, int number);
