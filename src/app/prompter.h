#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every modal question and message of the reader goes through this seam, so
// tests can answer them and read their texts.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A message box with an OK button.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The application's error report for an error that escaped a command.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // OK / Cancel; true for OK.
    virtual bool askOkCancel(QWidget *parent, const QString &text) = 0;
    // The open dialog with its filter groups (description and "*.a;*.b"
    // patterns), the first selected; "" when cancelled.
    virtual QString chooseOpenFile(QWidget *parent, const QStringList &descriptions,
                                   const QStringList &patterns) = 0;
    // The folder dialog; "" when cancelled.
    virtual QString chooseFolder(QWidget *parent) = 0;
};

// The real dialogs.
class WidgetPrompter : public Prompter {
public:
    void showMessage(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    bool askOkCancel(QWidget *parent, const QString &text) override;
    QString chooseOpenFile(QWidget *parent, const QStringList &descriptions,
                           const QStringList &patterns) override;
    QString chooseFolder(QWidget *parent) override;
};

// The width a window needs for the window manager to show `window`'s title
// whole (its title bar also holds an icon and buttons).
int TitleRoom(const QWidget &window);
