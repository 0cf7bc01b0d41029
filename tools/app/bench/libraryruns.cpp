/*
 * Measures the comic library at scale: it makes many small books, scans them into an index, scans
 * again with nothing changed, then times a window opened on that index. LibraryFigures drives it
 * all, and the order matters: the first scans leave the index on disk that the rescans and the
 * window both need. The window part runs in a second process of the same program, which finds the
 * index through the shared root folder. That process prints name and value lines on its standard
 * output, and the parent turns them into figures.
 */
#include "libraryruns.h"

#include "floors.h"
#include "readerruns.h"
#include "support/fixtures.h"

#include "core/book/readingplaces.h"
#include "core/library/libraryindex.h"
#include "core/library/libraryscanner.h"
#include "gui/library/coverloader.h"
#include "gui/library/librarymodel.h"
#include "gui/library/librarywindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProcess>

#include <archive.h>
#include <archive_entry.h>

namespace {

// Fixed budgets for rows without a floor. The ratio is the measured value over the budget, so a
// rescan of 500 ms gives 0.5 and 1.0 is exactly on target.
constexpr double kRescanTargetMs = 1000.0;
constexpr double kSearchTargetMs = 30.0;
constexpr double kLibraryMemoryTargetMb = 250.0;

// Writes three entries with the same picture, and ComicInfo.xml only if info is not empty. True
// means that every entry and the closing of the archive succeeded.
bool WriteSmallCbz(const QString &path, const QByteArray &page, const QByteArray &info)
{
    struct archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    bool ok = archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    const auto add = [&](const char *name, const QByteArray &data) {
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, name);
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // The size belongs to the entry's header, so it has to be set before the header is
        // written.
        archive_entry_set_size(e, data.size());
        // After one failure the short circuit skips all further writing, but each entry is still
        // freed below.
        ok = ok && archive_write_header(a, e) == ARCHIVE_OK &&
             archive_write_data(a, data.constData(), size_t(data.size())) == data.size();
        archive_entry_free(e);
    };
    add("001.jpg", page);
    add("002.jpg", page);
    add("003.jpg", page);
    if (!info.isEmpty())
        add("ComicInfo.xml", info);
    // Closing writes the zip's central directory and can fail by itself. The call stands left of
    // && so that it runs even when ok is already false.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// The books, once per root: 10 x 10 folders of books.
QStringList MakeLibraryBooks(const QString &folder, int count)
{
    QStringList made;
    // The picture lies beside the books folder, not in it, so a scan of the folder does not meet
    // it. The folder must exist already for the ".." to resolve.
    const QString pageFile = folder + QStringLiteral("/../page.jpg");
    WriteJpeg(pageFile, MakeTestPicture(160, 240, 7), 80);
    const QByteArray page = ReadAll(pageFile);
    for (int i = 0; i < count; ++i) {
        // Book 57 goes to shelf 7, row 5, and so do 157 and 257: with 10000 books each of the 100
        // folders holds 100.
        const QString dir = QStringLiteral("%1/shelf %2/row %3").arg(folder).arg(i % 10).arg(i / 10 % 10);
        QDir().mkpath(dir);
        const QString path = QStringLiteral("%1/book %2.cbz").arg(dir).arg(i, 5, 10, QLatin1Char('0'));
        // Every tenth book gets details. Book 1230 becomes Series 12, Number 30, Title 1230,
        // Writer 9 (1230 % 37).
        const QByteArray info =
            i % 10 == 0 ? QStringLiteral("<?xml version=\"1.0\"?><ComicInfo><Series>Series %1"
                                         "</Series><Number>%2</Number><Title>Title %3</Title>"
                                         "<Writer>Writer %4</Writer></ComicInfo>")
                              .arg(i / 100).arg(i % 100).arg(i).arg(i % 37).toUtf8()
                        : QByteArray();
        // A book already on disk is taken as it is. One that cannot be written is left out of the
        // list.
        if (QFileInfo::exists(path) || WriteSmallCbz(path, page, info))
            made << path;
    }
    return made;
}

// The floor: every book's central directory read once with libarchive.
double DirectoryFloor(const QStringList &books)
{
    const double t0 = NowMs();
    for (const QString &book : books) {
        struct archive *a = archive_read_new();
        // The seekable reader goes by the central directory at the end of the file, so listing
        // entries needs no unpacking of pages.
        archive_read_support_format_zip_seekable(a);
        if (archive_read_open_filename(a, QFile::encodeName(book).constData(), 10240) ==
            ARCHIVE_OK) {
            struct archive_entry *e = nullptr;
            while (archive_read_next_header(a, &e) == ARCHIVE_OK)
                archive_read_data_skip(a);
        }
        archive_read_free(a);
    }
    return NowMs() - t0;
}

// Times scan() alone: opening the index and adding the folder happen before the clock starts.
// Returns -1 if the scan reports a failure; found receives the number of books read either way.
double TimeScan(const QString &indexFile, const QString &folder, bool fresh, int *found)
{
    if (fresh) {
        // The empty suffix is the index file itself; the others are the files kept beside it. They
        // must go before the index is opened below, or the scan would not start from nothing.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral(".folders.json")})
            QFile::remove(indexFile + suffix);
    }
    LibraryIndex index(indexFile);
    index.addFolder(folder);
    LibraryScanner scanner(index, nullptr, BookOptions{});
    const double t0 = NowMs();
    const ScanCounts counts = scanner.scan();
    const double ms = NowMs() - t0;
    *found = counts.read;
    return counts.failed ? -1 : ms;
}

} // namespace

