/*
 * Builds the dialog of one slider with OK and Cancel, shifted together by dx when the title needs
 * a wider window.
 */
#include "gui/adjust/tfrmeffect.h"

#include "gui/adjust/dialogparts.h"

#include <QPushButton>
#include <QSlider>

TfrmEffect::TfrmEffect(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmEffect");
    setWindowTitle(tr("Effect"));
    const int dx = FixDialogSize(this, QSize(248, 81));
    // Starts at 0 until the caller presets it.
    tbEffect = MakeTrackBar(this, QRect(dx, 8, 245, 45), 254, QSlider::TicksBothSides);
    btnOK = MakeOkButton(this, tr("&OK"), QRect(dx + 96, 56, 75, 25));
    btnCancel = MakeCancelButton(this, tr("&Cancel"), QRect(dx + 172, 56, 75, 25));
}
