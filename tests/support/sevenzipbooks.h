#pragma once

#include <QString>
#include <QStringList>

// 7z books for tests, written by the real `7zz a`.

// Runs `7zz a <switches> -- archive members...` in `workingDir`; true when
// the archiver succeeded.
bool Make7zArchive(const QString &archive, const QString &workingDir, const QStringList &members,
                   const QStringList &switches = {});

// A 7z book of `bytes` zero bytes, in one file "zeros.bin" or spread over
// `files` files "zeros<N>.bin": about 1/4500 of that size expands to the whole.
bool Make7zBomb(const QString &archive, qint64 bytes, int files = 1);
