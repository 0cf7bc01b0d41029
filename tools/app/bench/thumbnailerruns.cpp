#include "thumbnailerruns.h"

#include "floors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

QString FreshFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// The program's run from start to exit; its exit status in `status`.
double TimeRun(const QString &book, const QString &root, int *status)
{
    const QString home = FreshFolder(root);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), home);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString out = home + QStringLiteral("/cover.png");
    const double t0 = NowMs();
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vumo-thumbnailer"),
            {QStringLiteral("-s"), QString::number(kCoverSize), book, out});
    const bool ended = p.waitForFinished(60000);
    const double ms = NowMs() - t0;
    *status = ended && p.exitStatus() == QProcess::NormalExit && QFileInfo(out).isFile()
                  ? p.exitCode()
                  : -1;
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    return ms;
}

// One cover made by the real program; negative with `problem` set when it
// made none.
double TimeCover(const QString &book, const QString &root, QString *problem)
{
    int status = 0;
    const double ms = TimeRun(book, root, &status);
    if (status != 0) {
        *problem = QStringLiteral("vumo-thumbnailer made no cover");
        return -1;
    }
    return ms;
}

// The program's fixed cost: started on an empty folder, it loads, opens
// (a folder needs no worker), finds no page and exits.
double TimeEmptyStart(const QString &root)
{
    const QString empty = FreshFolder(root + QStringLiteral("/empty-book"));
    int status = 0;
    return TimeRun(empty, root + QStringLiteral("/empty-run"), &status);
}

} // namespace

Figure ThumbnailerFigure(const QString &kind, const QString &book, const QString &firstPage,
                         int reps, const QString &root)
{
    Figure f;
    f.name = QStringLiteral("thumbnailer:") + kind;
    f.label = QStringLiteral("file manager cover, ") + kind;
    f.target = 1.5;
    std::fprintf(stderr, "file manager cover, %s ...\n", qPrintable(kind));
    const QSize box(kCoverSize, kCoverSize);
    std::vector<double> ms, floor, emptyStart;
    QString problem;
    for (int i = 0; i < reps && problem.isEmpty(); ++i) {
        const QString dir = FreshFolder(root + QStringLiteral("/floor"));
        const double x = ExtractPageFloor(kind, book, firstPage, dir);
        if (x < 0) {
            problem = QStringLiteral("the floor could not unpack the first page");
            break;
        }
        floor.push_back(x + ScaledDecodeFloor(dir + QLatin1Char('/') + firstPage, box));
        const double t = TimeCover(book, root + QStringLiteral("/run"), &problem);
        if (t >= 0)
            ms.push_back(t);
        emptyStart.push_back(TimeEmptyStart(root));
    }
    QDir(root).removeRecursively();
    if (!problem.isEmpty() || ms.empty()) {
        f.note = problem;
        return f;
    }
    f.ms = Median(ms);
    f.floorMs = Median(floor);
    f.ratio = *f.ms / *f.floorMs;
    const double mb = double(QFileInfo(book).size()) / (1024.0 * 1024.0);
    // A cover maker is a program of its own: beside the ratio to the floor,
    // the ratio with the program's own empty start added to the floor, as
    // the launch rows count the reader's.
    const double emptyMs = Median(emptyStart);
    const double startRatio = *f.ms / (*f.floorMs + emptyMs);
    f.extra = {{QStringLiteral("book_mb"), mb},
               {QStringLiteral("empty_start_ms"), emptyMs},
               {QStringLiteral("ratio_with_empty_start"), startRatio}};
    f.note = QStringLiteral("%1 MB book, %2 px; floor: first page unpacked + scaled decode; "
                            "empty start %3, ratio with it %4")
                 .arg(mb, 0, 'f', 0)
                 .arg(kCoverSize)
                 .arg(emptyMs, 0, 'f', 1)
                 .arg(startRatio, 0, 'f', 2);
    return f;
}
