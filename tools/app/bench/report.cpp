/*
 * Turns the measured figures into a text table for people and a JSON array for programs. Both walk
 * the list in its given order and keep a missing value visible, as a dash in the table and as null
 * in the JSON. A figure marked textOnly appears in the table alone.
 */
#include "report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

double Median(std::vector<double> values)
{
    // -1 stands for no measurements. The vector is a copy, so sorting leaves the caller's order
    // alone; 3, 1, 2 give 2, and 1, 2, 3, 4 give 2.5.
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

QString Number(const std::optional<double> &v, int width, int decimals)
{
    return v ? QStringLiteral("%1").arg(*v, width, 'f', decimals)
             : QStringLiteral("%1").arg(QStringLiteral("-"), width);
}

} // namespace

QString TextReport(const std::vector<Figure> &figures)
{
    QString out = QStringLiteral("%1 %2 %3 %4  %5\n")
                      .arg(QStringLiteral("figure"), -34)
                      .arg(QStringLiteral("reader"), 10)
                      .arg(QStringLiteral("floor"), 10)
                      .arg(QStringLiteral("ratio"), 7)
                      .arg(QStringLiteral("target"));
    for (const Figure &f : figures) {
        QString target = f.target ? QStringLiteral("<= %1").arg(*f.target, 0, 'g', 3) : QStringLiteral("-");
        // A verdict needs both numbers, and a ratio equal to its target still passes.
        if (f.ratio && f.target)
            target += *f.ratio <= *f.target ? QStringLiteral("  ok") : QStringLiteral("  MISSED");
        // A negative width aligns left, a positive one right, matching the header row.
        out += QStringLiteral("%1 %2 %3 %4  %5")
                   .arg(f.label, -34)
                   .arg(Number(f.ms, 10, 1))
                   .arg(Number(f.floorMs, 10, 1))
                   .arg(Number(f.ratio, 7, 2))
                   .arg(target);
        if (!f.note.isEmpty())
            out += QStringLiteral("  (") + f.note + QLatin1Char(')');
        out += QLatin1Char('\n');
    }
    return out;
}

QString JsonReport(const std::vector<Figure> &figures)
{
    QJsonArray array;
    // Milliseconds to a tenth, ratios to a thousandth: more is noise.
    const auto round = [](double v, double step) { return std::round(v / step) / (1.0 / step); };
    // Rounding divides by 1/step because that gives cleaner decimals: 0.32 at step 0.1 becomes 3 /
    // 10 = 0.3, where 3 * 0.1 would print as 0.30000000000000004.
    const auto value = [&round](const std::optional<double> &v, double step = 0.1) {
        return v ? QJsonValue(round(*v, step)) : QJsonValue(QJsonValue::Null);
    };
    for (const Figure &f : figures) {
        if (f.textOnly)
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("name"), f.name);
        o.insert(QStringLiteral("ms"), value(f.ms));
        o.insert(QStringLiteral("floor_ms"), value(f.floorMs));
        o.insert(QStringLiteral("ratio"), value(f.ratio, 0.001));
        o.insert(QStringLiteral("target"), value(f.target, 0.001));
        // The end of the key picks the step: thousandths for "ratio", otherwise tenths.
        for (const auto &[key, v] : f.extra)
            o.insert(key, round(v, key.endsWith(QLatin1String("ratio")) ? 0.001 : 0.1));
        if (!f.note.isEmpty())
            o.insert(QStringLiteral("note"), f.note);
        array.append(o);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}
