// The thumbnail cache's reader (ThumbnailCache::load): a kept strip is a file
// the next run reads back. Random bytes never pass its checksum and hashes,
// so the input edits a real file instead: the cache writes a strip of three
// thumbnails (one failed page among them) once; each input is a list of
// (offset, byte) replacements, 3 bytes each, after one byte that cuts the
// file short (0: whole). The checksum is made right again, so the parser
// itself meets the edits. Whatever it accepts must be a strip of the key.
#include "core/aids/thumbnailcache.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <zlib.h>

namespace {
StripKey Key()
{
    StripKey key;
    key.fileName = QStringLiteral("strip.cache");
    key.book = QByteArray(32, 'b');
    key.pages = QByteArray(32, 'p');
    key.count = 3;
    key.box = kThumbnailBox;
    return key;
}

QByteArray RealStrip(ThumbnailCache &cache)
{
    QImage rgb(40, 30, QImage::Format_RGB32);
    rgb.fill(Qt::darkCyan);
    QImage argb(100, 100, QImage::Format_ARGB32);
    argb.fill(QColor(10, 20, 30, 128));
    cache.store(Key(), {{true, rgb}, {false, {}}, {true, argb}});
    cache.waitForWrites();
    QFile file(cache.filePath(Key()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static ThumbnailCache cache(folder.path());
    static const QByteArray real = RealStrip(cache);
    if (real.size() < 8 || size < 1) {
        if (real.size() < 8)
            std::abort();
        return 0;
    }
    QByteArray file = real;
    if (const qsizetype cut = data[0] % 64; cut > 0)
        file.truncate(qMax<qsizetype>(8, file.size() * cut / 64));
    for (size_t i = 1; i + 3 <= size; i += 3) {
        const qsizetype at = (qsizetype(data[i]) | qsizetype(data[i + 1]) << 8) % (file.size() - 4);
        file[at] = char(data[i + 2]);
    }
    const qsizetype body = file.size() - 4;
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(file.constData()), uInt(body)));
    for (int b = 0; b < 4; ++b)
        file[body + b] = char(crc >> (8 * b));
    QFile out(cache.filePath(Key()));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        std::abort();
    out.close();
    const auto thumbs = cache.load(Key());
    if (thumbs) {
        bool sound = thumbs->size() == 3;
        for (const Thumbnail &t : *thumbs)
            sound = sound && t.picture.width() <= kThumbnailBox.width()
                    && t.picture.height() <= kThumbnailBox.height() && (t.ok || t.picture.isNull());
        if (!sound) {
            std::fprintf(stderr, "*** a kept strip that is not one of its key\n");
            std::abort();
        }
    }
    return 0;
}
