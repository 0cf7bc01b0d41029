/*
 * Builds the dialog of three labelled channel sliders with OK and Cancel, moved together by dx
 * when the window is widened for its title.
 */
#include "gui/adjust/tfrmrgb.h"

#include "gui/adjust/dialogparts.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

TfrmRGB::TfrmRGB(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmRGB");
    setWindowTitle(tr("Set Red/Green/Blue"));
    const int dx = FixDialogSize(this, QSize(387, 241));
    Label1 = MakeLabel(this, tr("Red"), QPoint(dx, 0));
    // Each channel takes 72 pixels, with its slider 20 below its label; the maximum of 255 lets
    // the caller narrow the value to a byte.
    tbR = MakeTrackBar(this, QRect(dx, 20, 385, 45), 255, QSlider::TicksBelow);
    Label2 = MakeLabel(this, tr("Green"), QPoint(dx, 72));
    TBG = MakeTrackBar(this, QRect(dx, 92, 385, 45), 255, QSlider::TicksBelow);
    Label3 = MakeLabel(this, tr("Blue"), QPoint(dx, 144));
    tbB = MakeTrackBar(this, QRect(dx, 164, 385, 45), 255, QSlider::TicksBelow);
    btnOK = MakeOkButton(this, tr("OK"), QRect(dx + 216, 216, 75, 25));
    Button2 = MakeCancelButton(this, tr("Cancel"), QRect(dx + 312, 216, 75, 25));
}
