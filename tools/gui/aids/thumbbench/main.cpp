// Times the thumbnail strip for a book of 200 JPEG pages of 1988 x 3056
// against decoding every page in full (what a strip without scaled decodes
// has to do at the least), with the raw scaled decode on one thread as the
// floor. Two kinds of page: clean (flat colour and ink, as digital comics
// are) and grainy (a scan with paper grain, where reading the compressed
// data itself dominates). Usage: vumo-thumbbench [pages] [runs]

#include "app/tfrmreader.h"
#include "core/aids/thumbnailfit.h"
#include "core/aids/thumbnailmaker.h"
#include "core/book/booksession.h"
#include "core/pictures/pagedecoder.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/base/prompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kWidth = 1988;
constexpr int kHeight = 3056;

// A page with flat areas and ink lines, with or without grain.
QByteArray EncodePage(int seed, bool grainy)
{
    std::vector<unsigned char> rgb(size_t(kWidth) * kHeight * 3);
    quint32 s = 2166136261u + quint32(seed);
    for (int y = 0; y < kHeight; ++y) {
        unsigned char *p = rgb.data() + size_t(y) * kWidth * 3;
        for (int x = 0; x < kWidth; ++x, p += 3) {
            s = s * 1664525u + 1013904223u;
            const int grain = grainy ? int(s >> 28) - 8 : 0;
            const bool ink = (x + seed * 13) % 97 < 3 || (y + seed * 7) % 131 < 3;
            const int base = ink ? 20 : 120 + (x * 90 / kWidth) + ((y / 300 + seed) % 3) * 20;
            p[0] = uchar(qBound(0, base + grain, 255));
            p[1] = uchar(qBound(0, base - 30 + (y * 60 / kHeight) + grain, 255));
            p[2] = uchar(qBound(0, base - 60 + grain, 255));
        }
    }
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr jerr {};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb.data() + size_t(cinfo.next_scanline) * kWidth * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(outSize));
    jpeg_destroy_compress(&cinfo);
    free(out);
    return bytes;
}

// A prompter that never asks anyone: the tool runs unattended.
class SilentPrompter : public Prompter {
public:
    void showMessage(QWidget *, const QString &text) override { std::printf("message: %s\n", qPrintable(text)); }
    void showError(QWidget *, const QString &text) override { std::printf("error: %s\n", qPrintable(text)); }
    bool askOkCancel(QWidget *, const QString &) override { return false; }
    QString chooseOpenFile(QWidget *, const QString &, const QStringList &, const QStringList &) override
    {
        return {};
    }
    QString chooseFolder(QWidget *, const QString &) override { return {}; }
};

double CpuMs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The median wall time of `runs` calls, and the processor time of all
// threads per call: on a shared machine the wall time says what the user
// waits, the processor time what the work costs whatever the load.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

Timing Measure(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    const double cpuBefore = CpuMs();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], (CpuMs() - cpuBefore) / runs};
}

void Print(const char *what, const Timing &t)
{
    std::printf("  %-42s wall %8.1f ms   processor %8.1f ms\n", what, t.wall, t.cpu);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pageCount = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    QTemporaryDir dir;
    SilentPrompter prompter;
    TfrmReader::Environment env;
    env.programFile = dir.path() + QStringLiteral("/prog/vumo-reader");
    env.prompter = &prompter;
    env.tempFolder = dir.path();
    QDir().mkpath(dir.path() + QStringLiteral("/prog"));
    // The folders it opens are no books of the user's: no recent list or
    // kept thumbnails of theirs.
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path() + QStringLiteral("/state")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.path() + QStringLiteral("/cache")));
    // The strip itself runs on a real (offscreen) main window.
    TfrmReader reader(env);
    std::printf("%d JPEG pages of %d x %d, median of %d runs, %d threads\n", pageCount, kWidth,
                kHeight, runs, QThread::idealThreadCount());

    double stripPeak = 0;
    for (const bool grainy : {false, true}) {
        const QString book = dir.path() + (grainy ? QStringLiteral("/grainy") : QStringLiteral("/clean"));
        QDir().mkpath(book);
        std::vector<QByteArray> unique;
        for (int i = 0; i < 8; ++i)
            unique.push_back(EncodePage(i, grainy));
        QStringList pages;
        for (int i = 0; i < pageCount; ++i) {
            const QString path = book + QStringLiteral("/p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(unique[size_t(i) % unique.size()]) < 0)
                return 1;
            pages << path;
        }

        // The strip first: until the full decodes below run, the peak
        // resident memory is the strip's own.
        reader.opener().OpenFolder(book);
        const Timing strip = Measure(runs, [&] {
            reader.thumbs().ClearThumbnails();
            reader.thumbs().BuildThumbnails(reader.book.FPages.items());
        });
        if (!grainy) {
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            stripPeak = double(usage.ru_maxrss) / 1024.0;
        }

        const QSize box = kThumbnailBox;
        const Timing full = Measure(runs, [&] {
            for (const QString &p : pages)
                if (DecodeJpegFile(p).isNull())
                    std::printf("decode failed\n");
        });
        const Timing fullAndScale = Measure(runs, [&] {
            for (const QString &p : pages) {
                const QImage page = DecodeJpegFile(p);
                (void)page.scaled(FitThumbnail(page.size(), box), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
            }
        });
        const Timing floor = Measure(runs, [&] {
            for (const QString &p : pages)
                (void)DecodeJpegFileScaled(p, [&](QSize s) { return FitThumbnail(s, box); });
        });
        const auto &thumbs = reader.thumbs().FThumbs();
        const int made = int(std::count_if(thumbs.begin(), thumbs.end(),
                                           [](const TThumbnail *t) { return t != nullptr; }));

        std::printf("\n%s pages, %.2f MB each, %d thumbnails made:\n", grainy ? "grainy" : "clean",
                    double(unique[0].size()) / 1e6, made);
        Print("full decode of every page, one thread", full);
        Print("full decode + smooth scale, one thread", fullAndScale);
        Print("floor: scaled decode, one thread", floor);
        Print("strip: BuildThumbnails", strip);
        std::printf("  strip / full decode: wall %.0f%%, processor %.0f%%; strip / floor: wall %.2fx\n",
                    100.0 * strip.wall / full.wall, 100.0 * strip.cpu / full.cpu, strip.wall / floor.wall);
    }

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\npeak resident memory: %.0f MB after the first strip, %.0f MB in all\n",
                stripPeak, double(usage.ru_maxrss) / 1024.0);
    return 0;
}
