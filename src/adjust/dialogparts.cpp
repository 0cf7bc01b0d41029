/*
 * Builds the child controls of the adjustment dialogs and hands back plain pointers. Each control
 * is created with a parent that owns and deletes it, so callers keep the pointer but must not free
 * it.
 */
#include "adjust/dialogparts.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

QSlider *MakeTrackBar(QWidget *parent, const QRect &geometry, int maximum,
                      QSlider::TickPosition ticks)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(geometry);
    s->setRange(0, maximum);
    s->setSingleStep(1);
    s->setTickInterval(1);
    s->setTickPosition(ticks);
    s->setValue(0);
    return s;
}

QLabel *MakeLabel(QWidget *parent, const QString &caption, const QPoint &at)
{
    auto *l = new QLabel(caption, parent);
    l->move(at);
    // Sizes the label to its caption, which is why callers give a corner and no size.
    l->adjustSize();
    return l;
}

QPushButton *MakeOkButton(QDialog *dialog, const QString &caption, const QRect &geometry)
{
    auto *b = new QPushButton(caption, dialog);
    b->setGeometry(geometry);
    // Accepting hides the dialog without deleting it, so its controls can still be read after
    // exec() returns.
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    return b;
}

QPushButton *MakeCancelButton(QDialog *dialog, const QString &caption, const QRect &geometry)
{
    // Escape and the close box reject a QDialog too, so all three give Cancel.
    auto *b = new QPushButton(caption, dialog);
    b->setGeometry(geometry);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}
