// .wes backups (TSHCArchive) with a second volume: the input is split at the
// first "=VOLUME=" into book.wes and book.002 (no marker: one volume only).
// The disk question is answered OK once per volume and Cancel when asked
// again, as vumo-extract does. Odd-sized inputs restore full paths. The
// reader's branch first walks the records for their names and may restore
// one record alone; both read the same bytes.
#include "sandbox.h"

#include "core/archives/shcarchive.h"
#include "core/base/vumo_error.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sandbox box;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    static const QByteArray marker("=VOLUME=");
    const qsizetype cut = bytes.indexOf(marker);
    const QString book = box.put(QStringLiteral("book.wes"), cut < 0 ? bytes : bytes.left(cut));
    if (cut >= 0)
        box.put(QStringLiteral("book.002"), bytes.mid(cut + marker.size()));
    box.begin();
    TSHCArchive backup;
    backup.RestoreMode = TSHCArchive::TRestoreMode(size % 5);
    backup.RestoreFullPath = size % 2 == 1;
    backup.RestoreFolders = size % 3 == 1;
    QSet<QString> asked;
    backup.AskOkCancel = [&asked](const QString &question) {
        if (asked.contains(question))
            return false;
        asked.insert(question);
        return true;
    };
    backup.ShowError = [](const QString &) {};
    backup.ProcessMessages = [] {};
    try {
        const TSHCArchive::Listing listing = backup.ListRecords(book, box.work());
        if (!listing.offsets.isEmpty())
            backup.RestoreRecord(book, box.work(), listing.offsets.last());
        backup.RestoreAll(book, box.work());
    } catch (const VumoError &) {
    }
    box.end();
    return 0;
}
