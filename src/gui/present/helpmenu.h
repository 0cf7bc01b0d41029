#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class Prompter;

// The help button's menu: the help page beside the program, the product web
// page and the About box.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    // `helpButton` drops the menu; the help page is looked for from
    // `programFile`; messages and the About box belong to `window`.
    HelpMenu(QWidget *window, Prompter &prompter, QToolButton *helpButton,
             const QString &programFile);

    QMenu *popMenu = nullptr;
    QAction *Contents1 = nullptr;
    QAction *Website1 = nullptr;
    QAction *About1 = nullptr;

    void ToolButton5Click();
    void Contents1Click();
    void Website1Click();
    void About1Click();

    // The help page in the program's folder: VumoReaderHelp_<code>.html for
    // the language of the window's texts where it exists, else
    // VumoReaderHelp.html.
    QString helpFile() const;
    static QString productWebsite();
    // Told when the desktop cannot open the help page at all.
    static QString NoHelpViewerMessage(const QString &helpFile);

private:
    QWidget *m_window;
    Prompter &m_prompter;
    QToolButton *m_button;
    QString m_programFile;
};
