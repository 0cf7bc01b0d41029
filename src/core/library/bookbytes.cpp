#include "core/library/bookbytes.h"

#include <zlib.h>

#include <cstring>

namespace {

// The content key's span at each end.
constexpr qint64 kKeySpan = 64 * 1024;
static_assert(BookBytes::kHead >= kKeySpan && BookBytes::kTail >= kKeySpan);

quint32 CrcOf(const char *data, qint64 size)
{
    return quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(data), uInt(size)));
}

} // namespace

BookBytes::BookBytes(const QString &path) : m_file(path) {}

BookBytes::~BookBytes() = default;

bool BookBytes::load()
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    m_size = m_file.size();
    const auto readAt = [this](qint64 pos, qint64 length, QByteArray &out) {
        out.resize(length);
        return m_file.seek(pos) && m_file.read(out.data(), length) == length;
    };
    if (m_size <= kWhole) {
        if (!readAt(0, m_size, m_head))
            return false;
    } else {
        m_tailStart = m_size - kTail;
        if (!readAt(0, kHead, m_head) || !readAt(m_tailStart, kTail, m_tail))
            return false;
    }
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QString BookBytes::contentKey() const
{
    // CRC-32 of each end: the key only tells a moved book among the books
    // gone from their places, with the size beside it, and a scan reads
    // thousands, so a fast sum serves better than a cryptographic one.
    const quint32 head = CrcOf(m_head.constData(), std::min(kKeySpan, m_size));
    quint32 tail = 0;
    if (m_size > kKeySpan) {
        // The last 64 KiB, or what follows the first 64 KiB when less.
        const qint64 from = std::max(kKeySpan, m_size - kKeySpan);
        const char *bytes = m_tail.isEmpty() ? m_head.constData() + from
                                             : m_tail.constData() + (from - m_tailStart);
        tail = CrcOf(bytes, m_size - from);
    }
    return QStringLiteral("%1:%2:%3")
        .arg(m_size)
        .arg(head, 8, 16, QLatin1Char('0'))
        .arg(tail, 8, 16, QLatin1Char('0'));
}

qint64 BookBytes::readData(char *data, qint64 maxSize)
{
    qint64 done = 0;
    qint64 at = pos();
    while (done < maxSize && at < m_size) {
        qint64 n = 0;
        if (at < m_head.size()) {
            n = std::min(maxSize - done, qint64(m_head.size()) - at);
            std::memcpy(data + done, m_head.constData() + at, size_t(n));
        } else if (!m_tail.isEmpty() && at >= m_tailStart) {
            n = std::min(maxSize - done, m_size - at);
            std::memcpy(data + done, m_tail.constData() + (at - m_tailStart), size_t(n));
        } else {
            // Between the ends: from the file, up to the tail.
            const qint64 stop = m_tail.isEmpty() ? m_size : m_tailStart;
            if (!m_file.seek(at))
                break;
            n = m_file.read(data + done, std::min(maxSize - done, stop - at));
            if (n <= 0)
                break;
        }
        done += n;
        at += n;
    }
    return done;
}
