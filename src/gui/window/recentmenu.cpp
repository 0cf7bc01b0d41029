/*
 * Fills the end of a menu with recent books just before it shows. Each rebuild first takes out the
 * actions the last one added, which are tracked apart so that the menu's other entries stay
 * untouched, then adds the current ones.
 */
#include "gui/window/recentmenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

RecentMenu::RecentMenu(QMenu *menu, const RecentBooks &recent,
                       std::function<void(const QString &)> open)
    : m_menu(menu), m_recent(recent), m_open(std::move(open))
{
    // QMenu shows no tool tips by default, and the full path appears only there.
    m_menu->setToolTipsVisible(true);
    connect(m_menu, &QMenu::aboutToShow, this, &RecentMenu::rebuild);
}

QString RecentMenu::Caption(int position, const RecentBooks::Entry &entry)
{
    QString name = QFileInfo(entry.path).fileName();
    if (name.isEmpty())
        name = entry.path;   // the root folder
    if (entry.folder)
        name += QLatin1Char('/');
    // 1 to 9, then 0 for the tenth.
    const QString number = QString::number((position + 1) % 10);
    // A single "&" would mark an accelerator, so those in the name are doubled: "Tom & Co.cbz" at
    // position 0 becomes "&1 Tom && Co.cbz".
    return QLatin1Char('&') + number + QLatin1Char(' ') +
           QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void RecentMenu::rebuild()
{
    for (QAction *a : std::as_const(m_added)) {
        // Later: the entry that opened a book may still be inside its signal.
        m_menu->removeAction(a);
        a->deleteLater();
    }
    m_added.clear();
    const QList<RecentBooks::Entry> entries = m_recent.existing();
    if (entries.isEmpty())
        return;
    // The separator is tracked too, or one more would remain after each rebuild.
    m_added << m_menu->addSeparator();
    for (int i = 0; i < entries.size(); ++i) {
        QAction *a = m_menu->addAction(Caption(i, entries[i]));
        const QString path = entries[i].path;
        a->setData(path);
        a->setToolTip(QDir::toNativeSeparators(path));
        connect(a, &QAction::triggered, this, [this, path] { m_open(path); });
        m_added << a;
    }
}
