#include "core/book/bookopener.h"

#include "core/book/booksession.h"

BookOpener::BookOpener(BookSession &session) : m_session(session), m_sink(session.sink()) {}

void BookOpener::run(const BookKindRow &kind, const QString &F)
{
    (this->*kind.branch)(F);
}

void BookOpener::startBranch()
{
    BookState &book = m_session.book();
    book.FLastIndex = 0;
    book.FExtractDone = false;
    book.FPages.clear();
    book.FExtractedFiles.clear();
}
