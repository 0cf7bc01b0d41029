#pragma once

#include <QObject>
#include <memory>

class QAction;
class QWidget;
class TfrmZoom;

// The "&Zoom" entry and the main window's record of where the zoom window is.
class ZoomControl : public QObject {
    Q_OBJECT
public:
    // `mainWindow`: whose monitor takes the zoom window when its place is off every screen.
    ZoomControl(QWidget *mainWindow, QObject *parent);
    ~ZoomControl() override;

    QAction *Zoom1 = nullptr;
    int FZoomTop = 0;
    int FZoomLeft = 0;

    // Start-up makes the zoom window once the main window exists.
    void CreateZoomWindow();
    TfrmZoom *frmZoom() const { return m_frmZoom.get(); }

    void Zoom1Click(); // as the menu entry: invert the tick, then show or hide
    // The close step: the zoom window's own store saves its placement.
    void SavePlacement();

private:
    void apply(bool on);

    QWidget *m_mainWindow = nullptr;
    std::unique_ptr<TfrmZoom> m_frmZoom;
};
