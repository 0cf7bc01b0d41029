/*
 * Lays out a fixed-size dialog with a captioned slider from 0 to 255 for each of red, green and
 * blue, above OK and Cancel.
 */
#include "adjust/tfrmrgb.h"

#include "adjust/dialogparts.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

TfrmRGB::TfrmRGB(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmRGB");
    setWindowTitle("Set Red/Green/Blue");
    setFixedSize(387, 241);
    Label1 = MakeLabel(this, "Red", QPoint(0, 0));
    tbR = MakeTrackBar(this, QRect(0, 20, 385, 45), 255, QSlider::TicksBelow);
    // Each caption and slider pair starts 72 pixels below the one before, with the slider 20 below
    // its caption.
    Label2 = MakeLabel(this, "Green", QPoint(0, 72));
    TBG = MakeTrackBar(this, QRect(0, 92, 385, 45), 255, QSlider::TicksBelow);
    Label3 = MakeLabel(this, "Blue", QPoint(0, 144));
    tbB = MakeTrackBar(this, QRect(0, 164, 385, 45), 255, QSlider::TicksBelow);
    btnOK = MakeOkButton(this, "OK", QRect(216, 216, 75, 25));
    Button2 = MakeCancelButton(this, "Cancel", QRect(312, 216, 75, 25));
}
