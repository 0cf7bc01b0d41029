#pragma once

#include "core/archives/workerprotocol.h"

#include <QString>
#include <QStringList>

// Which of a book's files is its first page, known from the names alone, so
// a back-end can unpack that one before the rest.

// The name among `names` (paths relative to `dir`, in the order the page list
// is filled) whose path comes first in the page list: the pages ordered and
// told apart as PageList does it, with the page kinds and the order
// `options` ask for. "" when no name is a page.
QString FirstPageName(const QString &dir, const QStringList &names, const BookOptions &options);
