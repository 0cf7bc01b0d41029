#pragma once

#include <QJsonArray>
#include <QString>

// The small lists the reader keeps for itself between runs (recent books,
// reading places), each a JSON array in a file of the user's state folder.
// A file that is missing or unreadable is an empty list: what it held is a
// convenience, never worth a message.
QJsonArray ReadStateList(const QString &file);
// Replaces the file as a whole (never half written), making its folder.
bool WriteStateList(const QString &file, const QJsonArray &list);
