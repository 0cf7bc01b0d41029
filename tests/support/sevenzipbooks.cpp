#include "support/sevenzipbooks.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

bool Make7zArchive(const QString &archive, const QString &workingDir, const QStringList &members,
                   const QStringList &switches)
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("7zz"), QStringList{QStringLiteral("a")} + switches
                                       + QStringList{QStringLiteral("--"), archive} + members);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool Make7zBomb(const QString &archive, qint64 bytes, int files)
{
    // Sparse files cost no disk; the archiver reads zeros from them.
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < files; ++i) {
        names.append(files == 1 ? QStringLiteral("zeros.bin")
                                : QStringLiteral("zeros%1.bin").arg(i));
        QFile zeros(dir.filePath(names.last()));
        if (!zeros.open(QIODevice::WriteOnly) || !zeros.resize(bytes / files))
            return false;
    }
    return Make7zArchive(QFileInfo(archive).absoluteFilePath(), dir.path(), names,
                         {QStringLiteral("-mx1")});
}
