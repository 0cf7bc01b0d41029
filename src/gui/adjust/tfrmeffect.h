#pragma once

#include <QDialog>

class QPushButton;
class QSlider;

// The one-slider dialog for darkness, contrast, lightness and saturation.
// The handler sets the slider, runs it modally and reads the slider after OK;
// Escape and the close box give Cancel.
class TfrmEffect : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEffect(QWidget *owner);

    QSlider *tbEffect = nullptr;   // 0..254
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};
