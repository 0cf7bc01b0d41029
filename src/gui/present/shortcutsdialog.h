#pragma once

#include "core/base/keysettings.h"

#include <QDialog>

class CommandKeys;
class KeyCapture;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Keyboard Shortcuts": every command of the window with its keys. A key
// pressed in the key field can replace the chosen command's keys or be added
// to them, and a command's keys can be cleared; a key another command has is
// flagged at once, and giving it asks which of the two keeps it. "Restore
// Defaults" brings back every command's own keys. Nothing changes in the
// window before OK; keys() is then what the user chose.
class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    ShortcutsDialog(const CommandKeys &commands, QWidget *parent);

    // Every command's keys, by name.
    KeyChanges keys() const { return m_keys; }

private:
    QString chosen() const;           // the command of the chosen row; empty when none
    QString textOf(const QString &name) const;
    void showKeys();                  // the keys column, from m_keys
    void noteCaptured();              // flags a key another command has
    void give(bool replace);          // Change (replace) or Add
    // Asks who keeps `key`, held by `holder`, when `name` is given it; true:
    // `name` takes it.
    bool takeFrom(const QString &holder, const QString &name, const QKeySequence &key);

    const CommandKeys &m_commands;
    KeyChanges m_keys;
    QTreeWidget *m_list = nullptr;
    KeyCapture *m_capture = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_clear = nullptr;
};
