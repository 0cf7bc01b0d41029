#pragma once

#include "core/base/reporttexts.h"

#include <QDir>
#include <QString>

#include <cstring>

// The texts of failures that more than one part of the reader reports: the
// worker for what it notices itself, the opener's branches for a worker that
// could not start or died, the own-format readers for their streams. Each
// text is named here; its words live in the table of reports (reporttexts.h).
namespace FailureText {

// The ZIP back-end's unzip library.
inline const QString ZipLibraryMissing = ReportText(Report::ZipLibraryMissing);
inline const QString ZipLibraryFailed = ReportText(Report::ZipLibraryFailed);
inline const QString ZipInputMissing = ReportText(Report::InputMissing);

// The RAR back-end's library, for an archive it cannot open or read.
inline const QString RarCannotOpen = ReportText(Report::CannotOpen);

// A book file, or a page, of no kind the reader knows.
inline const QString UnknownFormat = ReportText(Report::UnknownFormat);

// PDF books: one the engine cannot open, one that needs a password (none
// given, or not its own), and the pages of a damaged one that could not be read.
inline const QString PdfCannotOpen = ReportText(Report::PdfCannotOpen);
inline const QString PdfNeedsPassword = ReportText(Report::PdfNeedsPassword);
inline const QString PdfWrongPassword = ReportText(Report::PdfWrongPassword);
// What the open of a protected PDF ends with when its password question is cancelled.
inline const QString PdfNoPassword = ReportText(Report::PdfNoPassword);
inline QString PdfPagesUnread(int count)
{
    return count == 1 ? ReportText(Report::PdfPageUnread)
                      : ReportText(Report::PdfPagesUnread).arg(count);
}

// The streams of the own-format readers (.cbv, .ilib, .wes).
inline const QString StreamReadError = ReportText(Report::StreamReadError);

// The system refused to write the book into `folder` (`error` is errno: the
// disk is full, a quota is reached); what the open wrote was taken away.
inline QString WriteFailureText(const QString &folder, int error)
{
    return ReportText(Report::WriteRefused)
        .arg(QDir::cleanPath(folder), QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace FailureText
