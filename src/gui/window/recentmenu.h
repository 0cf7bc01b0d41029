#pragma once

#include "core/book/recentbooks.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

// The recent books at the end of the Open menu: after a separator, one
// entry per book or folder opened last that is still there, rebuilt each
// time the menu opens. An entry hands its path to `open`.
class RecentMenu : public QObject {
    Q_OBJECT
public:
    RecentMenu(QMenu *menu, const RecentBooks &recent, std::function<void(const QString &)> open);

    // Puts the entries for what the list holds now (none: no separator either).
    void rebuild();

    // An entry's caption: its number as accelerator and the book's name.
    static QString Caption(int position, const RecentBooks::Entry &entry);

private:
    QMenu *m_menu;
    const RecentBooks &m_recent;
    std::function<void(const QString &)> m_open;
    QList<QAction *> m_added;
};
