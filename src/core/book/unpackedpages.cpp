#include "core/book/unpackedpages.h"

void UnpackedPages::begin(const QString &firstPage)
{
    m_unpacking = true;
    m_firstReady = false;
    m_firstPage = firstPage;
    m_complete.clear();
}

void UnpackedPages::written(const QString &path)
{
    if (!m_unpacking)
        return;
    m_complete.insert(path);
    emit fileComplete(path);
    if (!m_firstReady && m_unpacking && path == m_firstPage) {
        m_firstReady = true;
        emit firstPageReady();
    }
}

void UnpackedPages::end()
{
    if (!m_unpacking)
        return;
    m_unpacking = false;
    m_complete.clear();
    emit ended();
}

// The meta-object is compiled here, not in the library's shared moc file,
// so a program links only the classes it uses (the worker needs no decoder).
#include "moc_unpackedpages.cpp"
