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

// One cover made by the real program; negative with `problem` set when it
// made none.
double TimeCover(const QString &book, const QString &root, QString *problem)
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
    if (!ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
        !QFileInfo(out).isFile()) {
        *problem = QStringLiteral("vumo-thumbnailer made no cover");
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return ms;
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
    std::vector<double> ms, floor;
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
    f.extra = {{QStringLiteral("book_mb"), mb}};
    f.note = QStringLiteral("%1 MB book, %2 px; floor: first page unpacked + scaled decode")
                 .arg(mb, 0, 'f', 0)
                 .arg(kCoverSize);
    return f;
}
