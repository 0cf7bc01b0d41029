/*
 * Turns lists of key sequences into text and back, and keeps those texts in the "Keys" section of
 * the settings. Reading and writing both walk the caller's command list, so values under other
 * names are neither returned nor removed.
 */
#include "core/base/keysettings.h"

#include "core/base/settingsstore.h"

namespace {

const QString kKeys = QStringLiteral("Keys");
const QString kSeparator = QStringLiteral("; ");

} // namespace

QString KeysText(const QList<QKeySequence> &keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        if (!key.isEmpty())
            texts << key.toString(QKeySequence::PortableText);
    return texts.join(kSeparator);
}

QList<QKeySequence> KeysFromText(const QString &text)
{
    QList<QKeySequence> keys;
    // ";" itself is a key: a part is cut at "; " only.
    for (const QString &part : text.split(kSeparator, Qt::SkipEmptyParts)) {
        // "Ctrl+;; F5" arrives here as "Ctrl+;" and "F5", since its first ";" has no blank after
        // it.
        const QKeySequence key = QKeySequence::fromString(part.trimmed(), QKeySequence::PortableText);
        if (!key.isEmpty() && key[0].key() != Qt::Key_unknown && !keys.contains(key))
            keys << key;
    }
    return keys;
}

KeyChanges ReadKeyChanges(const QString &programFile, const QStringList &commands)
{
    KeyChanges changes;
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    // Contains() tells a command stored with no keys, which enters the map with an empty list,
    // from one with no value, which stays out of it.
    for (const QString &command : commands)
        if (store.Contains(kKeys, command))
            changes.insert(command, KeysFromText(store.ReadText(kKeys, command, QString())));
    store.close();
    return changes;
}

bool WriteKeyChanges(const QString &programFile, const QStringList &commands,
                     const KeyChanges &changes)
{
    SettingsStore store(SettingsStore::settingsPathFor(programFile));
    for (const QString &command : commands) {
        const auto changed = changes.constFind(command);
        // An empty list still counts as a change and is stored as an empty value.
        if (changed != changes.constEnd()) {
            const QString text = KeysText(*changed);
            if (!store.Contains(kKeys, command) || store.ReadText(kKeys, command, {}) != text)
                store.WriteText(kKeys, command, text);
        } else if (store.Contains(kKeys, command)) {
            store.Remove(kKeys, command);
        }
    }
    return store.close();
}
