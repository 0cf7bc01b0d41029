/*
 * Builds the language submenu as one exclusive group and writes the chosen code to the settings.
 * The stored code is read once, during construction, to set the first tick; after that the action
 * group moves the tick and choose() only stores.
 */
#include "gui/present/languagemenu.h"

#include "core/base/uilanguage.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

LanguageMenu::LanguageMenu(QWidget *owner, const QString &programFile)
    : QObject(owner), m_programFile(programFile)
{
    m_menu = new QMenu(tr("&Language"), owner);
    m_menu->setObjectName(QStringLiteral("popLanguage"));
    auto *group = new QActionGroup(this);
    const QString stored = ReadUiLanguageSetting(programFile);
    auto add = [&](const QString &caption, const QString &code) {
        QAction *a = m_menu->addAction(caption);
        a->setObjectName(QStringLiteral("Language_") +
                         (code.isEmpty() ? QStringLiteral("System") : code));
        a->setCheckable(true);
        // System carries an empty code, so it is ticked when the stored code is empty. A stored
        // code that matches no entry leaves all of them unticked.
        a->setChecked(code == stored);
        a->setData(code);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, code] { choose(code); });
    };
    //: Follow the language of the desktop session
    add(tr("System"), QString());
    m_menu->addSeparator();
    for (const UiLanguage &language : ShippedLanguages()) {
        // A name in its own language is never translated; '&' would be an accelerator.
        QString name = QString::fromUtf8(language.nativeName);
        add(name.replace(QLatin1Char('&'), QStringLiteral("&&")),
            QString::fromLatin1(language.code));
    }
}

void LanguageMenu::choose(const QString &code)
{
    WriteUiLanguageSetting(m_programFile, code);
}
