#pragma once

#include <QString>

#include <span>

// Every text the reader's lower layers report to the user: the book session,
// the extraction worker (a process of its own), the readers of the own
// formats, the ZIP directory reader, the 7-Zip runner, the page list and the
// bookmark files. Each is word for word the English text the reader has always
// shown; "%1", "%2"... stand for the parts that vary. The window translates
// them as they arrive, by this table (context "BookReports").
enum class Report {
    // The book and its kind
    InputMissing,
    CannotOpen,
    UnknownFormat,
    ListIndexOutOfBounds,
    TermCode,
    // ZIP
    ZipLibraryMissing,
    ZipLibraryFailed,
    ZipNotValid,
    ZipGarbage,
    ZipStructure,
    ZipSeek,
    ZipCentralHeader,
    ZipSignature,
    ZipCentralName,
    ZipComment,
    ZipMemory,
    ZipPartMissing,
    ZipEncrypted,
    ZipUnpaired,
    // 7z
    SevenZipTooLarge,
    SevenZipRunning,
    SevenZipCannotStart,
    // PDF
    PdfCannotOpen,
    PdfNeedsPassword,
    PdfWrongPassword,
    PdfNoPassword,
    PdfPageUnread,
    PdfPagesUnread,
    // The own formats' streams, zlib and files
    StreamReadError,
    ZlibErrno,
    ZlibStreamError,
    ZlibDataError,
    ZlibMemoryError,
    ZlibBufferError,
    ZlibVersionError,
    ZlibError,
    CannotOpenFile,
    CannotCreateFile,
    // SHC (.wes)
    ShcInsertDisk,
    ShcCannotReadFile,
    ShcOverwriteFailed,
    ShcCannotReadArchive,
    ShcCannotWriteArchive,
    ShcInvalidType,
    ShcCompression,
    ShcTempFile,
    // ZLB (.ilib)
    ZlbListError,
    ZlbNotOpen,
    ZlbIndexOutOfBounds,
    ZlbNotFound,
    ZlbCannotOpen,
    ZlbCorrupted,
    ZlbNoDestination,
    ZlbEntryCorrupt,
    // The workspace and the disk
    WriteRefused,
    SpaceShortage,
    NoWorkspace,
    // Pages left out
    LeftOutOne,
    LeftOutMany,
    SameNameOne,
    SameNameMany,
    // Status and bookmarks
    Extracting,
    BookmarkUnwritable,
    Count
};

// The English text of `report`, its "%1"... still in it.
QString ReportText(Report report);

// The source texts of every report, in the order of Report.
std::span<const char *const> ReportSources();
