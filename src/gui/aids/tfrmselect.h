#pragma once

#include "core/book/treescanner.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class Prompter;

// The dialog that deletes the bookmark files the user selects in its list.
class TfrmSelect : public QDialog {
    Q_OBJECT
public:
    // Lists the bookmarks of the program file `programFile`; its message goes
    // through `prompter`.
    TfrmSelect(QWidget *owner, Prompter &prompter, const QString &programFile);

    QListWidget *lbBooks = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;   // "&Delete"
    QPushButton *Button2 = nullptr;   // "&Cancel"
    TTreeScanner sysBookmarks;
    // Line k is the file of list item k.
    QStringList FBookmarkFiles;

    void FormCreate();
    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Prompter &m_prompter;
    QString m_programFile;
};
