// vumo-bench: how fast the reader opens, shows, turns and adjusts pages, each
// figure beside its floor (the bare library or program doing the same work),
// as a median of repeated runs. Progress goes to stderr; the figures (or one
// JSON array with --json) to stdout.

#include "../../core/adjust/everyadjustment.h"
#include "bookmaker.h"
#include "continuousruns.h"
#include "floors.h"
#include "hidpiturn.h"
#include "launchruns.h"
#include "libraryruns.h"
#include "readerruns.h"
#include "report.h"
#include "thumbnailerruns.h"

#include "core/adjust/adjustments.h"
#include "core/book/bookkind.h"
#include "core/pages/pagekind.h"
#include "core/pictures/pagedecoder.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>

namespace {

constexpr quint32 kSeed = 20261215;
constexpr double kMemoryTargetMb = 250.0;
constexpr double kStripFromCacheTargetMs = 300.0;
// The fit page turn's, at ratio 1 and at device pixel ratio 2 alike.
constexpr double kFitTurnTarget = 1.3;

struct Options {
    int pages = 200;
    int reps = 3;
    int memoryPages = 2000;
    bool json = false;
    bool memory = true;
    bool continuous = true;
    int continuousPages = 300;
    int continuousLongPages = 2000;
    QString book;          // a user's book instead of ours
    QString books;         // where our books are kept between runs ("" = a temporary folder)
    QStringList kinds;     // only these kinds ("" = all)
    int libraryBooks = 10000;   // books of the library's rows (0: none)
    bool libraryOnly = false;
};

void Say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

// Qt's notes about the offscreen platform and the missing runtime folder
// would only clutter the figures; real failures still show.
void QuietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

[[noreturn]] void Usage(bool asked = false)
{
    std::fprintf(asked ? stdout : stderr,
                 "usage: vumo-bench [--pages N] [--reps N] [--memory-pages N] [--no-memory] [--no-continuous]\n"
                 "                  [--kinds cbz-stored,cbz-deflated,cbr,cb7,cbc,cbv,ilib,wes,cbz-webp,pdf]\n"
                 "                  [--books DIR] [--book PATH] [--json]\n"
                 "                  [--library-books N] [--library-only]\n"
                 "  --pages N         pages in each of its own books (200)\n"
                 "  --reps N          runs per figure, the median is shown (3; launches, page\n"
                 "                    turn and adjustments 3 x N)\n"
                 "  --memory-pages N  pages of the book whose peak memory is measured (2000)\n"
                 "  --no-continuous   leave out the continuous pages rows (300 and 2000 pages\n"
                 "                    of 800 x 12000)\n"
                 "  --kinds LIST      only these kinds of book (the folder is always measured)\n"
                 "  --books DIR       keep its books in DIR and use them again next time\n"
                 "  --book PATH       measure this book (or folder) instead of its own\n"
                 "  --json            one JSON array instead of the table\n"
                 "  --library-books N books of the library's rows (10000; 0 leaves them out)\n"
                 "  --library-only    only the library's rows\n");
    std::exit(asked ? 0 : 2);
}

Options Parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                Usage();
            return args.at(++i);
        };
        if (a == QLatin1String("--pages"))
            o.pages = qMax(2, value().toInt());
        else if (a == QLatin1String("--reps"))
            o.reps = qMax(1, value().toInt());
        else if (a == QLatin1String("--memory-pages"))
            o.memoryPages = qMax(2, value().toInt());
        else if (a == QLatin1String("--no-memory"))
            o.memory = false;
        else if (a == QLatin1String("--no-continuous"))
            o.continuous = false;
        else if (a == QLatin1String("--kinds"))
            o.kinds = value().split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--books"))
            o.books = QFileInfo(value()).absoluteFilePath();
        else if (a == QLatin1String("--book"))
            o.book = QFileInfo(value()).absoluteFilePath();
        else if (a == QLatin1String("--json"))
            o.json = true;
        else if (a == QLatin1String("--library-books"))
            o.libraryBooks = qMax(0, value().toInt());
        else if (a == QLatin1String("--library-only"))
            o.libraryOnly = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            Usage(true);
        else
            Usage();
    }
    return o;
}

