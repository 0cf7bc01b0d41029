#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

// The files a cabinet holds, read from its own headers (CFHEADER, then the
// CFFILE records) without touching the packed data, so its pages are known
// before libarchive unpacks them: decompressing a folder is the only way
// libarchive has to step past a file in it.
//
// The cabinet's files in its order, each name as stored with "\" turned
// into "/" as libarchive does (names flagged UTF-8 are left to the caller's
// decoding like the others). Empty when `file` is no cabinet, its
// headers are cut or damaged, or it belongs to a set (a file continued from
// or into another cabinet), as none of these is unpacked.
// With `totalSize`, the sum of the files' unpacked sizes is put there.
QList<QByteArray> ReadCabFileNames(QIODevice &file, qint64 *totalSize = nullptr);
