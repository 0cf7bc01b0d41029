/*
 * Shrinks a picture as its rows stream in. The constructor works out once which source columns
 * feed each result column; addRow then either copies the sampled pixels of a centre row or adds
 * the row to running sums, which flushRow averages into one result row. The row counters carry the
 * state between calls, so rows must come in order, each exactly once, before take hands the image
 * over.
 */
#include "core/pictures/rowreducer.h"

#include <algorithm>
#include <cmath>

QSize RowReducer::Fitted(QSize source, QSize shown, qint64 maxPixels)
{
    qint64 w = std::clamp<qint64>(shown.width(), 1, std::max(source.width(), 1));
    qint64 h = std::clamp<qint64>(shown.height(), 1, std::max(source.height(), 1));
    if (w * h > maxPixels) {
        // The root spreads the reduction over both sides: 4000 x 3000 with a limit of 3000000
        // gives 0.5, so 2000 x 1500.
        const double factor = std::sqrt(double(maxPixels) / double(w * h));
        w = std::max<qint64>(1, qint64(double(w) * factor));
        h = std::max<qint64>(1, qint64(double(h) * factor));
    }
    return QSize(int(w), int(h));
}

RowReducer::RowReducer(QSize source, QSize result, bool smooth) : m_source(source), m_smooth(smooth)
{
    const int W = std::max(source.width(), 1);
    const int w = std::clamp(result.width(), 1, W);
    const int h = std::clamp(result.height(), 1, std::max(source.height(), 1));
    m_result = QImage(w, h, QImage::Format_RGB32);
    if (m_result.isNull())
        return;
    m_firstColumn.resize(size_t(w));
    m_columns.resize(size_t(w));
    for (int x = 0; x < w; ++x) {
        if (smooth) {
            // Each range ends where the next begins, so no column is skipped or counted twice: 10
            // columns into 4 start at 0, 2, 5, 7 and cover 2, 3, 2, 3.
            const qint64 first = qint64(x) * W / w;
            const qint64 end = qint64(x + 1) * W / w;
            m_firstColumn[size_t(x)] = int(first);
            m_columns[size_t(x)] = int(std::max<qint64>(1, end - first));
        } else {
            m_firstColumn[size_t(x)] = int((qint64(2 * x + 1) * W) / (2 * qint64(w)));
            m_columns[size_t(x)] = 1;
        }
    }
    if (smooth)
        m_sums.assign(size_t(3 * w), 0);
}

void RowReducer::addRow(const uchar *row)
{
    if (m_result.isNull() || done())
        return;
    const int y = m_rowsIn++;
    const int w = m_result.width();
    const int h = m_result.height();
    const qint64 H = m_source.height();
    if (!m_smooth) {
        // Result row r shows the source row at its centre.
        if (m_rowsOut < h && (qint64(2 * m_rowsOut + 1) * H) / (2 * qint64(h)) == y) {
            auto *out = reinterpret_cast<QRgb *>(m_result.scanLine(m_rowsOut++));
            const auto *in = reinterpret_cast<const QRgb *>(row);
            for (int x = 0; x < w; ++x)
                out[x] = in[m_firstColumn[size_t(x)]] | 0xff000000u;
        }
        return;
    }
    // Source row y adds to result row y * h / H; a new one writes the last.
    if (qint64(y) * h / H != m_rowsOut && m_rowsInSum > 0)
        flushRow();
    std::uint64_t *sum = m_sums.data();
    for (int x = 0; x < w; ++x, sum += 3) {
        const uchar *p = row + 4 * size_t(m_firstColumn[size_t(x)]);
        for (int k = 0; k < m_columns[size_t(x)]; ++k, p += 4) {
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    }
    ++m_rowsInSum;
    // No later row will come to push out the last result row, so it is written here.
    if (done())
        flushRow();
}

void RowReducer::flushRow()
{
    if (m_rowsOut >= m_result.height())
        return;
    auto *out = m_result.scanLine(m_rowsOut++);
    std::uint64_t *sum = m_sums.data();
    for (int x = 0; x < m_result.width(); ++x, sum += 3, out += 4) {
        const std::uint64_t count =
            std::uint64_t(m_columns[size_t(x)]) * std::uint64_t(m_rowsInSum);
        for (int c = 0; c < 3; ++c) {
            // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
            out[c] = uchar((sum[c] + count / 2) / count);
            sum[c] = 0;
        }
        out[3] = 0xff;
    }
    m_rowsInSum = 0;
}

QImage RowReducer::take()
{
    if (!done())
        return {};
    // Moves the image out, so a second call gives a null one.
    return std::move(m_result);
}
