#include "core/book/inprocessunpack.h"

#include "core/base/vumo_error.h"
#include "core/book/booksession.h"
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

InProcessUnpack::InProcessUnpack(BookSession &session) : m_session(session)
{
    // The reader runs on this thread: it sees the stop at its next pump.
    m_session.setBackEndStop([] {});
    m_frame.start();
}

InProcessUnpack::~InProcessUnpack()
{
    m_session.setBackEndStop({});
}

void InProcessUnpack::pump(bool always)
{
    if (std::uncaught_exceptions() > 0)
        return;
    if (always || m_frame.hasExpired(kPumpMs)) {
        m_session.sink().pump();
        m_frame.restart();
    }
    if (m_session.wasStopped())
        throw UnpackStopped();
}

void InProcessUnpack::pagesKnown(const QStringList &targets)
{
    BookState &book = m_session.book();
    m_targets = targets;
    for (int i = 0; i < targets.size(); ++i)
        if (!targets.at(i).isEmpty())
            m_lastRecord.insert(targets.at(i), i);
    m_session.pagesKnown(targets);
    if (book.FPages.isEmpty())
        return;
    const QString first = book.FPages.at(0).mid(book.FWorkDir.size());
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
    const QString workDir = m_session.book().FWorkDir;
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
    m_session.pageWritten(workDir + m_targets.at(m_first));
    // Painted before the rest begins; another open may have come meanwhile.
    if (m_session.wasStopped())
        throw UnpackStopped();
    m_session.sink().pump();
    m_frame.restart();
    if (m_session.wasStopped())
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
        m_session.pageWritten(m_session.book().FWorkDir + target);
}

bool InProcessUnpack::run(const std::function<void()> &unpack)
{
    try {
        unpack();
    } catch (const UnpackStopped &) {
        return false;
    } catch (...) {
        failed();
        throw;
    }
    return true;
}

void InProcessUnpack::failed()
{
    BookState &book = m_session.book();
    book.FPages.clear();
    book.FLastIndex = 0;
    book.FPageIndex = 0;
    if (m_firstWritten && !m_firstReached)
        removeFirst();
    book.FExtractedFiles = FilesBelow(book.FWorkDir);
}

void InProcessUnpack::removeFirst()
{
    QFile::remove(m_session.book().FWorkDir + m_targets.at(m_first));
    for (auto it = m_madeFolders.crbegin(); it != m_madeFolders.crend(); ++it)
        QDir().rmdir(*it);
}
