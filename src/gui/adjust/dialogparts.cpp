#include "gui/adjust/dialogparts.h"

#include "gui/base/prompter.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

int FixDialogSize(QDialog *dialog, QSize design)
{
    const int width = qMax(design.width(), TitleRoom(*dialog));
    dialog->setFixedSize(width, design.height());
    return (width - design.width()) / 2;
}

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
    l->adjustSize();
    return l;
}

namespace {

QPushButton *MakePlainButton(QDialog *dialog, const QString &caption, const QRect &geometry)
{
    // Plain buttons: a dialog would make the first one its default, and
    // Enter on a slider would then press it.
    auto *b = new QPushButton(caption, dialog);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

QPushButton *MakeOkButton(QDialog *dialog, const QString &caption, const QRect &geometry)
{
    QPushButton *b = MakePlainButton(dialog, caption, geometry);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    return b;
}

QPushButton *MakeCancelButton(QDialog *dialog, const QString &caption, const QRect &geometry)
{
    // Escape and the close box reject a QDialog too, so all three give Cancel.
    QPushButton *b = MakePlainButton(dialog, caption, geometry);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}
