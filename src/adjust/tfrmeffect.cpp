/*
 * Lays out a fixed-size dialog with one slider from 0 to 254 above OK and Cancel.
 */
#include "adjust/tfrmeffect.h"

#include "adjust/dialogparts.h"

#include <QPushButton>
#include <QSlider>

TfrmEffect::TfrmEffect(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmEffect");
    setWindowTitle("Effect");
    setFixedSize(248, 81);
    tbEffect = MakeTrackBar(this, QRect(0, 8, 245, 45), 254, QSlider::TicksBothSides);
    // The buttons end at 56 + 25 = 81, the dialog's full height.
    btnOK = MakeOkButton(this, "&OK", QRect(96, 56, 75, 25));
    btnCancel = MakeCancelButton(this, "&Cancel", QRect(172, 56, 75, 25));
}
