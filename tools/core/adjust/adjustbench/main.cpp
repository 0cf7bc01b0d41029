// Times the adjustment pipeline with all seven adjustments on over a page of
// 1988 x 3056, beside one plain copy of that page (the floor: the pipeline
// touches every byte at least once). Prints the median of several runs.

#include "../everyadjustment.h"
#include "core/adjust/adjustments.h"
#include "core/adjust/colour.h"
#include "core/adjust/pixelops.h"
#include "core/adjust/tone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QImage Page(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    quint32 s = 12345;
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            s = s * 1664525u + 1013904223u;
            row[x] = 0xFF000000u | (s >> 8);
        }
    }
    return img;
}

// Median milliseconds of `runs` calls of `work` on a fresh detached copy;
// making the copy is not timed.
double Median(const QImage &page, int runs, const std::function<void(QImage &)> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QImage img = page.copy();
        QElapsedTimer t;
        t.start();
        work(img);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QImage page = Page(1988, 3056);
    const AdjustmentState all = EveryAdjustmentOn();
    AdjustmentState noAntiAlias = all;
    noAntiAlias.FAntiAlias = false;

    const double copy = Median(page, runs, [](QImage &img) {
        const QImage c = img.copy();
        Q_UNUSED(c);
    });
    const double seven = Median(page, runs, [&](QImage &img) { all.ApplyAdjustments(img); });
    const double six = Median(page, runs, [&](QImage &img) { noAntiAlias.ApplyAdjustments(img); });
    // The same seven steps as separate routines, a pass each: what the
    // pipeline's single sweep saves.
    const double steps = Median(page, runs, [&](QImage &img) {
        ApplyDarkness(img, all.FDarkness);
        ApplyLightness(img, all.FLightness);
        ApplyContrast(img, all.FContrast);
        ApplySaturation(img, all.FSaturation);
        ApplyAntiAlias(img);
        ApplyRedGreenBlue(img, quint8(all.FRed), quint8(all.FGreen), quint8(all.FBlue));
        ApplyColorize(img, all.FColorizeColor);
    });
    const double grey = Median(page, runs, [](QImage &img) { ApplyGreyscale(img); });

    std::printf("page 1988 x 3056, median of %d runs\n", runs);
    std::printf("  plain copy of the page          %8.2f ms  (1.00)\n", copy);
    std::printf("  pipeline, all seven on          %8.2f ms  (%.2f)\n", seven, seven / copy);
    std::printf("  pipeline, all but anti-alias    %8.2f ms  (%.2f)\n", six, six / copy);
    std::printf("  seven routines one by one       %8.2f ms  (%.2f)\n", steps, steps / copy);
    std::printf("  greyscale (one-shot)            %8.2f ms  (%.2f)\n", grey, grey / copy);
    return 0;
}
