/*
 * Drives a real reader window inside this process and measures opening a book, turning a page,
 * building the strip, processor use while 7zz runs, and peak memory. For an open or a page turn
 * the view is armed, the start time taken, the action run, and waitForPaint spins the event loop
 * until BenchApplication has stamped the paint. Arming has to come before the action, or its paint
 * would go unnoticed. timeOpen leaves its book open, and timePageTurn and timeStrip work on that
 * book.
 */
#include "readerruns.h"

#include "floors.h"

#include "core/base/workspace.h"
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pageview.h"
#include "gui/viewer/readingview.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <thread>
#include <time.h>

bool BenchApplication::notify(QObject *receiver, QEvent *event)
{
    // The event is delivered first, so the stamp below is taken once the paint handler has
    // returned.
    const bool handled = QApplication::notify(receiver, event);
    // Only the first paint after arm() counts, since the stamp is then no longer negative. A paint
    // without a picture, such as the one clearBook causes, is passed over.
    if (m_view && receiver == m_view && event->type() == QEvent::Paint && m_paintedAt < 0
        && !m_view->picture().isNull())
        m_paintedAt = NowMs();
    return handled;
}

void BenchApplication::arm(PageView *view)
{
    m_view = view;
    m_paintedAt = -1.0;
}

ReaderUnderTest::ReaderUnderTest(BenchApplication &app, const QString &root) : m_app(app)
{
    QDir().mkpath(root + QStringLiteral("/prog"));
    QDir().mkpath(root + QStringLiteral("/tmp"));
    TfrmReader::Environment env;
    env.programFile = root + QStringLiteral("/prog/vumo-reader");
    // The reader keeps working with this pointer; m_prompter is declared before m_reader and so is
    // destroyed after it.
    env.prompter = &m_prompter;
    env.tempFolder = root + QStringLiteral("/tmp");
    m_reader = std::make_unique<TfrmReader>(env);
    m_reader->resize(1280, 1024);
    m_reader->show();
    // Let the window be exposed before anything is timed.
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

ReaderUnderTest::~ReaderUnderTest()
{
    clearBook();
    m_reader->workspace().RemoveWorkspaceFolder();
    m_reader->hide();
}

void ReaderUnderTest::clearBook()
{
    TfrmReader &r = *m_reader;
    r.thumbs().ClearThumbnails();
    // The list names the files to delete, so it is emptied only afterwards.
    r.workspace().DeleteExtractedFiles(r.book.FExtractedFiles);
    r.book.FExtractedFiles.clear();
    r.book.FPages.clear();
    r.book.FPageIndex = 0;
    r.book.FLastIndex = -1;
    r.imgPage->setPicture(QImage());
    // Whatever the workspace still holds (a back-end's leftovers) goes too,
    // so every open starts from the same empty folder.
    QDir work(r.book.FWorkDir);
    // An empty path makes QDir mean the current directory, which must not be removed here. Once
    // the folder is gone it is made again and its path read anew for the next open.
    if (!r.book.FWorkDir.isEmpty() && work.exists()) {
        work.removeRecursively();
        r.workspace().EnsureWorkspaceFolder();
        r.book.FWorkDir = r.workspace().path();
    }
    QCoreApplication::processEvents();
}

bool ReaderUnderTest::waitForPaint(double timeoutMs)
{
    const double deadline = NowMs() + timeoutMs;
    QTimer wake;
    // WaitForMoreEvents blocks while nothing happens; this 20 ms timer wakes it so that the
    // deadline is still checked.
    wake.start(20);
    while (m_app.paintedAt() < 0 && NowMs() < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return m_app.paintedAt() >= 0;
}

void ReaderUnderTest::forgetKeptStrips()
{
    ThumbnailCache *cache = m_reader->thumbs().cache();
    if (!cache)
        return;
    // A write still under way could put files back after the folder was removed.
    cache->waitForWrites();
    QDir(cache->folder()).removeRecursively();
}

ReaderUnderTest::OpenTimes ReaderUnderTest::timeOpen(const QString &book, bool keptStrips)
{
    OpenTimes t;
    clearBook();
    if (keptStrips)
        m_reader->thumbs().cache()->waitForWrites();
    else
        forgetKeptStrips();
    m_prompter.messages.clear();
    const bool folder = QFileInfo(book).isDir();
    // The strip is built under its own caption.
    double stripStart = -1;
    // The lambda holds a reference to a local variable, so the connection is cut once the open
    // returns. If the caption comes up more than once, the last time counts.
    const QMetaObject::Connection caption =
        QObject::connect(m_reader.get(), &QWidget::windowTitleChanged, [&stripStart](const QString &title) {
            if (title.contains(QLatin1String("Creating Thumbs")))
                stripStart = NowMs();
        });
    m_app.arm(m_reader->imgPage);
    const double t0 = NowMs();
    if (folder)
        m_reader->opener().OpenFolder(book);
    else
        m_reader->opener().OpenBook(book);
    const double t1 = NowMs();
    QObject::disconnect(caption);
    if (stripStart >= 0)
        t.stripBuild = t1 - stripStart;
    t.stripFromCache = m_reader->thumbs().builtFromCache();
    // Any message counts as a failed open, and `strip` and `firstPage` then stay at -1.
    if (!m_prompter.messages.isEmpty()) {
        t.problem = m_prompter.messages.join(QStringLiteral(" / "));
        return t;
    }
    if (m_reader->book.FPages.isEmpty()) {
        t.problem = QStringLiteral("no pages");
        return t;
    }
    t.strip = t1 - t0;
    // A paint during the open itself ends this wait at once. With a start at 100, a paint at 180
    // and a return at 400, firstPage is 80 and strip 300.
    if (!waitForPaint(10000)) {
        t.problem = QStringLiteral("the page was never painted");
        return t;
    }
    t.firstPage = m_app.paintedAt() - t0;
    return t;
}

double ReaderUnderTest::timePageTurn()
{
    TfrmReader &r = *m_reader;
    r.book.FPageIndex = 0;
    // Settle what is pending, so only the turn is timed.
    QCoreApplication::processEvents();
    m_app.arm(r.imgPage);
    const double t0 = NowMs();
    r.navigation().ToolButton21Click();
    if (!waitForPaint(10000))
        return -1;
    return m_app.paintedAt() - t0;
}

void ReaderUnderTest::setReading(const ReadingSettings &options)
{
    m_reader->presentation().reading().setSettings(options);
    m_reader->readingView().setOptions(options);
    m_reader->opener().setOptions(BookOptions::from(options));
    QCoreApplication::processEvents();
}

double ReaderUnderTest::timeStrip()
{
    m_reader->thumbs().ClearThumbnails();
    // The strip the open kept may still be being written.
    if (ThumbnailCache *cache = m_reader->thumbs().cache())
        cache->waitForWrites();
    QCoreApplication::processEvents();
    const double t0 = NowMs();
    m_reader->thumbs().BuildThumbnails(m_reader->book.FPages.items());
    return NowMs() - t0;
}

namespace {

double ClockMs(clockid_t clock)
{
    timespec ts {};
    // Seconds and nanoseconds become milliseconds: 2 s and 500000000 ns give 2500.
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Child processes of this process (any of its threads) named `name`.
bool HasRunningChild(const QByteArray &name)
{
    // Linux lists children under the thread that started them, so each thread's list has to be
    // read.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(tid) + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &pid : children.readAll().split(' ')) {
            if (pid.trimmed().isEmpty())
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid.trimmed())));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray s = stat.readAll();
            // The name stands in parentheses and may contain some itself, hence the last closing
            // one. In "1234 (7zz) S" they are at 5 and 9, and the state letter is at 11.
            const qsizetype open = s.indexOf('('), close = s.lastIndexOf(')');
            if (open < 0 || close < open + 1 || close + 2 >= s.size())
                continue;
            // State Z is a process that has ended but has not been reaped, so it no longer counts
            // as running.
            if (s.mid(open + 1, close - open - 1) == name && s.at(close + 2) != 'Z')
                return true;
        }
    }
    return false;
}

} // namespace

