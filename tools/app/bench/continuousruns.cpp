/*
 * Scrolls a long strip of tall pages in a child process and turns what the child prints into two
 * figures, frame time and peak memory. ContinuousFigures starts this same program again through
 * RunChild, ContinuousRun does the scrolling and prints two plain lines, and RunChild parses them,
 * so both sides must agree on the words and their order. Each run needs its own process because
 * VmHWM is a high-water mark for a whole process: in a shared one, the longer book would inherit
 * the shorter one's peak.
 */
#include "continuousruns.h"

#include "floors.h"
#include "readerruns.h"

#include "core/base/readingsettings.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/continuousview.h"
#include "support/fixtures.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char kChildSwitch[] = "--continuous-run";
constexpr int kPageWidth = 800;
constexpr int kPageHeight = 12000;
constexpr int kDistinctPages = 4;
// The targets: no frame missed at 60 Hz, and memory that follows the screen.
constexpr double kFrameTargetMs = 16.0;
constexpr double kMemoryTargetMb = 300.0;
// The longer book may reach this multiple of the shorter one's peak before the growth can count
// against the memory figure.
constexpr double kLongerBookTarget = 1.2;

// A folder of `pages` JPEG pages, each a link to one of a few distinct ones.
bool MakeStrip(const QString &folder, int pages)
{
    // Links left by an earlier run would make QFile::link fail, since it does not overwrite, and
    // could leave more pages than asked for.
    QDir(folder).removeRecursively();
    // The real pictures lie beside the book folder, not in it, so the reader does not count them
    // as pages. They also survive the removal above and are reused by the next run.
    const QString distinct = folder + QStringLiteral("-pages");
    if (!QDir().mkpath(folder) || !QDir().mkpath(distinct))
        return false;
    for (int i = 0; i < kDistinctPages; ++i) {
        const QString page = distinct + QStringLiteral("/d%1.jpg").arg(i);
        if (!QFileInfo::exists(page) &&
            !WriteJpeg(page, MakeTestPicture(kPageWidth, kPageHeight, i + 1), 90))
            return false;
    }
    // Page i links to picture i % 4, so page 6 is p00006.jpg and shows d2.jpg. The zero padding
    // keeps name order equal to page order.
    for (int i = 0; i < pages; ++i)
        if (!QFile::link(distinct + QStringLiteral("/d%1.jpg").arg(i % kDistinctPages),
                         folder + QStringLiteral("/p%1.jpg").arg(i, 5, 10, QLatin1Char('0'))))
            return false;
    return true;
}

// The floor: a screen's worth of decoded page pixels drawn once into a
// screen, scaled as Fit Width scales them.
double BlitFloorMs(QSize screen)
{
    // The source has the page's width and just the rows that fill the screen at that scale: a 1000
    // x 1500 screen takes 1500 * 800 / 1000 = 1200 rows.
    const int rows = int(std::lround(double(screen.height()) * kPageWidth / screen.width()));
    const QImage decoded = MakeTestPicture(kPageWidth, std::max(rows, 1), 7);
    QImage target(screen, QImage::Format_RGB32);
    std::vector<double> ms;
    // An odd number of rounds, so the median is one measured time. The painter is opened outside
    // the clock, and end() is inside it so that the drawing is finished when the time is taken.
    for (int i = 0; i < 21; ++i) {
        QPainter p(&target);
        const double t0 = NowMs();
        p.drawImage(QRectF(target.rect()), decoded, QRectF(decoded.rect()));
        p.end();
        ms.push_back(NowMs() - t0);
    }
    return Median(ms);
}

// Lets the pool's pictures arrive until every page meeting the rows
// top..top+height-1 has its picture; false after 20 s.
bool WaitForPictures(ContinuousView &v, int top)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Worked out again on each round, as the events handled below may change the layout or the
        // viewport.
        const auto [first, last] = v.layout().pagesIn(top, top + v.viewport()->height() - 1);
        bool ready = true;
        for (int i = first; i <= last && ready; ++i)
            ready = v.pictures().isReady(i);
        if (ready)
            return true;
        if (waited.elapsed() > 20000)
            return false;
        // The pictures' arrival is handled by this thread's event loop, so sleeping here instead
        // would wait for pictures that could not be delivered.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

} // namespace

bool IsContinuousRun(int argc, char **argv)
{
    // Five arguments: the program, the switch, the root folder, the page count and the step count,
    // as RunChild passes them.
    return argc == 5 && QByteArray(argv[1]) == kChildSwitch;
}

int ContinuousRun(BenchApplication &app, const QString &root, int pages, int steps)
{
    const QString book = root + QStringLiteral("/strip");
    if (!MakeStrip(book, pages))
        return 1;
    ReaderUnderTest r(app, root + QStringLiteral("/reader"));
    ReadingSettings fitWidth;
    fitWidth.set(ReadingOption::FitWidth, true);
    r.setReading(fitWidth);
    if (!r.timeOpen(book).problem.isEmpty())
        return 1;
    // Triggered through the menu's action, as a user would do it, after the book is open. The
    // check below confirms that the view took over and laid out every page.
    r.reader().presentation().reading().action(ReadingOption::ContinuousPages)->trigger();
    ContinuousView &v = r.reader().continuous();
    if (!v.isActive() || v.layout().count() != pages)
        return 1;
    QScrollBar *bar = v.verticalScrollBar();
    const int screen = v.viewport()->height();
    std::vector<double> frames;
    if (!WaitForPictures(v, 0))
        return 1;
    // Ends at the bottom or after `steps` frames, whichever comes first. The last step may be
    // shorter than a screen, because it is cut to the bar's maximum.
    while (bar->value() < bar->maximum() && (steps == 0 || int(frames.size()) < steps)) {
        const int next = std::min(bar->value() + screen, bar->maximum());
        // Timed once the pages ahead are decoded, as the pool does while one
        // reads a screen.
        if (!WaitForPictures(v, next))
            return 1;
        // repaint() paints at once, whereas update() would only queue the paint and leave it
        // outside the measured time.
        const double t0 = NowMs();
        bar->setValue(next);
        v.viewport()->repaint();
        frames.push_back(NowMs() - t0);
    }
    // A strip that fits on one screen has nothing to scroll, so there is no median or percentile
    // to give.
    if (frames.empty())
        return 1;
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // Nearest-rank percentile as a 0-based index: for 200 frames ceil(198) - 1 = 197, for 50
    // frames ceil(49.5) - 1 = 49, the slowest one.
    const size_t p99 = size_t(std::ceil(0.99 * double(sorted.size()))) - 1;
    std::printf("frames %d %.3f %.3f %.3f\n", int(frames.size()), Median(frames), sorted[p99],
                BlitFloorMs(v.viewport()->size()));
    std::printf("VmHWM %ld\n", PeakKb());
    return 0;
}

