#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

class MagnifierView;

// The floating magnifier: a small always-on-top tool window without a close
// box, sized around its view. Lives from start-up to exit, hidden until
// "&Zoom" shows it. Its placement store (sysForm) puts it back where it was
// each time it is shown; a place that would hide its title bar gives way to
// one on the main window's monitor.
class TfrmZoom : public QWidget {
    Q_OBJECT
public:
    // `mainWindow` is not its parent (the zoom window stands on its own); its
    // monitor takes the zoom window when the wanted place is off every screen.
    explicit TfrmZoom(QWidget *mainWindow = nullptr);

    MagnifierView *sysZoom = nullptr;

    // sysForm: save the placement now.
    void savePlacement();

signals:
    // A window manager that gives it a close box anyway: the user closed it.
    void closeRequested();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void restorePlacement();
    void keepTitleBarOnScreen();
    int pixelsPerInch() const;

    QPointer<QWidget> m_mainWindow;
    // Where the frame goes once the window manager has framed the window.
    std::optional<QPoint> m_framePlace;
};
