#pragma once

#include <QWidget>

class MagnifierView;

// The floating magnifier: a small always-on-top tool window without a close
// box, sized around its view. Lives from start-up to exit, hidden until
// "&Zoom" shows it. Its placement store (sysForm) puts it back where it was
// each time it is shown.
class TfrmZoom : public QWidget {
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget *parent = nullptr);

    MagnifierView *sysZoom = nullptr;

    // sysForm: save the placement now.
    void savePlacement();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void restorePlacement();
    int pixelsPerInch() const;
};
