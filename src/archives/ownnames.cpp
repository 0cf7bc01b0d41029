/*
 * Decodes stored names, splits them into checked parts and joins the parts to a folder. The
 * natural order is DecodeAnsi, SplitRelativeName, JoinPath. JoinPath checks nothing itself, so it
 * relies on the split having returned true.
 */
#include "archives/ownnames.h"

namespace {

// 0x80..0x9F of Windows-1252; the rest of the code page equals Latin-1.
const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodeAnsi(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (const char c : bytes) {
        // Plain char may be signed, and a negative value would miss the range test and the table.
        // Byte 0x9F takes entry 31; 0xE9 stays U+00E9.
        const auto b = static_cast<unsigned char>(c);
        *dst++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return out;
}

// An empty name or "." returns true with no parts, and JoinPath then yields the folder itself.
bool SplitRelativeName(const QString &name, QStringList *parts)
{
    parts->clear();
    if (name.contains(QChar(0)))
        return false;
    if (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    QString part;
    const auto flush = [&]() {
        if (!part.isEmpty() && part != QLatin1String("."))
            parts->append(part);
        part.clear();
    };
    for (const QChar c : name) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/'))
            flush();
        else
            part += c;
    }
    flush();
    // On false the list may still hold parts, so the result must be looked at before they are
    // used.
    for (const QString &p : *parts) {
        if (p == QLatin1String(".."))
            return false;
    }
    return true;
}

QString JoinPath(const QString &folder, const QStringList &parts)
{
    QString out = folder;
    for (const QString &p : parts) {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('/')))
            out += QLatin1Char('/');
        out += p;
    }
    return out;
}
