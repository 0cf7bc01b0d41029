#pragma once

#include <QString>

// Whether a book of `needed` unpacked bytes may be written into a file
// system with `available` bytes free out of `total`: it must leave a reserve
// of 5 % of the file system, at most 200 MB, so the system and the programs
// beside the reader never find it full.
bool LeavesReserve(qint64 needed, qint64 available, qint64 total);

// "" when `needed` bytes fit into the file system of `folder` by the rule
// above (or its free space cannot be told, or `needed` is not known: -1);
// else the message that refuses
// the book, naming the folder and both sizes.
// `freed` bytes there go before the book is written and count as free.
QString SpaceShortage(const QString &folder, qint64 needed, qint64 freed = 0);

// How a size reads in that message: "120.0 MB".
QString SizeText(qint64 bytes);
