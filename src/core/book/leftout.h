#pragma once

#include <QString>
#include <QStringList>

// What the default page rule leaves out of a book: pictures of the kinds the
// reader shows only with All Picture Kinds (a .jpeg, a .webp, ...). With the
// option off an open says how many there were, so they are not lost unseen.

// The left-out pictures among `files`, each path once.
QStringList LeftOutPictures(const QStringList &files);

// The note the reader shows for `count` such pictures.
QString LeftOutMessage(qsizetype count);
