#include "book/bookopener.h"

#include "book/booksession.h"

BookOpener::BookOpener(BookSession &session) : m_session(session), m_sink(session.sink()) {}

void BookOpener::run(const BookKindRow &kind, const QString &F)
{
    // Every branch but ZIP starts from empty lists; the ZIP page-list
    // builder clears them itself once the archive is extracted.
    if (kind.backEnd != BookKind::Zip)
        startBranch();
    switch (kind.backEnd) {
    case BookKind::Zip: runZipBranch(F); break;
    case BookKind::Rar: runRarBranch(F); break;
    case BookKind::SevenZip: run7zBranch(F); break;
    case BookKind::Cbv: runCbvBranch(F); break;
    case BookKind::Zlb: runZlbBranch(F); break;
    case BookKind::Shc: runShcBranch(F); break;
    case BookKind::Cab: runCabBranch(F); break;
    }
}

void BookOpener::startBranch()
{
    BookState &book = m_session.book();
    book.FLastIndex = 0;
    book.FExtractDone = false;
    book.FPages.clear();
    book.FExtractedFiles.clear();
}
