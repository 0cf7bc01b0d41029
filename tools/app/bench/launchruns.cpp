/*
 * Times whole launches of the reader, from starting its process to the line it prints once it has
 * painted, and sets them against a floor. LaunchFigures takes three times in each round: an empty
 * start, the bare extraction and decoding of the first page, and a launch with the book. The
 * medians of the first two add up to the floor for the third. TimeLaunch wipes its scratch folder
 * before and after each launch, so `root` must hold nothing worth keeping.
 */
#include "launchruns.h"

#include "floors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <optional>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr double kLaunchTimeoutMs = 60000;

struct Launch {
    double ms = -1;
    QString problem;
};

// Deletes whatever is at `path` and returns the same path, now an empty folder.
QString FreshFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// Starts the reader on `book` ("" for none) and times it until the line
// `awaited` arrives on its standard error. Every launch gets empty settings,
// state, cache and temporary folders, so none finds the last one's.
Launch TimeLaunch(const QString &book, const QByteArray &awaited, const QString &root)
{
    const QString home = FreshFolder(root);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString dir = home + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(dir);
        env.insert(QLatin1String(name), dir);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VUMO_ANNOUNCE_FIRST_PAINT"), QStringLiteral("1"));

    QProcess reader;
    reader.setProcessEnvironment(env);
    reader.setStandardOutputFile(QProcess::nullDevice());
    // waitForReadyRead watches the current read channel, so without this it would not wake for the
    // announcement.
    reader.setReadChannel(QProcess::StandardError);
    // A group of its own, so its extraction worker or 7zz goes with it.
    reader.setChildProcessModifier([] { ::setpgid(0, 0); });
    Launch result;
    QByteArray err;
    const double t0 = NowMs();
    reader.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vumo-reader"),
                 book.isEmpty() ? QStringList() : QStringList{book});
    // Runs until the line arrives or the time is used up; `left` shrinks with each round, so the
    // limit holds for the launch as a whole.
    while (result.ms < 0) {
        const double left = kLaunchTimeoutMs - (NowMs() - t0);
        if (left <= 0 || !reader.waitForReadyRead(int(left))) {
            // waitForReadyRead returns false both when the process ends and when time runs out;
            // the state tells the two apart.
            result.problem = reader.state() == QProcess::NotRunning
                                 ? QStringLiteral("the reader ended before its page showed")
                                 : QStringLiteral("no page within %1 s").arg(kLaunchTimeoutMs / 1000);
            break;
        }
        // Output may arrive in pieces that cut a line, so it is collected and searched again from
        // the start. The blank after `awaited` makes sure the whole word has come.
        err += reader.readAllStandardError();
        for (const QByteArray &line : err.split('\n'))
            if (line.startsWith(awaited + ' '))
                result.ms = NowMs() - t0;
    }
    // The reader does not quit by itself after painting. The negative id signals its whole process
    // group, and waiting afterwards makes sure it is gone before its folders are removed.
    if (reader.state() != QProcess::NotRunning) {
        ::kill(-pid_t(reader.processId()), SIGKILL);
        reader.waitForFinished(-1);
    }
    // Its workspace, settings and state go with the scratch folder.
    QDir(home).removeRecursively();
    return result;
}

std::optional<double> MedianOf(const std::vector<double> &values)
{
    return values.empty() ? std::nullopt : std::optional<double>(Median(values));
}

} // namespace

std::vector<Figure> LaunchFigures(const std::vector<std::pair<QString, QString>> &books,
                                  const QString &firstPage, int reps, const QString &root)
{
    std::vector<Figure> figures;
    const QString launchHome = root + QStringLiteral("/home");
    const QString floorDir = root + QStringLiteral("/floor");
    for (const auto &[kind, path] : books) {
        std::fprintf(stderr, "launching the reader on %s ...\n", qPrintable(kind));
        std::vector<double> launch, pageFloor, emptyStart;
        QString problem;
        if (!QFileInfo::exists(path))
            problem = QStringLiteral("the book could not be made");
        // The three measurements alternate, so a change in the machine's load touches all of them
        // alike. The first problem ends the rounds for this book.
        for (int i = 0; i < reps && problem.isEmpty(); ++i) {
            const Launch empty = TimeLaunch({}, "first-window-painted", launchHome);
            if (!empty.problem.isEmpty()) {
                problem = QStringLiteral("empty start: ") + empty.problem;
                break;
            }
            emptyStart.push_back(empty.ms);

            const QString out = FreshFolder(floorDir);
            const double x = ExtractPageFloor(kind, path, firstPage, out);
            // Nothing is extracted for a folder, so its page is read from the book's own folder.
            const QString page = (kind == QLatin1String("folder") ? path : out) + QLatin1Char('/') + firstPage;
            if (x < 0 || !QFileInfo::exists(page)) {
                problem = QStringLiteral("the floor could not extract the first page");
                break;
            }
            pageFloor.push_back(x + DecodeFloor(page));
            QDir(floorDir).removeRecursively();

            const Launch withBook = TimeLaunch(path, "first-page-painted", launchHome);
            if (!withBook.problem.isEmpty()) {
                problem = withBook.problem;
                break;
            }
            launch.push_back(withBook.ms);
        }
        Figure f;
        f.name = QStringLiteral("launch:") + kind;
        f.label = QStringLiteral("launch to first page, ") + kind;
        f.target = 1.5;
        // One failed round discards the times already taken for this book; its figure carries just
        // the reason, and the next book is still measured.
        if (!problem.isEmpty() || launch.empty()) {
            f.note = problem;
            figures.push_back(f);
            continue;
        }
        const double floorMs = Median(pageFloor);
        const double emptyMs = Median(emptyStart);
        f.ms = MedianOf(launch);
        // A page floor of 40 ms and an empty start of 160 ms make 200 ms; a launch of 300 ms then
        // has the ratio 1.5, exactly the target.
        f.floorMs = floorMs + emptyMs;
        f.ratio = *f.ms / *f.floorMs;
        f.note = QStringLiteral("floor: page %1 + empty start %2").arg(floorMs, 0, 'f', 1).arg(emptyMs, 0, 'f', 1);
        f.extra = {{QStringLiteral("page_floor_ms"), floorMs}, {QStringLiteral("empty_start_ms"), emptyMs}};
        figures.push_back(f);
    }
    return figures;
}
