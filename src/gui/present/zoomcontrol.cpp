/*
 * Turns the zoom window on and off through one checkable action: the menu, Zoom1Click() and the
 * window's close request all reach apply() through its triggered signal, so tick and window change
 * together.
 */
#include "gui/present/zoomcontrol.h"

#include "gui/present/magnifierview.h"
#include "gui/present/tfrmzoom.h"

#include <QAction>

ZoomControl::ZoomControl(QWidget *mainWindow, QObject *parent)
    : QObject(parent), m_mainWindow(mainWindow)
{
    Zoom1 = new QAction(tr("&Zoom"), this);
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    Zoom1->setCheckable(true);
    connect(Zoom1, &QAction::triggered, this, &ZoomControl::apply);
}

ZoomControl::~ZoomControl() = default;

void ZoomControl::CreateZoomWindow()
{
    if (m_frmZoom)
        return;
    m_frmZoom = std::make_unique<TfrmZoom>(m_mainWindow);
    connect(m_frmZoom.get(), &TfrmZoom::closeRequested, this, [this] {
        // A request while the tick is off is ignored; triggering then would show the window
        // instead.
        if (Zoom1->isChecked())
            Zoom1Click();
    });
}

void ZoomControl::Zoom1Click()
{
    Zoom1->trigger();
}

void ZoomControl::apply(bool on)
{
    CreateZoomWindow();
    TfrmZoom &w = *m_frmZoom;
    if (on) {
        w.move(FZoomLeft, FZoomTop);
    } else {
        // Read before hiding, for the move() of the next showing.
        FZoomTop = w.y();
        FZoomLeft = w.x();
    }
    w.setVisible(on); // showing lets the placement store put it back
    w.sysZoom->setActive(on);
    w.savePlacement();
}

void ZoomControl::SavePlacement()
{
    if (m_frmZoom)
        m_frmZoom->savePlacement();
}
