#pragma once

#include <QDir>
#include <QString>

#include <cstring>

// The texts of failures that more than one part of the reader reports: the
// worker for what it notices itself, the opener's branches for a worker that
// could not start or died, the own-format readers for their streams. Each
// text has its home here, word for word as the reader has always shown it.
namespace FailureText {

// The ZIP back-end's unzip library.
inline const QString ZipLibraryMissing = QStringLiteral("UNZDLL.DLL not found!");
inline const QString ZipLibraryFailed =
    QStringLiteral("Fatal Error in UnzDLL.DLL: abort exception");
inline const QString ZipInputMissing = QStringLiteral("Input file does not exist");

// The RAR back-end's library, for an archive it cannot open or read.
inline const QString RarCannotOpen = QStringLiteral("Unable to open that file");

// A book file, or a page, of no kind the reader knows.
inline const QString UnknownFormat = QStringLiteral("Unknown Format for that file");

// PDF books: one the engine cannot open, one that needs a password (none
// given, or not its own), and the pages of a damaged one that could not be read.
inline const QString PdfCannotOpen = QStringLiteral("Unable to open that PDF file");
inline const QString PdfNeedsPassword = QStringLiteral("This PDF book is protected by a password.");
inline const QString PdfWrongPassword = QStringLiteral("That is not the password of this PDF book.");
// What the open of a protected PDF ends with when its password question is cancelled.
inline const QString PdfNoPassword =
    QStringLiteral("The PDF book was not opened: it cannot be read without its password.");
inline QString PdfPagesUnread(int count)
{
    return count == 1 ? QStringLiteral("1 page of this PDF book could not be read.")
                      : QStringLiteral("%1 pages of this PDF book could not be read.").arg(count);
}

// The streams of the own-format readers (.cbv, .ilib, .wes).
inline const QString StreamReadError = QStringLiteral("Stream read error");

// The system refused to write the book into `folder` (`error` is errno: the
// disk is full, a quota is reached); what the open wrote was taken away.
inline QString WriteFailureText(const QString &folder, int error)
{
    return QStringLiteral("The book could not be written into %1: %2. What was written of it "
                          "has been deleted.")
        .arg(QDir::cleanPath(folder), QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace FailureText
