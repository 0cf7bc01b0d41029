#pragma once

#include <QRect>
#include <QSize>
#include <QSlider>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// The controls the adjustment dialogs share, placed at fixed positions as
// the dialogs are laid out.

// Fixes the dialog's client size at `design`, widened where its title needs
// more room beside the window manager's icon and buttons (it would be cut
// short otherwise). Returns how far the design's controls move right to
// stay centred (0 when the design is wide enough).
int FixDialogSize(QDialog *dialog, QSize design);

// A horizontal slider 0..maximum, step 1, a tick at every value, at 0.
QSlider *MakeTrackBar(QWidget *parent, const QRect &geometry, int maximum,
                      QSlider::TickPosition ticks);
QLabel *MakeLabel(QWidget *parent, const QString &caption, const QPoint &at);
// Plain buttons (neither is the default) that close the dialog with OK or Cancel.
QPushButton *MakeOkButton(QDialog *dialog, const QString &caption, const QRect &geometry);
QPushButton *MakeCancelButton(QDialog *dialog, const QString &caption, const QRect &geometry);
