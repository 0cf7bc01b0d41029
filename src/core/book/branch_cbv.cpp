// The own archive branch (.cbv, .VUMO): unpacked by our own reader. The
// records' headers tell first where every file lands, so the first page's
// record is unpacked and shown before the rest; the end state is the scan's.
#include "core/book/bookopener.h"

#include "core/archives/zlibmultiple.h"
#include "core/book/booksink.h"
#include "core/book/inprocessunpack.h"

#include <QtGlobal>

#include <climits>

void BookOpener::runCbvBranch(const QString &F)
{
    startBranch();
    const QString &workDir = m_context.workDir;
    InProcessUnpack unpack(m_context, m_result);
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
        const QStringList targets = TJvZlibMultiple::ListFile(F, workDir, true, &complete);
        if (complete) {
            unpack.pagesKnown(targets);
            const int first = unpack.firstRecord();
            unpack.unpackFirst([&] {
                sysZLIB.TakeRecord = [first](int record) { return record == first; };
                sysZLIB.UnpackFile(F, workDir, true, true);
            });
            sysZLIB.TakeRecord = [&unpack](int record) { return unpack.takes(record); };
        }
        sysZLIB.OnCompletedAction = [this](TJvZlibMultiple &) { m_result.extractDone = true; };
        sysZLIB.UnpackFile(F, workDir, true, true);
    });
    if (!unpacked)
        return;
    // UnpackFile ran on this thread: its end was told before it returned,
    // so nothing is left to wait for.
    CollectPages(m_context, m_result);
}
