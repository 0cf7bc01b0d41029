#pragma once

#include <QByteArray>
#include <QString>

// Decoding of file names stored in archives into Unicode (file names on disk
// are UTF-8): ZIP, RAR and cabinet names, and the Windows-1252 names of the
// reader's own formats (.cbv, .ilib, .wes).

// IBM PC code page 437, the OEM code page of DOS-family zippers.
QString DecodeCp437(const QByteArray &raw);
// Windows-1252; the five bytes the code page leaves undefined become the C1
// controls of the same value, as Windows itself does.
QString DecodeWindows1252(const QByteArray &raw);
// Valid UTF-8 as UTF-8, anything else as Windows-1252.
QString DecodeAsStored(const QByteArray &raw);

// A ZIP entry name: UTF-8 when general-purpose flag bit 11 says so; CP437 when
// the "version made by" names MS-DOS (0) or OS/2 HPFS (6), or NTFS (11) with
// format version 5.0 (how those zippers wrote OEM names); otherwise as
// stored. Separators are left as stored.
QString DecodeZipName(const QByteArray &raw, quint16 flags, quint16 versionMadeBy);
