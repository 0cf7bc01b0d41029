/*
 * Runs an external archiver as a child process to list an archive, and turns its text output into
 * file paths. start() launches the process without waiting; files() later collects the output and
 * hands it to ParseFiles(). Without an earlier start(), files() returns an empty list.
 */
#include "archives/sevenziplisting.h"

#include <QProcess>

namespace {
// A listing that takes longer than this is not worth waiting for.
constexpr int ListingTimeout = 10000;
}

SevenZipListing::SevenZipListing() = default;

SevenZipListing::~SevenZipListing()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(-1);
    }
}

void SevenZipListing::start(const QString &archiver, const QString &book)
{
    m_process = std::make_unique<QProcess>();
    // With no input to read, a prompt meets end of file instead of blocking the child.
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(archiver, {QStringLiteral("l"), QStringLiteral("-slt"),
                                QStringLiteral("-p"),          // no password prompt
                                QStringLiteral("-sccUTF-8"),   // names as UTF-8
                                QStringLiteral("--"), book});
}

QStringList SevenZipListing::files()
{
    if (!m_process)
        return {};
    // It has usually ended while the extraction ran; the waits below then
    // return at once (and report false, as nothing is left to wait for).
    if (m_process->state() == QProcess::Starting)
        m_process->waitForStarted(-1);
    if (m_process->state() == QProcess::Running && !m_process->waitForFinished(ListingTimeout)) {
        m_process->kill();
        m_process->waitForFinished(-1);
        return {};
    }
    // A non-zero exit code discards the whole output, so a partial listing is never returned.
    if (m_process->error() == QProcess::FailedToStart
        || m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
        return {};
    return ParseFiles(m_process->readAllStandardOutput());
}

QStringList SevenZipListing::ParseFiles(const QByteArray &output)
{
    QStringList files;
    QString path;
    bool folder = false, inRecord = false, listed = false;
    // A record is held back until the next one begins, because its folder marks follow its path.
    const auto flush = [&] {
        if (inRecord && !folder && !path.isEmpty())
            files << path;
        inRecord = folder = false;
        path.clear();
    };
    for (const QByteArray &raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        // Lines up to the dashes are skipped, so a "Path = " line there is not taken for a stored
        // file.
        if (!listed) {
            listed = line == QLatin1String("----------");
            continue;
        }
        if (line.startsWith(QLatin1String("Path = "))) {
            flush();
            inRecord = true;
            path = line.mid(7);
        } else if (line.startsWith(QLatin1String("Folder = +"))) {
            folder = true;
        } else if (line.startsWith(QLatin1String("Attributes = "))) {
            // Only the first word after the 13-character prefix counts: "D_ drwxr-xr-x" gives
            // "D_", a folder, while "A_ -rw-r--r--" gives "A_".
            folder = folder || line.mid(13).section(QLatin1Char(' '), 0, 0).contains(QLatin1Char('D'));
        }
    }
    // No further "Path = " line follows the last record, so it is added here.
    flush();
    return files;
}
