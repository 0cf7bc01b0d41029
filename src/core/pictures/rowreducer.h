#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

// Brings a picture down to a smaller size while its rows arrive one at a
// time, top to bottom, so a picture far larger than the result is never held
// whole: only the result, one row's sums and the caller's row buffer are.
// Smooth, each result pixel is the mean of the source pixels it covers (a box
// filter); otherwise it is the source pixel at its centre (point sampling).
class RowReducer {
public:
    // `source` is the picture's size; `result` is clamped to it on each side
    // (the reducer never enlarges), at least 1 x 1.
    RowReducer(QSize source, QSize result, bool smooth);

    // The next source row: `source.width()` pixels, B,G,R,X bytes each.
    void addRow(const uchar *row);
    // Whether every source row has come.
    bool done() const { return m_rowsIn == m_source.height(); }
    // The result, Format_RGB32; null until done() or when it could not be
    // allocated.
    QImage take();

    QSize resultSize() const { return m_result.size(); }

    // The result size for a picture of `source` shown at `shown`: `shown`
    // where that is no larger than `source`, never more than `maxPixels`
    // (made smaller in proportion), at least 1 x 1.
    static QSize Fitted(QSize source, QSize shown, qint64 maxPixels);

private:
    void flushRow();

    QSize m_source;
    bool m_smooth;
    QImage m_result;
    std::vector<int> m_firstColumn;    // the first source column of each result column
    std::vector<int> m_columns;        // and how many it covers
    std::vector<std::uint64_t> m_sums; // B,G,R sums of the result row being made
    int m_rowsIn = 0;                  // source rows seen
    int m_rowsInSum = 0;               // of which in m_sums
    int m_rowsOut = 0;                 // result rows written
};
