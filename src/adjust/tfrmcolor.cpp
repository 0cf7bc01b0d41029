/*
 * Lays out a fixed-size dialog with a colour panel between a caption and the OK and Cancel
 * buttons, all owned by the dialog.
 */
#include "adjust/tfrmcolor.h"

#include "adjust/colorpanel.h"
#include "adjust/dialogparts.h"

#include <QLabel>
#include <QPushButton>

TfrmColor::TfrmColor(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmColor");
    setWindowTitle("Color Selection");
    setFixedSize(152, 213);
    Label1 = MakeLabel(this, "Select Color", QPoint(0, 0));
    pnlcolor = new ColorPanel(this);
    pnlcolor->setObjectName("pnlcolor");
    // The panel ends at 24 + 162 = 186, two pixels above the buttons.
    pnlcolor->setGeometry(0, 24, 152, 162);
    Button1 = MakeOkButton(this, "OK", QRect(0, 188, 75, 25));
    Button2 = MakeCancelButton(this, "&Cancel", QRect(76, 188, 75, 25));
}
