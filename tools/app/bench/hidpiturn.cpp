/*
 * Measures the page turn at device pixel ratio 2 in a child process, since QT_SCALE_FACTOR has to
 * be set before the application starts. HiDpiTurnFigure starts this program with that variable,
 * HiDpiTurnRun prints one line for each turn and then the ratio it really had, and the parent
 * takes medians over those lines.
 */
#include "hidpiturn.h"

#include "floors.h"
#include "readerruns.h"

#include "core/base/readingsettings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <vector>

namespace {

const char kChildSwitch[] = "--hidpi-turn-run";

} // namespace

int HiDpiTurnRun(BenchApplication &app, const QString &root, const QString &book, int runs)
{
    ReaderUnderTest r(app, root);
    const ReaderUnderTest::OpenTimes opened = r.timeOpen(book);
    // The turn needs a second page to go to, so a shorter book is refused.
    const QStringList pages = r.reader().book.FPages.items();
    if (!opened.problem.isEmpty() || pages.size() < 2)
        return 1;
    ReadingSettings fitSmooth;
    fitSmooth.set(ReadingOption::FitPage, true);
    fitSmooth.set(ReadingOption::SmoothPages, true);
    r.setReading(fitSmooth);
    for (int i = 0; i < runs; ++i) {
        // The floor decodes the second page just before each turn, so both times are taken under
        // much the same load.
        const double floor = DecodeFloor(pages.at(1));
        const double ms = r.timePageTurn();
        if (ms < 0)
            return 1;
        std::printf("turn %.3f %.3f\n", ms, floor);
    }
    std::printf("dpr %.2f\n", qApp->devicePixelRatio());
    return 0;
}

Figure HiDpiTurnFigure(const QString &book, const QString &root, int runs, double target)
{
    Figure f;
    f.name = QStringLiteral("page_turn_fit_smooth_dpr2");
    f.label = QStringLiteral("page turn, fit page + smooth, DPR 2");
    f.target = target;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kChildSwitch), book, root, QString::number(runs)});
    child.waitForFinished(-1);
    std::vector<double> ms, floor;
    double dpr = 0;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "turn") {
            ms.push_back(words[1].toDouble());
            floor.push_back(words[2].toDouble());
        } else if (words.size() == 2 && words[0] == "dpr") {
            dpr = words[1].toDouble();
        }
    }
    // The child's own ratio is checked, as turns painted at another scale would give a plausible
    // but wrong figure. "2.00" parses to exactly 2, so the plain comparison holds.
    if (child.exitCode() != 0 || ms.empty() || dpr != 2.0) {
        f.note = QStringLiteral("the DPR 2 run failed");
        return f;
    }
    f.ms = Median(ms);
    f.floorMs = Median(floor);
    // Without a positive floor the ratio stays unset and just the times are reported.
    if (*f.floorMs > 0)
        f.ratio = *f.ms / *f.floorMs;
    f.note = QStringLiteral("floor: one full decode; QT_SCALE_FACTOR=2");
    return f;
}

bool IsHiDpiTurnRun(int argc, char **argv)
{
    return argc == 5 && QByteArray(argv[1]) == kChildSwitch;
}
