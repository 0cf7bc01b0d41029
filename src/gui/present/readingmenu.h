#pragma once

#include "core/base/readingsettings.h"

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// The options menu's "&Reading" submenu: one ticked entry per reading option
// (ReadingOptionTable).
class ReadingMenu : public QObject {
    Q_OBJECT
public:
    explicit ReadingMenu(QWidget *owner);

    QMenu *menu() const { return m_menu; }
    QAction *action(ReadingOption option) const;

    ReadingSettings settings() const;
    // Sets the ticks without emitting changed().
    void setSettings(const ReadingSettings &settings);

signals:
    // A tick changed by the user.
    void changed(ReadingOption option, bool on);

private:
    void greyUnused();

    QMenu *m_menu = nullptr;
    std::vector<QAction *> m_actions;   // by ReadingOption
};
