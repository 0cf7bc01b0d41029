// The cabinet header reader (ReadCabFileNames), which the worker runs before
// libarchive to know a cabinet's files early, and the reader before an open
// to know its size: the input is the cabinet. Every name it gives must be
// whole and use "/", and the size must be a sum of 32-bit sizes.
#include "core/archives/cabheaders.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    qint64 total = -1;
    const QList<QByteArray> names = ReadCabFileNames(buffer, &total);
    bool sound = names.size() <= 0xffff;
    for (const QByteArray &name : names)
        sound = sound && !name.isEmpty() && !name.contains('\\') && !name.contains('\0');
    if (!names.isEmpty())
        sound = sound && total >= 0 && total <= qint64(names.size()) * 0xffffffffLL;
    if (!sound) {
        std::fprintf(stderr, "*** a cabinet listing that cannot be\n");
        std::abort();
    }
    return 0;
}
