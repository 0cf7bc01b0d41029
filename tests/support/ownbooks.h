#pragma once

#include "support/bookshelf.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Books of the reader's own formats (.cbv, .ilib, .wes) for tests that run
// one scenario for every kind: the kind is the book's extension.

// The own kinds, as their books' extensions.
QStringList OwnKinds();

// A book of `kind` holding `files` in that order; each file's folder is
// stored the way the kind stores folders.
QByteArray OwnBook(const QString &kind, const QList<BookFile> &files);

// Makes the zlib data of the file `name` in `book` (written by OwnBook from
// `files`) fail: its first deflate block gets a type that does not exist.
void BreakFile(const QString &kind, const QList<BookFile> &files, const QByteArray &name,
               QByteArray *book);
