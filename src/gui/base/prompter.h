#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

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
    // patterns), the first selected; "" when cancelled. Both dialogs start
    // at `lastOpened`, the book or folder last opened in this run ("" for
    // none yet).
    virtual QString chooseOpenFile(QWidget *parent, const QString &lastOpened,
                                   const QStringList &descriptions,
                                   const QStringList &patterns) = 0;
    // The folder dialog; "" when cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &lastOpened) = 0;
    // A line of text asked for under `label`, starting as `*text`; false
    // when cancelled. A prompter that cannot ask answers as if cancelled.
    virtual bool askText(QWidget *parent, const QString &label, QString *text);
    // A whole number within min..max asked for under `label`, starting as
    // `*value`; false when cancelled.
    virtual bool askNumber(QWidget *parent, const QString &label, int min, int max, int *value);
    // The colour dialog titled `title`, starting at `*colour`; false when
    // cancelled.
    virtual bool askColour(QWidget *parent, const QString &title, QColor *colour);
    // A password asked for under `label`, typed unseen; false when
    // cancelled. A prompter that cannot ask answers as if cancelled.
    virtual bool askPassword(QWidget *parent, const QString &label, QString *password);
};

// The real dialogs.
class WidgetPrompter : public Prompter {
public:
    void showMessage(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    bool askOkCancel(QWidget *parent, const QString &text) override;
    // The dialogs open in the folder of `lastOpened` with it selected (the
    // home folder when it is ""), with columns that can be read.
    QString chooseOpenFile(QWidget *parent, const QString &lastOpened,
                           const QStringList &descriptions, const QStringList &patterns) override;
    QString chooseFolder(QWidget *parent, const QString &lastOpened) override;
    bool askText(QWidget *parent, const QString &label, QString *text) override;
    bool askNumber(QWidget *parent, const QString &label, int min, int max, int *value) override;
    bool askColour(QWidget *parent, const QString &title, QColor *colour) override;
    bool askPassword(QWidget *parent, const QString &label, QString *password) override;
};

// Hands every box and dialog on to `inner`, running `before` (when set)
// first: the start-up uses it to put the window on screen, in place of the
// splash, before a box about the command line's book.
class HookedPrompter : public Prompter {
public:
    explicit HookedPrompter(Prompter &inner) : m_inner(inner) {}
    void setBefore(std::function<void()> before) { m_before = std::move(before); }

    void showMessage(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    bool askOkCancel(QWidget *parent, const QString &text) override;
    QString chooseOpenFile(QWidget *parent, const QString &lastOpened,
                           const QStringList &descriptions, const QStringList &patterns) override;
    QString chooseFolder(QWidget *parent, const QString &lastOpened) override;
    bool askText(QWidget *parent, const QString &label, QString *text) override;
    bool askNumber(QWidget *parent, const QString &label, int min, int max, int *value) override;
    bool askColour(QWidget *parent, const QString &title, QColor *colour) override;
    bool askPassword(QWidget *parent, const QString &label, QString *password) override;

private:
    void runBefore() const;

    Prompter &m_inner;
    std::function<void()> m_before;
};

// The title of every message box: the application title (the name of the
// book the box is about), or the program's name when it is empty.
QString MessageBoxTitle();

// The width a window needs for the window manager to show `window`'s title
// whole (its title bar also holds an icon and buttons).
int TitleRoom(const QWidget &window);
