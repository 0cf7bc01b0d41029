/*
 * Writes an open's messages to standard error and answers its questions from memory of earlier
 * ones.
 */
#include "consolesink.h"

#include "output.h"

#include <QCoreApplication>
#include <QEventLoop>

void ConsoleSink::message(const QString &text)
{
    PrintLine(stderr, text);
}

bool ConsoleSink::askOkCancel(const QString &text)
{
    PrintLine(stderr, text);
    // Whole texts are compared, so different wording earns a fresh OK.
    if (m_asked.contains(text))
        return false;
    m_asked.insert(text);
    return true;
}

void ConsoleSink::pump(bool wait)
{
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents
                                         : QEventLoop::AllEvents);
}