// The benchmark's name for the kind of a user's book.
QString KindOfPath(const QString &path)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("folder");
    // A kind is named by its first extension: cbz, cbr, cb7, ...
    if (const BookKindRow *kind = BookKindOf(path))
        return kind->extensions.first().mid(1).toLower();
    return {};
}

// The page pictures under `folder`, in the reader's page order.
QStringList PagesIn(const QString &folder)
{
    QStringList pages;
    QDirIterator it(folder, PageMasks(true), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << it.next();
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(pages.begin(), pages.end(), [&c](const QString &a, const QString &b) { return c.compare(a, b) < 0; });
    return pages;
}

QString FreshFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

std::optional<double> Ratio(double ms, double floor)
{
    if (ms < 0 || floor <= 0)
        return std::nullopt;
    return ms / floor;
}

// The books: ours (made once per page count in `dir`, kept when --books is
// given) or the user's.
struct Books {
    QStringList pages;                        // page files in order
    std::vector<std::pair<QString, QString>> list;   // kind, path
};

Books MakeOurBooks(const Options &o, const QString &dir)
{
    Books b;
    const QString pagesDir = dir + QStringLiteral("/pages");
    const QString stamp = QStringLiteral("%1 pages, seed %2, v1").arg(o.pages).arg(kSeed);
    QFile stampFile(dir + QStringLiteral("/stamp"));
    const bool fresh = !(stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == stamp.toUtf8());
    stampFile.close();
    if (fresh) {
        Say(QStringLiteral("making %1 pages of %2 x %3 ...").arg(o.pages).arg(kPageWidth).arg(kPageHeight));
        FreshFolder(pagesDir);
        for (const BookKindInfo &k : BenchKinds())
            QFile::remove(dir + QStringLiteral("/book-") + k.name + k.extension);
        b.pages = MakePages(pagesDir, o.pages, kSeed);
    } else {
        b.pages = PagesIn(pagesDir);
    }
    if (b.pages.size() != o.pages) {
        Say(QStringLiteral("could not make the pages"));
        std::exit(1);
    }
    std::vector<std::pair<QString, QString>> wanted, missing;
    for (const BookKindInfo &k : BenchKinds()) {
        if (!o.kinds.isEmpty() && !o.kinds.contains(k.name) && k.name != QLatin1String("folder"))
            continue;
        const QString path = k.name == QLatin1String("folder")
                                 ? pagesDir
                                 : dir + QStringLiteral("/book-") + k.name + k.extension;
        wanted.emplace_back(k.name, path);
        if (!QFileInfo::exists(path))
            missing.emplace_back(k.name, path);
    }
    // Two books at a time: most writers use one core.
    if (!missing.empty())
        Say(QStringLiteral("making %1 books ...").arg(missing.size()));
    const QStringList pages = b.pages;
    QtConcurrent::blockingMap(missing, [&pages](const std::pair<QString, QString> &book) {
        // Written under another name first: a run that is cut short leaves
        // no half book to be taken for a whole one next time.
        const QString part = book.second + QStringLiteral(".part");
        QString error = MakeBook(book.first, pages, part);
        if (error.isEmpty() && !QFile::rename(part, book.second))
            error = QStringLiteral("cannot rename ") + part;
        if (!error.isEmpty()) {
            Say(QStringLiteral("  %1: %2").arg(book.first, error));
            QFile::remove(part);
        }
    });
    // A book that could not be made keeps its line, which says so.
    b.list = wanted;
    if (stampFile.open(QIODevice::WriteOnly))
        stampFile.write(stamp.toUtf8());
    return b;
}

// A book opened again: its strip is placed from the kept thumbnails. Timed
// from the strip's caption until the open returned, against a fixed target.
Figure StripFromCache(ReaderUnderTest &reader, const Books &books, int reps)
{
    auto chosen = std::find_if(books.list.begin(), books.list.end(),
                               [](const auto &b) { return b.first == QLatin1String("cbz-stored"); });
    if (chosen == books.list.end())
        chosen = books.list.begin();
    const auto &[kind, path] = *chosen;
    Figure f;
    f.name = QStringLiteral("strip_from_cache:") + kind;
    f.label = QStringLiteral("strip from cache, ") + kind;
    f.target = 1.0;
    Say(QStringLiteral("strip from cache, %1 ...").arg(kind));
    // The first open makes the strip and keeps it.
    const ReaderUnderTest::OpenTimes fresh = reader.timeOpen(path);
    QString problem = fresh.problem;
    std::vector<double> ms, reopen;
    for (int i = 0; i < reps && problem.isEmpty(); ++i) {
        const ReaderUnderTest::OpenTimes t = reader.timeOpen(path, true);
        if (!t.problem.isEmpty())
            problem = t.problem;
        else if (!t.stripFromCache || t.stripBuild < 0)
            problem = QStringLiteral("the strip did not come from the cache");
        else {
            ms.push_back(t.stripBuild);
            reopen.push_back(t.strip);
        }
    }
    reader.clearBook();
    if (!problem.isEmpty() || ms.empty()) {
        f.note = problem;
        return f;
    }
    f.ms = Median(ms);
    f.ratio = *f.ms / kStripFromCacheTargetMs;
    f.extra = {{QStringLiteral("target_ms"), kStripFromCacheTargetMs},
               {QStringLiteral("fresh_strip_ms"), fresh.stripBuild},
               {QStringLiteral("reopen_ms"), Median(reopen)}};
    f.note = QStringLiteral("ratio: ms / %1 ms; fresh strip %2 ms, whole reopen %3 ms")
                 .arg(kStripFromCacheTargetMs)
                 .arg(fresh.stripBuild, 0, 'f', 0)
                 .arg(Median(reopen), 0, 'f', 0);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(QuietMessages);
    if (argc == 4 && QByteArray(argv[1]) == "--memory-run") {
        // Child: one open of argv[2] in a fresh reader, then the peak.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        BenchApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        const long kb = MemoryRun(app, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[2]));
        std::printf("VmHWM %ld\n", kb);
        return kb > 0 ? 0 : 1;
    }

    if (IsContinuousRun(argc, argv)) {
        // Child: a strip scrolled with Continuous Pages, then the peak.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        BenchApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return ContinuousRun(app, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                             QByteArray(argv[4]).toInt());
    }

    if (IsHiDpiTurnRun(argc, argv)) {
        // Child: the fit page turn at the ratio its environment sets.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        BenchApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return HiDpiTurnRun(app, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[2]),
                            QByteArray(argv[4]).toInt());
    }

    if (IsLibraryWindowRun(argc, argv)) {
        // Child: the library window on the index its parent scanned.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        BenchApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return LibraryWindowRun(app, QString::fromLocal8Bit(argv[2]));
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    // Settings, the zoom window's placement, the recent books and the kept
    // thumbnails stay in the scratch folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/config")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/state")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/cache")));
    BenchApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const Options o = Parse(app.arguments());

    if (o.libraryOnly) {
        const std::vector<Figure> library =
            LibraryFigures(scratch.path() + QStringLiteral("/library"), o.libraryBooks, o.reps);
        std::printf("%s", qPrintable(o.json ? JsonReport(library) : TextReport(library)));
        return 0;
    }

    Books books;
    const QString bookDir = o.books.isEmpty() ? scratch.path() + QStringLiteral("/books") : o.books;
    QDir().mkpath(bookDir);
    if (!o.book.isEmpty()) {
        const QString kind = KindOfPath(o.book);
        if (kind.isEmpty()) {
            Say(QStringLiteral("not a book the reader opens: ") + o.book);
            return 2;
        }
        books.list.emplace_back(kind, o.book);
        if (kind == QLatin1String("folder")) {
            books.pages = PagesIn(o.book);
        } else {
            const QString out = FreshFolder(scratch.path() + QStringLiteral("/userpages"));
            ExtractFloor(kind, o.book, out);
            books.pages = PagesIn(out);
        }
        if (books.pages.size() < 2) {
            Say(QStringLiteral("the book needs at least two pages"));
            return 2;
        }
    } else {
        books = MakeOurBooks(o, bookDir);
    }

    std::vector<Figure> figures;
    ReaderUnderTest reader(app, scratch.path() + QStringLiteral("/reader"));
    const QString floorDir = scratch.path() + QStringLiteral("/floor");

    // Every floor is measured right beside the run it belongs to, so a
    // machine that gets busier or quieter during the run moves both.
    for (const auto &[kind, path] : books.list) {
        Say(QStringLiteral("opening %1 ...").arg(kind));
        std::vector<double> first, strip, floorFirst, floorStrip;
        QString problem;
        // A book of the other picture kinds is read with them on.
        const bool allKinds = kind == QLatin1String("cbz-webp");
        if (allKinds) {
            ReadingSettings reading;
            reading.set(ReadingOption::AllPictureKinds, true);
            reader.setReading(reading);
        }
        if (!QFileInfo::exists(path))
            problem = QStringLiteral("the book could not be made");
        for (int i = 0; i < o.reps && problem.isEmpty(); ++i) {
            const QString out = FreshFolder(floorDir);
            const double x = ExtractFloor(kind, path, out);
            const QStringList extracted = kind == QLatin1String("folder") ? books.pages : PagesIn(out);
            if (x < 0 || extracted.isEmpty()) {
                problem = QStringLiteral("the floor could not extract it");
                break;
            }
            floorFirst.push_back(x + DecodeFloor(extracted.first()));
            // The user sees the first page before the strip fills: its
            // decode belongs to both floors.
            floorStrip.push_back(floorFirst.back() + ThumbnailFloor(extracted, 2));
            QDir(floorDir).removeRecursively();
            const auto t = reader.timeOpen(path);
            if (!t.problem.isEmpty())
                problem = t.problem;
            else {
                first.push_back(t.firstPage);
                strip.push_back(t.strip);
            }
        }
        reader.clearBook();
        if (allKinds)
            reader.setReading(ReadingSettings());
        Figure f;
        f.name = QStringLiteral("first_page:") + kind;
        f.label = QStringLiteral("first page, ") + kind;
        f.target = 1.25;
        if (!problem.isEmpty() || first.empty()) {
            f.note = problem;
            figures.push_back(f);
            continue;
        }
        f.ms = Median(first);
        f.floorMs = Median(floorFirst);
        f.ratio = Ratio(*f.ms, *f.floorMs);
        const double stripMs = Median(strip);
        const double stripFloor = Median(floorStrip);
        f.extra = {{QStringLiteral("strip_ms"), stripMs},
                   {QStringLiteral("strip_floor_ms"), stripFloor},
                   {QStringLiteral("strip_ratio"), stripMs / stripFloor}};
        figures.push_back(f);
        Figure s;
        s.name = QStringLiteral("strip_complete:") + kind;
        s.label = QStringLiteral("  strip complete, ") + kind;
        s.ms = stripMs;
        s.floorMs = stripFloor;
        s.ratio = Ratio(stripMs, stripFloor);
        s.note = QStringLiteral("floor: first page's + strip's");
        s.textOnly = true;
        figures.push_back(s);
    }

    figures.push_back(StripFromCache(reader, books, o.reps));

    // The file manager's cover of the stored CBZ, the largest book.
    for (const auto &[kind, path] : books.list)
        if (kind == QLatin1String("cbz-stored"))
            figures.push_back(ThumbnailerFigure(kind, path, QFileInfo(books.pages.first()).fileName(),
                                                3 * o.reps, scratch.path() + QStringLiteral("/cover")));

    // The real program started on each book until its window shows the page.
    // It starts with the default options, under which a WebP book has no
    // page, so that kind is left to the in-process rows. A launch is short
    // and the system's start-up costs vary from one to the next, so these
    // take as many runs as the page turn.
    std::vector<std::pair<QString, QString>> launchBooks;
    for (const auto &book : books.list)
        if (book.first != QLatin1String("cbz-webp"))
            launchBooks.push_back(book);
    const std::vector<Figure> launches =
        LaunchFigures(launchBooks, QFileInfo(books.pages.first()).fileName(), 3 * o.reps,
                      scratch.path() + QStringLiteral("/launch"));
    figures.insert(figures.end(), launches.begin(), launches.end());

    // The strip alone, the page turn and the adjustments, on the pages as a
    // folder book.
    const QString folderBook = QFileInfo(books.pages.first()).absolutePath();
    Say(QStringLiteral("thumbnail strip, page turn, adjustments ..."));
    reader.timeOpen(folderBook);
    {
        std::vector<double> ms, floor;
        for (int i = 0; i < o.reps; ++i) {
            floor.push_back(ThumbnailFloor(books.pages, 2));
            ms.push_back(reader.timeStrip());
        }
        Figure f;
        f.name = QStringLiteral("thumbnails");
        f.label = QStringLiteral("thumbnail strip");
        f.ms = Median(ms);
        f.floorMs = Median(floor);
        f.ratio = Ratio(*f.ms, *f.floorMs);
        f.target = 1.5;
        f.note = QStringLiteral("floor: scaled decodes on 2 threads");
        figures.push_back(f);
    }
    {
        std::vector<double> ms, floor;
        for (int i = 0; i < 3 * o.reps; ++i) {
            floor.push_back(DecodeFloor(books.pages.at(1)));
            ms.push_back(reader.timePageTurn());
        }
        Figure f;
        f.name = QStringLiteral("page_turn");
        f.label = QStringLiteral("page turn");
        f.ms = Median(ms);
        f.floorMs = Median(floor);
        f.ratio = Ratio(*f.ms, *f.floorMs);
        f.target = 1.2;
        figures.push_back(f);
    }
    {
        // The same turn as a new user reads: the page fitted to the window
        // and drawn smoothly (the scaled copy is part of the turn).
        ReadingSettings fitSmooth;
        fitSmooth.set(ReadingOption::FitPage, true);
        fitSmooth.set(ReadingOption::SmoothPages, true);
        reader.setReading(fitSmooth);
        std::vector<double> ms, floor;
        for (int i = 0; i < 3 * o.reps; ++i) {
            floor.push_back(DecodeFloor(books.pages.at(1)));
            ms.push_back(reader.timePageTurn());
        }
        reader.setReading(ReadingSettings());
        Figure f;
        f.name = QStringLiteral("page_turn_fit_smooth");
        f.label = QStringLiteral("page turn, fit page + smooth");
        f.ms = Median(ms);
        f.floorMs = Median(floor);
        f.ratio = Ratio(*f.ms, *f.floorMs);
        f.target = kFitTurnTarget;
        f.note = QStringLiteral("floor: one full decode");
        figures.push_back(f);
    }
    // The same turn in a window on a screen of ratio 2, in a process of its own.
    Say(QStringLiteral("page turn at device pixel ratio 2 ..."));
    figures.push_back(HiDpiTurnFigure(folderBook, scratch.path() + QStringLiteral("/hidpi"),
                                      3 * o.reps, kFitTurnTarget));
    reader.clearBook();
    {
        const QImage page = DecodePageFile(books.pages.at(1));
        const AdjustmentState all = EveryAdjustmentOn();
        std::vector<double> ms, floor;
        for (int i = 0; i < 3 * o.reps; ++i) {
            floor.push_back(CopyFloor(page));
            QImage work = page.copy();
            const double t0 = NowMs();
            all.ApplyAdjustments(work);
            ms.push_back(NowMs() - t0);
        }
        Figure f;
        f.name = QStringLiteral("adjustments");
        f.label = QStringLiteral("adjustments, all on");
        f.ms = Median(ms);
        f.floorMs = Median(floor);
        f.ratio = Ratio(*f.ms, *f.floorMs);
        f.note = QStringLiteral("floor: one copy of the picture; no target");
        figures.push_back(f);
    }

    // The reader's own CPU while 7zz extracts.
    {
        Figure f;
        f.name = QStringLiteral("wait_cpu");
        f.label = QStringLiteral("CPU while 7zz extracts");
        f.target = 0.05;
        QString book7z;
        for (const auto &[kind, path] : books.list)
            if (kind == QLatin1String("cb7"))
                book7z = path;
        if (book7z.isEmpty()) {
            f.note = QStringLiteral("no 7z book");
        } else {
            Say(QStringLiteral("CPU while waiting for 7zz ..."));
            std::vector<double> cpu, wall, ratio;
            for (int i = 0; i < o.reps; ++i) {
                const WaitCpu w = MeasureWaitCpu(reader, book7z);
                if (w.wallMs <= 0)
                    break;
                cpu.push_back(w.cpuMs);
                wall.push_back(w.wallMs);
                ratio.push_back(w.cpuMs / w.wallMs);
            }
            reader.clearBook();
            if (ratio.empty()) {
                f.note = QStringLiteral("7zz was never seen running");
            } else {
                f.ms = Median(cpu);
                f.floorMs = Median(wall);
                f.ratio = Median(ratio);
                f.note = QStringLiteral("ms: reader CPU, floor: the wait's wall time");
            }
        }
        figures.push_back(f);
    }

    if (o.libraryBooks > 0) {
        const std::vector<Figure> library =
            LibraryFigures(scratch.path() + QStringLiteral("/library"), o.libraryBooks, o.reps);
        figures.insert(figures.end(), library.begin(), library.end());
    }

    // Continuous Pages over a tall strip, in processes of their own.
    if (o.continuous) {
        Say(QStringLiteral("continuous pages, %1 and %2 pages ...")
                .arg(o.continuousPages)
                .arg(o.continuousLongPages));
        for (Figure &f : ContinuousFigures(scratch.path(), o.continuousPages, o.continuousLongPages))
            figures.push_back(f);
    }

    // Peak memory for a big book, in a process of its own.
    {
        Figure f;
        f.name = QStringLiteral("memory");
        f.label = QStringLiteral("peak memory, %1 pages").arg(o.memoryPages);
        f.target = 1.0;
        if (!o.memory) {
            f.note = QStringLiteral("not measured (--no-memory)");
        } else {
            Say(QStringLiteral("peak memory for %1 pages ...").arg(o.memoryPages));
            const QString big = scratch.path() + QStringLiteral("/big");
            MakeLinkedFolder(books.pages, o.memoryPages, big);
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--memory-run"), big, scratch.path() + QStringLiteral("/memory")});
            child.waitForFinished(-1);
            const QByteArray out = child.readAllStandardOutput().trimmed();
            const long kb = out.startsWith("VmHWM ") ? out.mid(6).toLong() : -1;
            QDir(big).removeRecursively();
            if (kb <= 0) {
                f.note = QStringLiteral("the memory run failed");
            } else {
                const double mb = double(kb) / 1024.0;
                f.ratio = mb / kMemoryTargetMb;
                f.extra = {{QStringLiteral("mb"), mb}, {QStringLiteral("target_mb"), kMemoryTargetMb}};
                f.note = QStringLiteral("%1 MB of %2 MB (VmHWM, folder book)").arg(mb, 0, 'f', 1).arg(kMemoryTargetMb);
            }
        }
        figures.push_back(f);
    }

    if (o.json) {
        std::printf("%s", qPrintable(JsonReport(figures)));
    } else {
        std::printf("Vumo Reader benchmark: %lld pages (%s), median of %d runs (launches, page "
                    "turn and adjustments %d), %d cores, times in ms\n",
                    qint64(books.pages.size()),
                    o.book.isEmpty() ? "own books, 1988 x 3056, JPEG q90 + PNG" : qPrintable(o.book),
                    o.reps, 3 * o.reps, QThread::idealThreadCount());
        std::printf("%s", qPrintable(TextReport(figures)));
    }
    return 0;
}
