/*
 * Builds the colour dialog at a fixed size; the caller presets the panel's colour and reads it
 * back after OK.
 */
#include "gui/adjust/tfrmcolor.h"

#include "gui/adjust/colorpanel.h"
#include "gui/adjust/dialogparts.h"

#include <QLabel>
#include <QPushButton>

TfrmColor::TfrmColor(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmColor");
    setWindowTitle(tr("Color Selection"));
    // If the title widens the window to 200, dx is (200 - 152) / 2 = 24, and all controls move by
    // it.
    const int dx = FixDialogSize(this, QSize(152, 213));
    Label1 = MakeLabel(this, tr("Select Color"), QPoint(dx, 0));
    pnlcolor = new ColorPanel(this);
    pnlcolor->setObjectName("pnlcolor");
    pnlcolor->setGeometry(dx, 24, 152, 162);
    Button1 = MakeOkButton(this, tr("OK"), QRect(dx, 188, 75, 25));
    Button2 = MakeCancelButton(this, tr("&Cancel"), QRect(dx + 76, 188, 75, 25));
}
