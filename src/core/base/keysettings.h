#pragma once

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The keys the user gave the window's commands, kept in the settings file's
// "Keys" section: one text value per command whose keys differ from its
// defaults, named by the command, holding its keys in portable text joined by
// "; " (an empty value: the command has no key). A command without a value
// keeps its default keys, so a settings file holds only what was changed.
using KeyChanges = QMap<QString, QList<QKeySequence>>;

// The stored keys of the commands named in `commands` (names ignore case, as
// every settings name). A key that does not read as one is dropped.
KeyChanges ReadKeyChanges(const QString &programFile, const QStringList &commands);
// Stores `changes` and takes the value of every other command of `commands`
// out of the section; writes nothing when the file already says so.
bool WriteKeyChanges(const QString &programFile, const QStringList &commands,
                     const KeyChanges &changes);

// A value of the section and back.
QString KeysText(const QList<QKeySequence> &keys);
QList<QKeySequence> KeysFromText(const QString &text);