bool IsLibraryWindowRun(int argc, char **argv)
{
    return argc == 3 && QByteArray(argv[1]) == "--library-window-run";
}

// Expects library.sqlite under root, as the scans left it. VmHWM is printed last, and the parent
// takes its presence as the sign of a complete run.
int LibraryWindowRun(BenchApplication &app, const QString &root)
{
    // The clock starts before the window is built, so opening the index counts towards the first
    // covers.
    const double t0 = NowMs();
    LibraryWindow window({nullptr, root + QStringLiteral("/library.sqlite"),
                          root + QStringLiteral("/places.json"), root + QStringLiteral("/covers"),
                          QCoreApplication::applicationDirPath() +
                              QStringLiteral("/vumo-thumbnailer"),
                          {}});
    window.show();
    QListView *grid = window.grid();
    LibraryModel &model = window.model();
    // Painted when every book row in view has its cover.
    const auto allCovered = [&] {
        const QRect view = grid->viewport()->rect();
        int inView = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect r = grid->visualRect(model.index(row));
            // Rows are laid out from top to bottom, so the first one below the view ends the
            // search and a library of thousands is not walked in full.
            if (r.top() > view.bottom())
                break;
            const LibraryRecord *record = model.record(row);
            if (!record || !r.intersects(view))
                continue;
            ++inView;
            if (!window.covers().has(record->book.path))
                return false;
        }
        // With no book in view yet the answer is no; otherwise an empty grid would count as
        // covered and end the wait at once.
        return inView > 0;
    };
    // Gives up after two minutes, because the parent waits for this process without a limit.
    while (!allCovered() && NowMs() - t0 < 120000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The painting of the covers that came last.
    grid->viewport()->repaint();
    const double firstCovers = NowMs() - t0;
    std::printf("first-covers %.1f\n", firstCovers);

    // Keystrokes in the search field: the filter, the grid's layout and
    // its paint, as the user waits for them.
    std::vector<double> keys;
    const QString typed = QStringLiteral("series 4");
    // Eight growing prefixes and one clearing make nine timings a round, 27 in all.
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i <= typed.size(); ++i) {
            const double k0 = NowMs();
            window.searchField()->setText(typed.left(i));
            // Layout and repaint are forced here so that their cost falls inside the timed span
            // instead of in a later pass of the event loop.
            grid->doItemsLayout();
            grid->viewport()->repaint();
            keys.push_back(NowMs() - k0);
        }
        const double k0 = NowMs();
        window.searchField()->clear();
        grid->doItemsLayout();
        grid->viewport()->repaint();
        keys.push_back(NowMs() - k0);
    }
    std::printf("search %.2f\n", Median(keys));
    std::printf("search-max %.2f\n", *std::max_element(keys.begin(), keys.end()));
    std::printf("VmHWM %ld\n", PeakKb());
    return 0;
}

