#pragma once

#include "core/base/keysettings.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QWidget;

// The window's commands and their keys, the one place that binds keys to
// commands. A command is run either by an action (its keys are the action's
// shortcuts) or by the window's own key handling (the page keys, which work
// only while the page or the window holds the focus). Each command's default
// keys are the ones it has when added; what the user changes is kept in the
// settings file's "Keys" section (core/base/keysettings.h), so with nothing
// changed every key does what it always did.
class CommandKeys : public QObject {
    Q_OBJECT
public:
    struct Command {
        QString name;                    // its value name in the "Keys" section
        QString text;                    // as the list of commands shows it
        QList<QKeySequence> defaults;
        QAction *action = nullptr;       // null: a key handled by the window
    };

    // `programFile` names the settings file.
    CommandKeys(QWidget *window, QString programFile);

    // A command run by `action`; its defaults are the action's shortcuts now.
    // The action joins the window, so a key given to it works with its menu closed.
    void addAction(const QString &name, const QString &text, QAction *action);
    // A command whose keys the window's own key handling asks for.
    void addWindowKey(const QString &name, const QString &text, QList<QKeySequence> defaults);

    const std::vector<Command> &commands() const { return m_commands; }
    const Command *command(const QString &name) const;
    QList<QKeySequence> keys(const QString &name) const;
    // Every command's keys, by name.
    KeyChanges allKeys() const;
    // The command other than `except` that has `key`; empty when none.
    QString holder(const QKeySequence &key, const QString &except = {}) const;

    // Applies the stored keys (start-up).
    void load();
    // Gives each command in `keys` those keys, at once, and stores what
    // differs from the defaults; false when the settings file could not be written.
    bool setKeys(const KeyChanges &keys);

signals:
    // The keys changed: whoever handles window keys asks again.
    void changed();

private:
    void apply(const KeyChanges &keys);
    QStringList names() const;

    QWidget *m_window;
    QString m_programFile;
    std::vector<Command> m_commands;
    KeyChanges m_keys;   // in force, by name
};

// A command's text for the list: the menu caption without its accelerator
// mark (or a bracketed one, "(&Z)") or a trailing "...".
QString CommandText(const QString &caption);
