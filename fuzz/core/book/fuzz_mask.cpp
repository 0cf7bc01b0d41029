// The scanner's wildcard matching: the input is a file name and a mask,
// split at the first NUL byte (UTF-8; no NUL: the mask is "*.jpg"). The
// result is checked against a plain table-driven matcher.
#include "core/book/treescanner.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// m[i][j]: name[i..] matches mask[j..]. Same rules: '*' any run, '?' one
// character, others equal after case folding, "*.*" matches everything.
bool Reference(const QString &name, const QString &mask)
{
    if (mask == QLatin1String("*.*"))
        return true;
    const qsizetype n = name.size(), k = mask.size();
    std::vector<std::vector<char>> m(size_t(n + 1), std::vector<char>(size_t(k + 1), 0));
    m[size_t(n)][size_t(k)] = 1;
    for (qsizetype i = n; i >= 0; --i)
        for (qsizetype j = k - 1; j >= 0; --j) {
            const QChar c = mask.at(j);
            bool r;
            if (c == QLatin1Char('*'))
                r = m[size_t(i)][size_t(j + 1)] || (i < n && m[size_t(i + 1)][size_t(j)]);
            else
                r = i < n
                    && (c == QLatin1Char('?') || c.toCaseFolded() == name.at(i).toCaseFolded())
                    && m[size_t(i + 1)][size_t(j + 1)];
            m[size_t(i)][size_t(j)] = r;
        }
    return m[0][0];
}

void Check(const QString &name, const QString &mask)
{
    const bool got = TTreeScanner::MatchesMask(name, mask);
    if (name.size() * mask.size() < 4000000 && got != Reference(name, mask)) {
        std::fprintf(stderr, "*** '%s' against '%s' gave %d\n", qPrintable(name),
                     qPrintable(mask), int(got));
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const qsizetype cut = bytes.indexOf('\0');
    const QString name = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const QString mask = cut < 0 ? QStringLiteral("*.jpg") : QString::fromUtf8(bytes.mid(cut + 1));
    Check(name, mask);
    Check(mask, name);
    return 0;
}
