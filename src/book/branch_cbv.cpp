// The own archive branch (.cbv, .VUMO): unpacked by our own reader.
#include "book/bookopener.h"

#include "app/tfrmreader.h"
#include "archives/zlibmultiple.h"
#include "book/workspacefiles.h"

#include <QElapsedTimer>
#include <QProgressBar>

#include <optional>

namespace {

// Qt repaints a progress bar on the spot for every pixel it grows, and the
// bar fills for every record, 1 KB at a time: thousands of paints for a
// book, most of them within the same frame. While this is alive the bar
// takes every value but is painted at most once a frame.
class FramePacedBar {
public:
    explicit FramePacedBar(QProgressBar *bar) : m_bar(bar)
    {
        m_bar->setUpdatesEnabled(false);
        m_frame.start();
    }
    ~FramePacedBar() { m_bar->setUpdatesEnabled(true); }
    void paintIfDue()
    {
        if (!m_frame.hasExpired(16))
            return;
        m_bar->setUpdatesEnabled(true);
        m_bar->repaint();
        m_bar->setUpdatesEnabled(false);
        m_frame.restart();
    }

private:
    QProgressBar *m_bar;
    QElapsedTimer m_frame;
};

} // namespace

void BookOpener::runCbvBranch(const QString &F)
{
    BookState &book = m_reader.book;
    TJvZlibMultiple sysZLIB;
    std::optional<FramePacedBar> paced;   // only while unpacking
    sysZLIB.OnProgress = [this, &paced](TJvZlibMultiple &, qint64 Position, qint64 Total) {
        // sysZLIBProgress. A maximum of at least 1 keeps Qt's bar from turning
        // into a busy indicator for an empty file.
        m_reader.pbar->setMaximum(int(qBound(qint64(1), Total, qint64(INT_MAX))));
        m_reader.pbar->setValue(int(qMin(Position, qint64(INT_MAX))));
        if (paced)
            paced->paintIfDue();
    };
    sysZLIB.OnCompletedAction = [&book](TJvZlibMultiple &) { book.FExtractDone = true; };
    try {
        paced.emplace(m_reader.pbar);
        sysZLIB.UnpackFile(F, book.FWorkDir, true, true);
        paced.reset();
    } catch (...) {
        book.FExtractedFiles = FilesBelow(book.FWorkDir);
        throw;
    }
    WaitForExtraction();
    CollectPages();
}
