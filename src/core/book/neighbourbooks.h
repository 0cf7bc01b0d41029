#pragma once

#include <QString>
#include <QStringList>

// The books beside one in its folder, for reading on past a book's end:
// the book files of a kind the reader opens (the kinds table) and the
// folders holding pictures it shows as pages, in number order (p2 before
// p10, as a shelf of numbered issues reads). Hidden entries are no books.

// Every book of `folder`, in that order, as absolute paths.
QStringList BooksOfFolder(const QString &folder, bool allPictureKinds);

// The book after (`direction` > 0) or before `current` (a book file or a
// folder) among the books of its folder; "" when there is none.
QString NeighbourBook(const QString &current, int direction, bool allPictureKinds);
