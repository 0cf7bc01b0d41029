#pragma once

#include <QString>

// What a book file will take on disk once unpacked, told by its own
// directory or headers before anything is written: the sum of the unpacked
// sizes they give its files. -1 when the kind tells none without unpacking,
// or the file cannot be read (the open then tells what is wrong). One per
// kind of the kinds table; they read headers only, never packed data.
qint64 ZipUnpackedSize(const QString &path);
qint64 RarUnpackedSize(const QString &path);
qint64 CabUnpackedSize(const QString &path);
qint64 CbvUnpackedSize(const QString &path);
qint64 ZlbUnpackedSize(const QString &path);
// A PDF book's pages are mostly the pictures it stores, which are nearly the
// whole file: its size is the estimate (the engine never runs in the reader).
qint64 PdfUnpackedSize(const QString &path);
// 7z books are measured by the listing their branch makes anyway, and the
// volumes of a .wes book give no unpacked sizes.
qint64 UnknownUnpackedSize(const QString &path);
