#pragma once

#include <QDialog>
#include <QLabel>
#include <QList>

class QFrame;
class QPushButton;

// A credit line: navy, underlined, a hand pointer; its hint holds the address
// that a click opens.
class TCreditLabel : public QLabel {
    Q_OBJECT
public:
    TCreditLabel(const QString &text, const QString &url, QWidget *parent);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The About box: name, version, rights line, notice and the credits for what
// this build is made of.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner);

    QFrame *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *Copyright = nullptr;
    QLabel *Comments = nullptr;
    QList<TCreditLabel *> credits; // Label1 .. Label7
    QPushButton *OKButton = nullptr;

    // The text after "Version ": fixed when the program is built.
    static QString versionText();

    // Any credit label: open the address in its hint.
    void Label1Click(TCreditLabel *sender);

private:
    void FormCreate();
};
