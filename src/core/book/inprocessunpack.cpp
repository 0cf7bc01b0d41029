#include "core/book/inprocessunpack.h"

#include "core/archives/safeoutput.h"
#include "core/base/vumo_error.h"
#include "core/book/branch.h"
#include "core/book/booksink.h"
#include "core/book/workspacefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {
// About a frame: often enough to paint and take commands, rarely enough to
// cost the unpack nothing worth measuring.
constexpr qint64 kPumpMs = 15;
} // namespace

InProcessUnpack::InProcessUnpack(BranchContext &context, BranchResult &result)
    : m_context(context), m_result(result), m_before(EntriesBelow(context.workDir))
{
    // The reader runs on this thread: it sees the stop at its next pump.
    m_context.setStop([] {});
    m_frame.start();
}

InProcessUnpack::~InProcessUnpack()
{
    m_context.setStop({});
}

void InProcessUnpack::pump(bool always)
{
    if (std::uncaught_exceptions() > 0)
        return;
    if (always || m_frame.hasExpired(kPumpMs)) {
        m_context.sink.pump();
        m_frame.restart();
    }
    if (m_context.stopped())
        throw UnpackStopped();
}

void InProcessUnpack::pagesKnown(const QStringList &targets)
{
    m_targets = targets;
    for (int i = 0; i < targets.size(); ++i)
        if (!targets.at(i).isEmpty())
            m_lastRecord.insert(targets.at(i), i);
    const QStringList pages = PagePaths(m_context, targets);
    m_context.pagesKnown(pages);
    if (pages.isEmpty())
        return;
    const QString first = SortedPages(m_context, pages).first().mid(m_context.workDir.size());
    for (int i = 0; i < targets.size(); ++i) {
        if (targets.at(i).compare(first, Qt::CaseInsensitive) != 0)
            continue;
        if (m_first >= 0) {
            m_first = -1;
            return;
        }
        m_first = i;
    }
}

void InProcessUnpack::unpackFirst(const std::function<void()> &unpack)
{
    if (m_first < 0)
        return;
    const QString &workDir = m_context.workDir;
    const QStringList parts = m_targets.at(m_first).split(QLatin1Char('/'));
    QString folder = workDir;
    m_madeFolders.clear();
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += parts.at(i) + QLatin1Char('/');
        if (!QFileInfo::exists(folder))
            m_madeFolders << folder;
    }
    try {
        unpack();
    } catch (const VumoError &) {
        // Told when the rest comes to it, after the files before it.
        removeFirst();
        m_first = -1;
        return;
    }
    m_firstWritten = true;
    m_context.pageWritten(workDir + m_targets.at(m_first));
    // Painted before the rest begins; another open may have come meanwhile.
    if (m_context.stopped())
        throw UnpackStopped();
    m_context.sink.pump();
    m_frame.restart();
    if (m_context.stopped())
        throw UnpackStopped();
}

bool InProcessUnpack::takes(int index)
{
    if (m_taken >= 0)
        complete(m_taken);
    if (index == m_first && m_firstWritten) {
        m_firstReached = true;
        m_taken = -1;
        return false;
    }
    m_taken = index;
    return true;
}

void InProcessUnpack::complete(int index)
{
    if (index >= m_targets.size())
        return;
    const QString &target = m_targets.at(index);
    if (!target.isEmpty() && m_lastRecord.value(target) == index)
        m_context.pageWritten(m_context.workDir + target);
}

bool InProcessUnpack::run(const std::function<void()> &unpack)
{
    try {
        unpack();
    } catch (const UnpackStopped &) {
        return false;
    } catch (const WriteRefused &) {
        // Half a book is no use, and its files fill the disk the user must
        // free: whatever this unpack made goes at once.
        RemoveNewEntries(m_context.workDir, m_before);
        m_result.pages.clear();
        m_result.counted = false;
        m_result.extractedFiles.clear();
        throw;
    } catch (...) {
        failed();
        throw;
    }
    return true;
}

void InProcessUnpack::failed()
{
    m_result.pages.clear();
    m_result.counted = false;
    if (m_firstWritten && !m_firstReached)
        removeFirst();
    m_result.extractedFiles = FilesBelow(m_context.workDir);
}

void InProcessUnpack::removeFirst()
{
    QFile::remove(m_context.workDir + m_targets.at(m_first));
    for (auto it = m_madeFolders.crbegin(); it != m_madeFolders.crend(); ++it)
        QDir().rmdir(*it);
}
