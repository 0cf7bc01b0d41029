#include "core/present/backgroundart.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int N = BackgroundPictureSize;
constexpr double Tau = 6.283185307179586;

// A fixed integer hash, so the pictures never depend on a library's random numbers.
double hash01(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Value noise on a lattice of cx by cy cells that wraps at the picture's edges.
double periodicNoise(double x, double y, int cx, int cy, uint32_t seed)
{
    const double fx = x * cx / N, fy = y * cy / N;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = smooth(fx - x0), ty = smooth(fy - y0);
    auto at = [&](int i, int j) { return hash01(((i % cx) + cx) % cx, ((j % cy) + cy) % cy, seed); };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

// A few octaves of periodic noise, about 0..1.
double fractal(double x, double y, int cx, int cy, uint32_t seed, int octaves = 3)
{
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * periodicNoise(x, y, cx << o, cy << o, seed + o);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

// Shortest distance between two coordinates on the wrapping picture.
double wrapDelta(double a, double b)
{
    double d = std::fabs(a - b);
    return std::min(d, N - d);
}

QRgb mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// Colour ramp through evenly spaced stops.
QRgb ramp(std::initializer_list<QRgb> stops, double t)
{
    t = std::clamp(t, 0.0, 1.0) * (stops.size() - 1);
    const int i = std::min(int(t), int(stops.size()) - 2);
    return mix(stops.begin()[i], stops.begin()[i + 1], t - i);
}

QRgb fire(int x, int y)
{
    // Swirls: the noise warps its own coordinates.
    const double wx = x + 40 * (fractal(x, y, 4, 4, 11) - 0.5);
    const double wy = y + 40 * (fractal(x, y, 4, 4, 23) - 0.5);
    const double v = 0.5 + 0.5 * std::sin(Tau * 3 * fractal(wx, wy, 3, 3, 37));
    return ramp({qRgb(60, 25, 8), qRgb(140, 60, 15), qRgb(230, 120, 20), qRgb(255, 190, 80)}, v);
}

QRgb fireWater(int x, int y)
{
    // Flames rise from the middle line upwards, mirrored below it.
    const double up = std::fabs(y - N / 2.0) / (N / 2.0); // 0 at the line, 1 at the edges
    const double tongue = fractal(x, std::fabs(y - N / 2.0), 8, 8, 41);
    const double v = std::clamp(1.15 - up * 1.6 + (tongue - 0.5) * 0.9, 0.0, 1.0);
    return ramp({qRgb(20, 0, 0), qRgb(150, 20, 5), qRgb(240, 80, 10), qRgb(255, 200, 60)}, v);
}

QRgb lineEffect(int x, int y)
{
    // Thin lines: 10 diagonal families wobbling gently, all periodic in 200.
    const double u = x + y + 6 * std::sin(Tau * 2 * y / N);
    const double d = std::fabs(std::fmod(u + 1000.0 * N, 20.0) - 10.0); // 0..10, 10 on a line
    const double line = std::clamp((d - 8.8) / 1.2, 0.0, 1.0);
    const double glow = 0.6 + 0.4 * std::sin(Tau * x / N);
    return mix(qRgb(0, 0, 0), qRgb(40, 120, 255), line * glow);
}

QRgb sineWave(int x, int y)
{
    const double v = 0.5 + 0.25 * std::sin(Tau * (x + 25 * std::sin(Tau * y / N)) / N) +
                     0.25 * std::sin(Tau * 2 * (y + 15 * std::sin(Tau * x / N)) / N);
    return mix(qRgb(5, 10, 45), qRgb(30, 55, 130), v);
}

QRgb wavesAndStuff(int x, int y)
{
    const double base = 0.5 + 0.5 * std::sin(Tau * (x + y) / N);
    const double r = std::hypot(wrapDelta(x, N / 2.0), wrapDelta(y, N / 2.0));
    const double ring = std::exp(-std::pow((r - 62) / 5.0, 2));
    return mix(mix(qRgb(6, 12, 50), qRgb(15, 30, 85), base), qRgb(90, 130, 210), ring * 0.45);
}

QRgb whirl(int x, int y)
{
    const double dx = x - N / 2.0 + 0.5, dy = y - N / 2.0 + 0.5;
    const double r = std::hypot(dx, dy);
    const double a = std::atan2(dy, dx);
    // Two arms; fades out before the edges so the tiles meet on plain dark blue.
    const double arm = 0.5 + 0.5 * std::cos(2 * a - r / 9.0);
    const double fade = std::clamp((96 - r) / 30.0, 0.0, 1.0);
    return mix(qRgb(5, 15, 60), qRgb(70, 170, 255), std::pow(arm, 3) * fade);
}

QRgb metal(int x, int y)
{
    // Brushed: fine noise stretched along the rows.
    const double streak = fractal(x, y, 2, 100, 71, 2);
    const double grain = hash01(x, y, 73);
    const double v = 0.72 + 0.14 * (streak - 0.5) + 0.05 * (grain - 0.5);
    const int g = std::clamp(int(v * 255), 0, 255);
    return qRgb(g, g, std::min(255, g + 4));
}

QRgb brushedMetal(int x, int y)
{
    // Soft folds: crossing waves of light and shade.
    const double fold = std::sin(Tau * (2 * x + y) / N + 1.5 * std::sin(Tau * y / N)) +
                        0.6 * std::sin(Tau * (x - 3 * y) / N);
    const double v = 0.5 + 0.3 * fold;
    return ramp({qRgb(150, 150, 155), qRgb(205, 205, 210), qRgb(250, 250, 252)}, v);
}

} // namespace

QImage BackgroundPicture(int index)
{
    using Painter = QRgb (*)(int, int);
    static constexpr Painter painters[BackgroundPictureCount] = {
        fire, fireWater, lineEffect, sineWave, wavesAndStuff, whirl, metal, brushedMetal};
    if (index < 0 || index >= BackgroundPictureCount)
        return {};
    QImage image(N, N, QImage::Format_RGB32);
    for (int y = 0; y < N; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < N; ++x)
            row[x] = painters[index](x, y);
    }
    return image;
}
