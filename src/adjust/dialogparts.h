#pragma once

#include <QRect>
#include <QSlider>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// The controls the adjustment dialogs share, placed at fixed positions as
// the dialogs are laid out.

// A horizontal slider 0..maximum, step 1, a tick at every value, at 0.
QSlider *MakeTrackBar(QWidget *parent, const QRect &geometry, int maximum,
                      QSlider::TickPosition ticks);
QLabel *MakeLabel(QWidget *parent, const QString &caption, const QPoint &at);
// Plain buttons (neither is the default) that close the dialog with OK or Cancel.
QPushButton *MakeOkButton(QDialog *dialog, const QString &caption, const QRect &geometry);
QPushButton *MakeCancelButton(QDialog *dialog, const QString &caption, const QRect &geometry);