WaitCpu MeasureWaitCpu(ReaderUnderTest &r, const QString &book7z)
{
    // A watcher thread sees 7zz come and go (an open runs it more than once:
    // its listing, the first page alone, the book); the reader's CPU time is
    // the process's minus the watcher's own, summed over every run.
    WaitCpu result;
    std::atomic<bool> stop {false};
    double cpu = 0, wall = 0;
    std::thread watcher([&] {
        // Must be called on the watcher thread, because the thread clock reads the calling thread.
        // The process clock leaves out the processor time of 7zz, a separate process.
        const auto readerCpu = [] {
            return ClockMs(CLOCK_PROCESS_CPUTIME_ID) - ClockMs(CLOCK_THREAD_CPUTIME_ID);
        };
        bool running = false;
        double startCpu = 0, startWall = 0;
        for (bool last = false; !last;) {
            // After the stop one last pass treats 7zz as gone, so a run still being counted is
            // closed and added.
            last = stop.load();
            const bool now = !last && HasRunningChild("7zz");
            if (now && !running) {
                startCpu = readerCpu();
                startWall = NowMs();
            } else if (!now && running) {
                cpu += readerCpu() - startCpu;
                wall += NowMs() - startWall;
            }
            running = now;
            // Looks about once per millisecond, which limits how exactly the start and end of a
            // run are seen.
            timespec pause {0, 1000000};
            nanosleep(&pause, nullptr);
        }
    });
    r.timeOpen(book7z);
    stop = true;
    // `cpu` and `wall` are plain doubles written by the watcher; they may be read only after the
    // join.
    watcher.join();
    // If no run was seen, both results keep their -1.
    if (wall > 0) {
        result.wallMs = wall;
        result.cpuMs = cpu;
    }
    return result;
}

long MemoryRun(BenchApplication &app, const QString &root, const QString &book)
{
    ReaderUnderTest r(app, root);
    const auto t = r.timeOpen(book);
    if (!t.problem.isEmpty() || t.strip < 0)
        return -1;
    // Keep the window with its strip; read the peak while it is open.
    return PeakKb();
}
