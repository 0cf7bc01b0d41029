// .ilib libraries (TZLBArchive): the input is the library file. The trailer's
// CRC-32 is set right before the file is written, or every mutation would end
// at the CRC check; odd-sized inputs extract with the stored folders.
#include "sandbox.h"

#include "core/archives/zlbarchive.h"
#include "core/base/vumo_error.h"

#include <QtEndian>

#include <zlib.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sandbox box;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.size() >= TZLBArchive::TrailerSize) {
        const qsizetype body = bytes.size() - TZLBArchive::TrailerSize;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0),
                                reinterpret_cast<const Bytef *>(bytes.constData()), uInt(body));
        qToLittleEndian<quint32>(quint32(crc), bytes.data() + body);
    }
    const QString book = box.put(QStringLiteral("book.ilib"), bytes);
    box.begin();
    TZLBArchive zlb;
    zlb.ExtractWithPath = size % 2 == 1;
    zlb.CheckCRC = size % 4 >= 2;
    int last = 0;
    zlb.OnProgress = [&last](const QString &, int percentage) { last = percentage; };
    try {
        zlb.Open(book);
        for (int i = 0; i < zlb.EntryCount(); ++i)
            (void)zlb.GetEntry(i);
        (void)zlb.TargetPaths(box.work());
        zlb.ExtractAll(box.work());
        zlb.Close();
    } catch (const VumoError &) {
    }
    box.end();
    return 0;
}
