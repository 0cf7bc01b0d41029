/*
 * Keeps the list of commands with their default keys and the keys now in force. Commands are
 * registered first; load() then lays the stored changes over the defaults, and setKeys() applies
 * and stores new ones. Both go through apply(), which settles conflicts, updates the actions and
 * emits changed().
 */
#include "gui/base/commandkeys.h"

#include <QAction>
#include <QRegularExpression>
#include <QWidget>

#include <utility>

QString CommandText(const QString &caption)
{
    QString text = caption;
    // A translation may put the accelerator in brackets after the text
    // ("Zoom(&Z)"): the bracket goes with its mark.
    static const QRegularExpression bracketed(QStringLiteral("\\s*[(\uFF08]&[^&][)\uFF09]"));
    text.remove(bracketed);
    // Doubled ampersands are parked as \x01 while the single marks are removed: "Cut && &Paste..."
    // ends as "Cut & Paste".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

CommandKeys::CommandKeys(QWidget *window, QString programFile)
    : QObject(window), m_window(window), m_programFile(std::move(programFile))
{
}

// The shortcuts the action has at this moment become its defaults, so register it before load()
// changes any. The action must belong to a widget for its shortcuts to work.
void CommandKeys::addAction(const QString &name, const QString &text, QAction *action)
{
    m_commands.push_back({name, text, action->shortcuts(), action});
    m_keys.insert(name, action->shortcuts());
    if (!m_window->actions().contains(action))
        m_window->addAction(action);
}

void CommandKeys::addWindowKey(const QString &name, const QString &text,
                               QList<QKeySequence> defaults)
{
    // Inserted before the move below empties the list.
    m_keys.insert(name, defaults);
    m_commands.push_back({name, text, std::move(defaults), nullptr});
}

const CommandKeys::Command *CommandKeys::command(const QString &name) const
{
    for (const Command &c : m_commands)
        if (c.name == name)
            return &c;
    return nullptr;
}

QList<QKeySequence> CommandKeys::keys(const QString &name) const
{
    return m_keys.value(name);
}

KeyChanges CommandKeys::allKeys() const
{
    return m_keys;
}

// Looks at the keys in force, not the defaults; an empty result means no other command has the
// key.
QString CommandKeys::holder(const QKeySequence &key, const QString &except) const
{
    for (const Command &c : m_commands)
        if (c.name != except && m_keys.value(c.name).contains(key))
            return c.name;
    return {};
}

QStringList CommandKeys::names() const
{
    QStringList list;
    for (const Command &c : m_commands)
        list << c.name;
    return list;
}

void CommandKeys::load()
{
    const KeyChanges stored = ReadKeyChanges(m_programFile, names());
    if (stored.isEmpty())
        return;   // every key as it is
    KeyChanges keys = m_keys;
    // Stored names may differ in case; the key goes in under the registered spelling, which the
    // other lookups need exactly.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        for (const Command &c : m_commands)
            if (c.name.compare(it.key(), Qt::CaseInsensitive) == 0)
                keys[c.name] = it.value();
    apply(keys);
}

bool CommandKeys::setKeys(const KeyChanges &keys)
{
    KeyChanges all = m_keys;
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (all.contains(it.key()))
            all[it.key()] = it.value();
    apply(all);
    // Compared after apply(), so lost conflicts are stored too: if an earlier command takes a
    // later one's only default key, the later one is stored with an empty list.
    KeyChanges changes;
    for (const Command &c : m_commands)
        if (m_keys.value(c.name) != c.defaults)
            changes.insert(c.name, m_keys.value(c.name));
    return WriteKeyChanges(m_programFile, names(), changes);
}

// Needs an entry for every command, because one missing from `keys` ends up with no keys. Both
// callers therefore start from a copy of m_keys.
void CommandKeys::apply(const KeyChanges &keys)
{
    // A key held by two commands would be ambiguous to Qt and run neither:
    // the earlier command in the list keeps it.
    QList<QKeySequence> taken;
    for (const Command &c : m_commands) {
        QList<QKeySequence> own;
        for (const QKeySequence &key : keys.value(c.name))
            if (!key.isEmpty() && !taken.contains(key))
                own << key;
        taken << own;
        m_keys.insert(c.name, own);
        if (c.action && c.action->shortcuts() != own)
            c.action->setShortcuts(own);
    }
    // Emitted once every command has its new keys, so a listener never sees a half-applied set.
    emit changed();
}
