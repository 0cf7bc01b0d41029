#include "core/archives/sevenzipprocess.h"

#include "core/base/reporttexts.h"
#include "core/base/vumo_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString ArchiverName = QStringLiteral("7zz");
// How often the workspace is measured while the archiver runs.
constexpr int SizeCheckInterval = 200;
// Enough of the archiver's last output for its error lines.
constexpr qsizetype kTailSize = 4096;

// Everything but plain files and folders goes (links, fifos, sockets,
// devices), and so do the empty folders the archiver makes for the stored
// folders (nothing uses them, and they would keep the workspace from being
// removed at exit); with `everything` the plain files go too. Links are
// never followed.
void CleanWorkspace(const QString &workDir, bool everything)
{
    if (workDir.isEmpty())
        return;
    QStringList folders;
    QDirIterator it(workDir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        if (fi.isDir() && !fi.isSymLink())
            folders.append(fi.filePath());
        else if (fi.isSymLink() || !fi.isFile() || everything)
            ::unlink(QFile::encodeName(fi.filePath()).constData());
    }
    // Parents come before their children in the walk.
    for (auto f = folders.crbegin(); f != folders.crend(); ++f)
        ::rmdir(QFile::encodeName(*f).constData());
}

qint64 WorkspaceSize(const QString &workDir)
{
    qint64 total = 0;
    QDirIterator it(workDir, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            total += it.fileInfo().size();
    }
    return total;
}

} // namespace

SevenZipProcess::SevenZipProcess(QObject *parent) : QObject(parent)
{
    m_sizeTimer.setInterval(SizeCheckInterval);
    connect(&m_sizeTimer, &QTimer::timeout, this, &SevenZipProcess::checkWorkspaceSize);
}

SevenZipProcess::~SevenZipProcess()
{
    if (m_process) {
        m_process->disconnect(this);
        stopProcess();
    }
}

QString SevenZipProcess::ArchiverPath(const QString &programFile)
{
    const QString beside = QFileInfo(programFile).absoluteDir().filePath(ArchiverName);
    const QFileInfo fi(beside);
    if (fi.isFile() && fi.isExecutable())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(ArchiverName);
    return onPath.isEmpty() ? beside : onPath;
}

bool SevenZipProcess::IsPlainName(const QString &name)
{
    static const QString special = QStringLiteral("*?[]!@");
    if (name.isEmpty() || name.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : name)
        if (special.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

QStringList SevenZipProcess::Arguments(const QString &book, const QString &workDir,
                                       const Selection &selection, bool keepFolders)
{
    QStringList args{
        // with the stored folders (no name leaves -o's folder), or without them
        keepFolders ? QStringLiteral("x") : QStringLiteral("e"),
        QStringLiteral("-y"),     // yes to every question (overwrite)
        QStringLiteral("-p"),     // the empty password instead of a prompt
        QStringLiteral("-snl-"),  // symbolic links are not created
        QStringLiteral("-snh-"),  // nor hard links
        QStringLiteral("-o") + workDir,
    };
    if (!selection.only.isEmpty() || !selection.exceptNamed.isEmpty())
        args << QStringLiteral("-ssc");   // names match with their case
    for (const QString &name : selection.exceptNamed)
        args << QStringLiteral("-xr!") + name;
    if (!selection.only.isEmpty())
        // The book's name and the paths are never read as switches.
        return args << QStringLiteral("--") << book << selection.only;
    return args << QStringLiteral("-r") << QStringLiteral("--") << book << QStringLiteral("*");
}

QString SevenZipProcess::SizeLimitMessage(qint64 limit)
{
    return ReportText(Report::SevenZipTooLarge)
        .arg(limit >> 20);
}

void SevenZipProcess::Execute(const QString &archiver, const QString &book, const QString &workDir,
                              const Selection &selection)
{
    if (m_running)
        throw VumoError(ReportText(Report::SevenZipRunning));
    delete m_process;
    m_process = new QProcess(this);
    m_workDir = workDir;
    m_stoppedForSize = false;
    m_writeRefused = 0;
    m_tail.clear();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    // The archiver's talk is read as it comes, so a chatty run never blocks
    // on a full pipe; only its end is kept, for the errors it tells there.
    QProcess *process = m_process;
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        m_tail = (m_tail + process->readAll()).right(kTailSize);
    });
    connect(process, &QProcess::finished, this, &SevenZipProcess::processFinished);
    // No single file may outgrow the workspace limit: the kernel stops the
    // archiver at once, between two of our measurements.
    const rlim_t fileLimit = rlim_t(m_sizeLimit);
    process->setChildProcessModifier([fileLimit] {
        const struct rlimit files = {fileLimit, fileLimit};
        ::setrlimit(RLIMIT_FSIZE, &files);
    });
    process->start(archiver, Arguments(book, workDir, selection, m_keepFolders));
    if (!process->waitForStarted(-1)) {
        const QString why = process->errorString();
        m_process = nullptr;
        process->deleteLater();
        throw VumoError(ReportText(Report::SevenZipCannotStart).arg(archiver, why));
    }
    m_running = true;
    m_sizeTimer.start();
}

void SevenZipProcess::checkWorkspaceSize()
{
    if (!m_running || WorkspaceSize(m_workDir) <= m_sizeLimit)
        return;
    m_stoppedForSize = true;
    m_sizeTimer.stop();
    m_process->kill();   // processFinished follows
}

void SevenZipProcess::processFinished()
{
    m_sizeTimer.stop();
    m_tail = (m_tail + m_process->readAll()).right(kTailSize);
    m_writeRefused = m_process->exitCode() != 0 ? WriteRefusedIn(m_tail) : 0;
    const bool crashed = m_process->exitStatus() == QProcess::CrashExit;
    const int code = m_process->exitCode();   // the signal number after a crash
    // The archiver may also have finished between two measurements.
    if ((crashed && code == SIGXFSZ) || WorkspaceSize(m_workDir) > m_sizeLimit)
        m_stoppedForSize = true;
    CleanWorkspace(m_workDir, m_stoppedForSize);
    m_running = false;
    // A crash reads as a shell would show it: 128 + the signal.
    emit terminated(crashed ? quint32(128 + code) : quint32(code));
}

int SevenZipProcess::WriteRefusedIn(const QByteArray &output)
{
    static const QRegularExpression systemError(QStringLiteral("errno=(\\d+)"));
    const QRegularExpressionMatch m = systemError.match(QString::fromLatin1(output));
    const int error = m.hasMatch() ? m.captured(1).toInt() : 0;
    return error == ENOSPC || error == EDQUOT ? error : 0;
}

void SevenZipProcess::Stop()
{
    if (!m_process || !m_running)
        return;
    m_process->disconnect(this);
    stopProcess();
    CleanWorkspace(m_workDir, false);
}

void SevenZipProcess::stopProcess()
{
    m_sizeTimer.stop();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(-1);
    }
    m_running = false;
}

// The meta-object is compiled here, not in the library's shared moc file,
// so a program links only the classes it uses (the worker needs no decoder).
#include "moc_sevenzipprocess.cpp"
