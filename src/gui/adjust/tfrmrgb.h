#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

// The red/green/blue dialog: one slider per channel, 0..255 each.
class TfrmRGB : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRGB(QWidget *owner);

    QLabel *Label1 = nullptr;
    QSlider *tbR = nullptr;
    QLabel *Label2 = nullptr;
    QSlider *TBG = nullptr;
    QLabel *Label3 = nullptr;
    QSlider *tbB = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *Button2 = nullptr;   // Cancel
};