std::vector<Figure> LibraryFigures(const QString &root, int count, int reps)
{
    std::vector<Figure> figures;
    const QString folder = root + QStringLiteral("/books");
    QDir().mkpath(folder);
    std::fprintf(stderr, "library: making %d books ...\n", count);
    const QStringList books = MakeLibraryBooks(folder, count);
    const QString indexFile = root + QStringLiteral("/library.sqlite");

    std::vector<double> scan, floor;
    int found = 0;
    for (int i = 0; i < reps; ++i) {
        std::fprintf(stderr, "library: first scan %d ...\n", i + 1);
        floor.push_back(DirectoryFloor(books));
        scan.push_back(TimeScan(indexFile, folder, true, &found));
    }
    Figure first;
    first.name = QStringLiteral("library_first_scan");
    first.label = QStringLiteral("library first scan, %1 books").arg(count);
    first.target = 1.5;
    // found comes from the last fresh scan. If it differs from count, the row carries only a note,
    // since a time for fewer books would not be comparable.
    if (found != count || Median(scan) < 0) {
        first.note = QStringLiteral("the scan read %1 of %2 books").arg(found).arg(count);
    } else {
        first.ms = Median(scan);
        first.floorMs = Median(floor);
        first.ratio = *first.ms / *first.floorMs;
        first.note = QStringLiteral("floor: every central directory read once with libarchive");
    }
    figures.push_back(first);

    std::vector<double> rescan;
    // Without fresh the index stays, so each run compares the folder with what is already
    // recorded. found is overwritten and ends up in the note below.
    for (int i = 0; i < reps; ++i)
        rescan.push_back(TimeScan(indexFile, folder, false, &found));
    Figure again;
    again.name = QStringLiteral("library_rescan");
    again.label = QStringLiteral("library rescan, nothing changed");
    again.ms = Median(rescan);
    again.ratio = *again.ms / kRescanTargetMs;
    again.target = 1.0;
    again.note = QStringLiteral("ratio: ms / %1 ms; %2 books read again").arg(kRescanTargetMs).arg(found);
    figures.push_back(again);

    std::fprintf(stderr, "library: the window ...\n");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A new process starts with its own peak, so the memory used by the scans here is not counted
    // against the window.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--library-window-run"), root});
    child.waitForFinished(-1);
    QHash<QByteArray, double> got;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // Only lines of exactly two words count; the empty piece after the last newline is dropped
        // here.
        if (parts.size() == 2)
            got.insert(parts.at(0), parts.at(1).toDouble());
    }
    Figure covers;
    covers.name = QStringLiteral("library_window_covers");
    covers.label = QStringLiteral("library window to first covers");
    Figure search;
    search.name = QStringLiteral("library_search");
    search.label = QStringLiteral("library search keystroke, %1 books").arg(count);
    search.target = 1.0;
    Figure memory;
    memory.name = QStringLiteral("library_memory");
    memory.label = QStringLiteral("library peak memory, grid open");
    memory.target = 1.0;
    if (!got.contains("VmHWM")) {
        covers.note = search.note = memory.note = QStringLiteral("the window run failed");
    } else {
        covers.ms = got.value("first-covers");
        covers.note = QStringLiteral("no floor; covers made fresh, in view only");
        search.ms = got.value("search");
        search.ratio = *search.ms / kSearchTargetMs;
        search.extra = {{QStringLiteral("max_ms"), got.value("search-max")}};
        search.note = QStringLiteral("ratio: median ms / %1 ms (filter, layout, paint); max %2 ms")
                          .arg(kSearchTargetMs)
                          .arg(got.value("search-max"), 0, 'f', 1);
        // VmHWM is in kB: 204800 becomes 200 MB, a ratio of 0.8.
        const double mb = got.value("VmHWM") / 1024.0;
        memory.ratio = mb / kLibraryMemoryTargetMb;
        memory.extra = {{QStringLiteral("mb"), mb}};
        memory.note = QStringLiteral("%1 MB of %2 MB (VmHWM)").arg(mb, 0, 'f', 1).arg(kLibraryMemoryTargetMb);
    }
    // All three rows are added even after a failed run, so the report keeps its lines and their
    // notes say why there is no figure.
    figures.push_back(covers);
    figures.push_back(search);
    figures.push_back(memory);
    return figures;
}