namespace {

// The starting values mean "not measured"; ContinuousFigures recognises a failed run by zero
// frames or a peak that is not positive.
struct ChildResult {
    int frames = 0;
    double median = -1, p99 = -1, floor = -1;
    double peakMb = -1;
};

ChildResult RunChild(const QString &root, int pages, int steps)
{
    QProcess child;
    // The child's messages go straight to this program's standard error, so its standard output
    // holds the lines to parse.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QLatin1String(kChildSwitch), root, QString::number(pages), QString::number(steps)});
    child.waitForFinished(-1);
    ChildResult result;
    if (child.exitCode() != 0)
        return result;
    // Lines are recognised by first word and word count, so other output is passed over. An
    // unknown peak arrives as -1 kB and stays negative after the division, which the caller treats
    // as failure.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 5 && words[0] == "frames") {
            result.frames = words[1].toInt();
            result.median = words[2].toDouble();
            result.p99 = words[3].toDouble();
            result.floor = words[4].toDouble();
        } else if (words.size() == 2 && words[0] == "VmHWM") {
            result.peakMb = words[1].toDouble() / 1024.0;
        }
    }
    return result;
}

} // namespace

// Runs the short book to its end, then the long one for the same number of frames. If the short
// run fails, both figures carry just a note and the long run is not started.
std::vector<Figure> ContinuousFigures(const QString &root, int pages, int longPages)
{
    const ChildResult run = RunChild(root + QStringLiteral("/continuous"), pages, 0);
    Figure scroll;
    scroll.name = QStringLiteral("continuous_scroll");
    scroll.label = QStringLiteral("continuous scroll, %1 pages").arg(pages);
    scroll.target = 1.0; // the 99th percentile over 16 ms
    Figure memory;
    memory.name = QStringLiteral("continuous_memory");
    memory.label = QStringLiteral("continuous memory, %1 pages").arg(pages);
    memory.target = 1.0;
    if (run.frames == 0 || run.peakMb <= 0) {
        scroll.note = memory.note = QStringLiteral("the continuous run failed");
        return {scroll, memory};
    }
    // The ratio held against the target is the 99th percentile over 16 ms.
    scroll.ms = run.median;
    scroll.floorMs = run.floor;
    // The median is what is shown, but the slowest frames decide: a 99th percentile of 12 ms gives
    // 12 / 16 = 0.75, which is within the target of 1.
    scroll.ratio = run.p99 / kFrameTargetMs;
    scroll.extra = {{QStringLiteral("p99_ms"), run.p99},
                    {QStringLiteral("median_ms"), run.median},
                    {QStringLiteral("frames"), double(run.frames)},
                    {QStringLiteral("target_ms"), kFrameTargetMs}};
    scroll.note = QStringLiteral("ms: median frame; p99 %1 ms of %2 ms over %3 frames; floor: one "
                                 "scaled blit of a screen")
                      .arg(run.p99, 0, 'f', 2)
                      .arg(kFrameTargetMs)
                      .arg(run.frames);

    // The longer book scrolls as many screens: what its length adds is the
    // layout and the page list, not pictures.
    const ChildResult longer =
        RunChild(root + QStringLiteral("/continuous-long"), longPages, run.frames);
    memory.ratio = run.peakMb / kMemoryTargetMb;
    memory.extra = {{QStringLiteral("mb"), run.peakMb},
                    {QStringLiteral("target_mb"), kMemoryTargetMb}};
    memory.note =
        QStringLiteral("%1 MB of %2 MB (VmHWM)").arg(run.peakMb, 0, 'f', 1).arg(kMemoryTargetMb);
    if (longer.peakMb > 0) {
        const double growth = longer.peakMb / run.peakMb;
        memory.extra.push_back({QStringLiteral("long_mb"), longer.peakMb});
        memory.extra.push_back({QStringLiteral("long_over_short"), growth});
        memory.note += QStringLiteral("; %1 pages: %2 MB (x%3, target x%4)")
                           .arg(longPages)
                           .arg(longer.peakMb, 0, 'f', 1)
                           .arg(growth, 0, 'f', 2)
                           .arg(kLongerBookTarget);
        // The worse of the two measures wins. A peak of 240 MB gives 0.8, but growth of 1.5 gives
        // 1.5 / 1.2 = 1.25, and that becomes the ratio. Growth within its target leaves the ratio
        // alone.
        if (growth > kLongerBookTarget)
            memory.ratio = std::max(*memory.ratio, growth / kLongerBookTarget);
    } else {
        memory.note += QStringLiteral("; the %1-page run failed").arg(longPages);
    }
    return {scroll, memory};
}
