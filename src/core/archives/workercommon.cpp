#include "core/archives/workercommon.h"

#include "core/archives/storednames.h"
#include "core/archives/worker.h"

#include <QElapsedTimer>

#include <archive.h>
#include <cerrno>
#include <unistd.h>
#include <vector>

int CopyArchiveData(struct archive *a, int fd, QString *error, WorkerReport *report)
{
    std::vector<char> buffer(256 * 1024);
    QElapsedTimer sinceAlive;
    sinceAlive.start();
    for (;;) {
        if (report && sinceAlive.elapsed() > 2000) {
            report->alive();
            sinceAlive.restart();
        }
        const la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
        if (n == 0)
            return ARCHIVE_OK;
        if (n < 0) {
            if (error)
                *error = QString::fromUtf8(archive_error_string(a));
            return int(n);
        }
        const char *p = buffer.data();
        la_ssize_t left = n;
        while (left > 0) {
            const ssize_t w = ::write(fd, p, size_t(left));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                if (error)
                    *error = QStringLiteral("write failed");
                if (report)
                    report->writeFailed(w < 0 ? errno : ENOSPC);
                return ARCHIVE_FATAL;
            }
            p += w;
            left -= w;
        }
    }
}

QString DecodeStoredName(const QByteArray &raw)
{
    return DecodeAsStored(raw);
}
