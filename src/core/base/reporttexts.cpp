/*
 * Turns a Report value into its English source text, and hands out all these texts together in the
 * same order. One constexpr table pairs each Report with its text, a compile-time check ties the
 * row positions to the enum's values, and a second array keeps just the text pointers. Finding a
 * text is then plain indexing by the enum's value, without a search. The tables are built at
 * compile time and never change, so they need no set-up call and no lock.
 */
#include "core/base/reporttexts.h"

#include <QCoreApplication>

#include <array>

namespace {

// One line of the table. Texts are found by position, not by `report`; the value is there so that
// InOrder() can prove the position right.
struct Row {
    Report report;
    // Points at a string literal, which lives as long as the program, so nobody owns or frees it.
    const char *text;
};

// QT_TRANSLATE_NOOP leaves the plain literal in the row and marks it for lupdate, which collects
// it under the context "BookReports"; nothing is translated here. Qt finds a translation by
// context and source text, so rewording a text, even by one full stop, cuts it off from its
// existing translations. The notes marked with a colon go to the translators and belong directly
// before the text they explain. A new report needs an enumerator before Count and a row at the
// same position.
constexpr Row kRows[] = {
    {Report::InputMissing, QT_TRANSLATE_NOOP("BookReports", "Input file does not exist")},
    {Report::CannotOpen, QT_TRANSLATE_NOOP("BookReports", "Unable to open that file")},
    {Report::UnknownFormat, QT_TRANSLATE_NOOP("BookReports", "Unknown Format for that file")},
    {Report::ListIndexOutOfBounds,
     //: An internal error: a page number outside the book's pages
     QT_TRANSLATE_NOOP("BookReports", "List index out of bounds (%1)")},
    {Report::TermCode,
     //: The 7-Zip program ended with this exit code
     QT_TRANSLATE_NOOP("BookReports", "Term %1")},

    {Report::ZipLibraryMissing, QT_TRANSLATE_NOOP("BookReports", "UNZDLL.DLL not found!")},
    {Report::ZipLibraryFailed,
     QT_TRANSLATE_NOOP("BookReports", "Fatal Error in UnzDLL.DLL: abort exception")},
    {Report::ZipNotValid, QT_TRANSLATE_NOOP("BookReports", "This archive is not a valid Zip archive")},
    {Report::ZipGarbage,
     QT_TRANSLATE_NOOP("BookReports", "Warning - Garbage at the end of the zipfile!")},
    {Report::ZipStructure, QT_TRANSLATE_NOOP("BookReports", "Warning - Error in zip structure!")},
    {Report::ZipSeek, QT_TRANSLATE_NOOP("BookReports", "Seek error reading Zip archive!")},
    {Report::ZipCentralHeader,
     QT_TRANSLATE_NOOP("BookReports", "Error while reading a central header")},
    {Report::ZipSignature, QT_TRANSLATE_NOOP("BookReports", "A central header signature is wrong")},
    {Report::ZipCentralName,
     QT_TRANSLATE_NOOP("BookReports", "Error while reading a central file name")},
    {Report::ZipComment, QT_TRANSLATE_NOOP("BookReports", "Error while reading a file comment")},
    {Report::ZipMemory, QT_TRANSLATE_NOOP("BookReports", "Requested memory not available")},
    {Report::ZipPartMissing,
     QT_TRANSLATE_NOOP("BookReports", "A part of this multi-part Zip archive is missing: %1")},
    {Report::ZipEncrypted,
     QT_TRANSLATE_NOOP("BookReports",
                       "This book holds pages that are encrypted. They were left out.")},
    {Report::ZipUnpaired,
     QT_TRANSLATE_NOOP("BookReports",
                       "This book holds entries whose data cannot be found. They were left out.")},

    {Report::SevenZipTooLarge,
     QT_TRANSLATE_NOOP("BookReports", "This book unpacks to more than %1 MB. It was not opened.")},
    {Report::SevenZipRunning,
     QT_TRANSLATE_NOOP("BookReports", "Cannot perform this operation when process is running")},
    {Report::SevenZipCannotStart,
     //: %1 is the 7-Zip program, %2 why it could not be started
     QT_TRANSLATE_NOOP("BookReports", "Cannot start %1.\n%2")},

    {Report::PdfCannotOpen, QT_TRANSLATE_NOOP("BookReports", "Unable to open that PDF file")},
    {Report::PdfNeedsPassword,
     QT_TRANSLATE_NOOP("BookReports", "This PDF book is protected by a password.")},
    {Report::PdfWrongPassword,
     QT_TRANSLATE_NOOP("BookReports", "That is not the password of this PDF book.")},
    {Report::PdfNoPassword,
     QT_TRANSLATE_NOOP("BookReports",
                       "The PDF book was not opened: it cannot be read without its password.")},
    {Report::PdfPageUnread,
     QT_TRANSLATE_NOOP("BookReports", "1 page of this PDF book could not be read.")},
    {Report::PdfPagesUnread,
     QT_TRANSLATE_NOOP("BookReports", "%1 pages of this PDF book could not be read.")},

    {Report::StreamReadError, QT_TRANSLATE_NOOP("BookReports", "Stream read error")},
    {Report::ZlibErrno, QT_TRANSLATE_NOOP("BookReports", "zlib returned: ERRNO")},
    {Report::ZlibStreamError, QT_TRANSLATE_NOOP("BookReports", "zlib returned: Stream error")},
    {Report::ZlibDataError, QT_TRANSLATE_NOOP("BookReports", "zlib returned: data error")},
    {Report::ZlibMemoryError, QT_TRANSLATE_NOOP("BookReports", "zlib returned: memory error")},
    {Report::ZlibBufferError, QT_TRANSLATE_NOOP("BookReports", "zlib returned: buffer error")},
    {Report::ZlibVersionError, QT_TRANSLATE_NOOP("BookReports", "zlib returned: Version error")},
    {Report::ZlibError, QT_TRANSLATE_NOOP("BookReports", "ZLib error")},
    {Report::CannotOpenFile, QT_TRANSLATE_NOOP("BookReports", "Cannot open file %1")},
    {Report::CannotCreateFile, QT_TRANSLATE_NOOP("BookReports", "Cannot create file %1")},

    {Report::ShcInsertDisk,
     QT_TRANSLATE_NOOP("BookReports", "Please insert disk %1 and click OK to continue.")},
    {Report::ShcCannotReadFile, QT_TRANSLATE_NOOP("BookReports", "Cannot read file")},
    {Report::ShcOverwriteFailed, QT_TRANSLATE_NOOP("BookReports", "Overwriting file failed")},
    {Report::ShcCannotReadArchive, QT_TRANSLATE_NOOP("BookReports", "Cannot read archive")},
    {Report::ShcCannotWriteArchive, QT_TRANSLATE_NOOP("BookReports", "Cannot write to archive")},
    {Report::ShcInvalidType, QT_TRANSLATE_NOOP("BookReports", "Invalid archive type")},
    {Report::ShcCompression, QT_TRANSLATE_NOOP("BookReports", "Compression error")},
    {Report::ShcTempFile,
     QT_TRANSLATE_NOOP("BookReports", "Cannot create temporary file to save the file IDs")},

    {Report::ZlbListError, QT_TRANSLATE_NOOP("BookReports", "Unable to read archive file list")},
    {Report::ZlbNotOpen, QT_TRANSLATE_NOOP("BookReports", "No archive is currently open")},
    {Report::ZlbIndexOutOfBounds, QT_TRANSLATE_NOOP("BookReports", "Index out of bounds")},
    {Report::ZlbNotFound, QT_TRANSLATE_NOOP("BookReports", "Archive file not found")},
    {Report::ZlbCannotOpen, QT_TRANSLATE_NOOP("BookReports", "Unable to open file (%1)")},
    {Report::ZlbCorrupted,
     QT_TRANSLATE_NOOP("BookReports", "The archive file appears to be corrupted")},
    {Report::ZlbNoDestination, QT_TRANSLATE_NOOP("BookReports", "Unable to create destination path")},
    {Report::ZlbEntryCorrupt,
     //: %1 is the number of the file in the archive
     QT_TRANSLATE_NOOP("BookReports", "File (%1) is corrupt")},

    {Report::WriteRefused,
     //: %1 is a folder, %2 the system's reason (such as "No space left on device")
     QT_TRANSLATE_NOOP("BookReports",
                       "The book could not be written into %1: %2. What was written of it has "
                       "been deleted.")},
    {Report::SpaceShortage,
     QT_TRANSLATE_NOOP("BookReports",
                       "There is not enough free space in %1 to open this book: it needs %2, and "
                       "%3 are free.")},
    {Report::NoWorkspace,
     QT_TRANSLATE_NOOP("BookReports", "Unable to create a workspace folder in %1: %2")},

    {Report::LeftOutOne,
     QT_TRANSLATE_NOOP("BookReports",
                       "1 picture of this book is of a kind shown only with Options > Reading > "
                       "All Picture Kinds.")},
    {Report::LeftOutMany,
     QT_TRANSLATE_NOOP("BookReports",
                       "%1 pictures of this book are of kinds shown only with Options > Reading > "
                       "All Picture Kinds.")},
    {Report::SameNameOne,
     QT_TRANSLATE_NOOP("BookReports",
                       "1 page of this book has the same name as another and was not shown. "
                       "Options > Reading > Keep Book Folders shows them all.")},
    {Report::SameNameMany,
     QT_TRANSLATE_NOOP("BookReports",
                       "%1 pages of this book have the same names as others and were not shown. "
                       "Options > Reading > Keep Book Folders shows them all.")},

    {Report::Extracting,
     //: Status line while a page is unpacked; %1 is its file name
     QT_TRANSLATE_NOOP("BookReports", "Extracting %1")},
    {Report::BookmarkUnwritable,
     //: %1 is the bookmark file
     QT_TRANSLATE_NOOP("BookReports", "Unable to write to %1")},
};

// Compares each row with the enumerator of its index. The enumerators have no explicit values, so
// they count up from 0: kRows[1] must hold CannotOpen, and swapping it with UnknownFormat ends the
// loop at i = 1. A row forgotten in the middle shows up the same way, because the rows after it
// move up by one.
constexpr bool InOrder()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].report != Report(i))
            return false;
    // Catches what the loop cannot, a row missing at the very end: without the BookmarkUnwritable
    // row the others still match their indexes, but the table is one shorter than Count, which as
    // the last enumerator equals the number of reports.
    return std::size(kRows) == std::size_t(Report::Count);
}
// Makes a misplaced or missing row a build error; otherwise ReportText() could quietly give the
// text of another report.
static_assert(InOrder(), "one row per Report, in its order");

// A span needs its elements side by side, and in kRows a Report stands between the pointers, so
// they are copied into an array of their own. The literals themselves are not duplicated.
constexpr auto kSources = [] {
    std::array<const char *, std::size(kRows)> sources{};
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i] = kRows[i].text;
    return sources;
}();

} // namespace

// Report::UnknownFormat has the value 2 and so gives the third text. Filling the places is left to
// the caller. In pairs such as PdfPageUnread and PdfPagesUnread the caller also picks the form:
// the first has its "1" written out and nothing to fill, the second takes the number as %1.
QString ReportText(Report report)
{
    // at() checks the index, so Report::Count or a bad cast throws std::out_of_range instead of
    // reading past the array.
    return QString::fromUtf8(kSources.at(std::size_t(report)));
}

// Gives a view, not a copy; it stays valid for the whole run because kSources has static storage.
// Element i belongs to Report(i).
std::span<const char *const> ReportSources()
{
    return kSources;
}
