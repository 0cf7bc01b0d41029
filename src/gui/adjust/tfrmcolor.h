#pragma once

#include <QDialog>

class ColorPanel;
class QLabel;
class QPushButton;

// The colour dialog for colorize: a colour panel, OK and Cancel.
class TfrmColor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmColor(QWidget *owner);

    QLabel *Label1 = nullptr;
    ColorPanel *pnlcolor = nullptr;
    QPushButton *Button1 = nullptr;   // OK
    QPushButton *Button2 = nullptr;   // Cancel
};
