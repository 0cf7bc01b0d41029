#pragma once

#include <QString>

struct archive;
class WorkerReport;

// Pieces the libarchive back-ends of the worker share.

// Copies the data of the current entry of `a` into `fd`. Returns ARCHIVE_OK,
// or libarchive's failure code (ARCHIVE_WARN/FAILED/FATAL) with the library's
// text in `error`; a failed write counts as ARCHIVE_FATAL and is told to
// `report`. With `report`, a long entry sends Alive every few seconds so the
// reader knows we work on.
int CopyArchiveData(struct archive *a, int fd, QString *error, WorkerReport *report = nullptr);

// A name as libarchive hands it over (raw bytes unless the archive flagged
// UTF-8): UTF-8 when it is valid UTF-8, otherwise Windows-1252.
QString DecodeStoredName(const QByteArray &raw);
