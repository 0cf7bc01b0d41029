/*
 * Draws a ring in the palette's highlight colour around one thumbnail, and page numbers on a dark
 * plate. The ring is a widget of its own that stays hidden until frame() gives it a thumbnail to
 * surround.
 */
#include "gui/aids/stripmarks.h"

#include <QFontMetrics>
#include <QPainter>

ShownPageFrame::ShownPageFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("shownPageFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ShownPageFrame::frame(const QWidget *thumbnail)
{
    if (!thumbnail) {
        hide();
        return;
    }
    setGeometry(thumbnail->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    // Below the thumbnails, so it never covers a picture.
    lower();
    show();
}

void ShownPageFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(palette().color(QPalette::Highlight), kMargin);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    const qreal half = kMargin / 2.0;   // the pen straddles the path
    // With a margin of 3 the path runs 1.5 inside the edge, so the stroke covers 0 to 3 and is not
    // clipped.
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

// The painter keeps the font, pen, brush and render hint set here, so a caller draws its other
// content first or restores them.
void PaintPageNumber(QPainter &painter, const QRect &box, int number)
{
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    const QString text = QString::number(number);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text) + 6;
    const int h = metrics.height();
    const QRect plate(box.center().x() - w / 2, box.bottom() - h, w, h);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 160));
    painter.drawRoundedRect(plate, 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(plate, Qt::AlignCenter, text);
}
