// The RAR header pass (CountRarEntries over RarVolumeSet), which the worker
// runs before libarchive and the reader before an open: the input is cut into
// one to three volumes (its first byte says how many), written as
// book.part1.rar, book.part2.rar, ... so a set is followed as a real one is.
// The pass must end, and what it counts must agree with itself.
#include "core/archives/rarheaders.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The pass only reads: a folder of its own is enough.
    static QTemporaryDir folder;
    if (size < 1)
        return 0;
    const int volumes = 1 + data[0] % 3;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qsizetype part = rest.size() / volumes;
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString path = folder.filePath(QStringLiteral("book.part%1.rar").arg(i + 1));
        if (i >= volumes) {
            QFile::remove(path);
            continue;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        out.write(i + 1 < volumes ? rest.mid(i * part, part) : rest.mid(i * part));
        paths << path;
    }
    const RarHeaderCount count = CountRarEntries(RarVolumeSet(paths.first()));
    bool sound = count.bytes >= 0 && count.files >= count.entries.size()
                 && !count.stretches.isEmpty() && count.stretches.first() == 0;
    for (qsizetype i = 1; sound && i < count.stretches.size(); ++i)
        sound = count.stretches.at(i) > count.stretches.at(i - 1) && count.stretches.at(i) < volumes;
    if (!sound) {
        std::fprintf(stderr, "*** a header count that disagrees with itself\n");
        std::abort();
    }
    return 0;
}
