// The own archive branch (.cbv, .VUMO): unpacked by our own reader. The
// records' headers tell first where every file lands, so the first page's
// record is unpacked and shown before the rest; the end state is the scan's.
#include "core/book/bookopener.h"

#include "core/archives/zlibmultiple.h"
#include "core/book/booksession.h"
#include "core/book/booksink.h"
#include "core/book/inprocessunpack.h"

#include <QtGlobal>

#include <climits>

void BookOpener::runCbvBranch(const QString &F)
{
    startBranch();
    BookState &book = m_session.book();
    InProcessUnpack unpack(m_session);
    TJvZlibMultiple sysZLIB;
    sysZLIB.OnProgress = [this, &unpack](TJvZlibMultiple &, qint64 Position, qint64 Total) {
        // sysZLIBProgress. A maximum of at least 1 keeps a bar from turning
        // into a busy indicator for an empty file.
        m_sink.progress(int(qMin(Position, qint64(INT_MAX))),
                        int(qBound(qint64(1), Total, qint64(INT_MAX))));
        unpack.pump();
    };
    const bool unpacked = unpack.run([&] {
        // A file the listing cannot read through fails in the unpack, as it
        // always did; nothing is shown ahead of it.
        bool complete = false;
        const QStringList targets = TJvZlibMultiple::ListFile(F, book.FWorkDir, true, &complete);
        if (complete) {
            unpack.pagesKnown(targets);
            const int first = unpack.firstRecord();
            unpack.unpackFirst([&] {
                sysZLIB.TakeRecord = [first](int record) { return record == first; };
                sysZLIB.UnpackFile(F, book.FWorkDir, true, true);
            });
            sysZLIB.TakeRecord = [&unpack](int record) { return unpack.takes(record); };
        }
        sysZLIB.OnCompletedAction = [&book](TJvZlibMultiple &) { book.FExtractDone = true; };
        sysZLIB.UnpackFile(F, book.FWorkDir, true, true);
    });
    if (!unpacked)
        return;
    m_session.WaitForExtraction();
    book.FPages.clear();
    m_session.CollectPages();
}
