#include "present/tfrmzoom.h"

#include "present/magnifierview.h"
#include "present/zoomplacement.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

TfrmZoom::TfrmZoom(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral("Zoom"));
    // A helper window: it never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sysZoom = new MagnifierView(this);
    sysZoom->setObjectName(QStringLiteral("sysZoom"));
    layout->addWidget(sysZoom);
    // Start where the store says, so saving a window that was never shown
    // keeps the stored place instead of replacing it with a default one.
    restorePlacement();
}

int TfrmZoom::pixelsPerInch() const
{
    const QScreen *s = screen();
    return s ? int(std::lround(s->logicalDotsPerInch())) : 96;
}

void TfrmZoom::restorePlacement()
{
    if (const auto pos = ZoomPlacement::StoredPosition(pixelsPerInch()))
        move(*pos); // only the position: the window is not resizable
}

void TfrmZoom::savePlacement()
{
    ZoomPlacement::Save(QRect(pos(), size()), isVisible(), pixelsPerInch());
}

void TfrmZoom::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        restorePlacement();
    QWidget::showEvent(event);
}

void TfrmZoom::closeEvent(QCloseEvent *event)
{
    // Only the "&Zoom" entry hides it, even where a window manager offers to close it.
    event->ignore();
}
