// The own archive branch (.cbv, .VUMO): unpacked by our own reader.
#include "book/bookopener.h"

#include "archives/zlibmultiple.h"
#include "book/booksession.h"
#include "book/booksink.h"
#include "book/workspacefiles.h"

#include <QtGlobal>

#include <climits>

void BookOpener::runCbvBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    TJvZlibMultiple sysZLIB;
    sysZLIB.OnProgress = [this](TJvZlibMultiple &, qint64 Position, qint64 Total) {
        // sysZLIBProgress. A maximum of at least 1 keeps a bar from turning
        // into a busy indicator for an empty file.
        m_sink.progress(int(qMin(Position, qint64(INT_MAX))),
                        int(qBound(qint64(1), Total, qint64(INT_MAX))));
    };
    sysZLIB.OnCompletedAction = [&book](TJvZlibMultiple &) { book.FExtractDone = true; };
    try {
        sysZLIB.UnpackFile(F, book.FWorkDir, true, true);
    } catch (...) {
        book.FExtractedFiles = FilesBelow(book.FWorkDir);
        throw;
    }
    m_session.WaitForExtraction();
    m_session.CollectPages();
}
