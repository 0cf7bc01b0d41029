/*
 * Decides whether a book's unpacked size fits a file system with a reserve left over, and words
 * the refusal; sizes that cannot be told give no refusal.
 */
#include "core/base/diskspace.h"

#include "core/base/reporttexts.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace {
constexpr qint64 MaxReserve = 200LL * 1000 * 1000;
} // namespace

bool LeavesReserve(qint64 needed, qint64 available, qint64 total)
{
    // The 5 % share rules up to 4 GB in total: a 1 GB file system keeps 50 MB, a 100 GB one the
    // 200 MB cap.
    const qint64 reserve = std::min(total / 20, MaxReserve);
    return needed <= available - reserve;
}

QString SpaceShortage(const QString &folder, qint64 needed, qint64 freed)
{
    if (needed <= 0)
        return {};
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return {};
    const qint64 available = storage.bytesAvailable() + qMax<qint64>(freed, 0);
    const qint64 total = storage.bytesTotal();
    if (available < 0 || total <= 0 || LeavesReserve(needed, available, total))
        return {};
    return ReportText(Report::SpaceShortage)
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), SizeText(needed),
             SizeText(available));
}

QString SizeText(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(double(bytes) / 1e6, 0, 'f', 1);
}
