#include "gui/present/helpmenu.h"

#include "core/base/workspace.h"
#include "gui/base/menubelow.h"
#include "gui/base/prompter.h"
#include "gui/base/translations.h"
#include "gui/present/shellopen.h"
#include "gui/present/taboutbox.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QUrl>

#ifndef VUMO_WEBSITE
#define VUMO_WEBSITE "https://vumo-reader.example.org/"
#endif

HelpMenu::HelpMenu(QWidget *window, Prompter &prompter, QToolButton *helpButton,
                   const QString &programFile)
    : QObject(window), m_window(window), m_prompter(prompter), m_button(helpButton),
      m_programFile(programFile)
{
    popMenu = new QMenu(window);
    popMenu->setObjectName(QStringLiteral("popMenu"));
    Contents1 = popMenu->addAction(tr("&Contents"));
    Contents1->setObjectName(QStringLiteral("Contents1"));
    Website1 = popMenu->addAction(tr("&Website"));
    Website1->setObjectName(QStringLiteral("Website1"));
    popMenu->addSeparator();
    About1 = popMenu->addAction(tr("&About"));
    About1->setObjectName(QStringLiteral("About1"));

    connect(Contents1, &QAction::triggered, this, &HelpMenu::Contents1Click);
    connect(Website1, &QAction::triggered, this, &HelpMenu::Website1Click);
    connect(About1, &QAction::triggered, this, &HelpMenu::About1Click);

    QToolButton *button = helpButton;
    connect(button, &QToolButton::clicked, this, &HelpMenu::ToolButton5Click);
    // Also the button's context menu, opened at the pointer.
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this,
            [this, button](const QPoint &pos) { popMenu->popup(button->mapToGlobal(pos)); });
}

void HelpMenu::ToolButton5Click()
{
    ShowMenuBelow(m_button, popMenu);
}

namespace {

// The help page `name`: beside the program in a build tree or a folder of its
// own; an installed program (<prefix>/bin) has it in
// <prefix>/share/doc/vumo-reader, found relative to itself so an unpacked
// package works where it lies.
QString PageNamed(const QString &programDir, const QString &name)
{
    const QString beside = programDir + name;
    const QString installed =
        QDir::cleanPath(programDir + QStringLiteral("../share/doc/vumo-reader/") + name);
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

} // namespace

QString HelpMenu::helpFile() const
{
    // The page in the language of the window's texts where there is one
    // (VumoReaderHelp_de.html), else the English page.
    const QString programDir = AddTrailingBackslash(QFileInfo(m_programFile).absolutePath());
    const QString code = InstalledLanguage();
    if (code != QLatin1String("en")) {
        const QString translated =
            PageNamed(programDir, QStringLiteral("VumoReaderHelp_%1.html").arg(code));
        if (QFileInfo::exists(translated))
            return translated;
    }
    return PageNamed(programDir, QStringLiteral("VumoReaderHelp.html"));
}

QString HelpMenu::productWebsite()
{
    return QStringLiteral(VUMO_WEBSITE);
}

void HelpMenu::Contents1Click()
{
    // Where the desktop has nothing to open the page with, it says nothing
    // itself: tell the user where the help is, now or when the desktop's
    // opener gives up.
    QPointer<QWidget> window(m_window);
    Prompter *prompter = &m_prompter;
    const QString file = helpFile();
    const auto tell = [window, prompter, file] {
        if (window)
            prompter->showMessage(window, NoHelpViewerMessage(file));
    };
    if (!ShellOpen(QUrl::fromLocalFile(file), tell))
        tell();
}

QString HelpMenu::NoHelpViewerMessage(const QString &helpFile)
{
    return tr("No program is set up to show the help. It is in this file:\n") +
           QDir::toNativeSeparators(helpFile);
}

void HelpMenu::Website1Click()
{
    ShellOpen(QUrl(productWebsite()));
}

void HelpMenu::About1Click()
{
    TAboutBox box(m_window);
    box.exec();
}
