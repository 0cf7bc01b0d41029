#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// The files of a book that is still unpacking: which of them are complete on
// disk, so a page can be shown as soon as its file is and never while it is
// being written. Outside an unpacking every file counts as complete.
class UnpackedPages : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The book's file list is known, its data not yet: from now on a file is
    // complete only once written() named it. `firstPage` is the page the book
    // opens on ("" when it has none).
    void begin(const QString &firstPage);
    // `path` is complete and will not be written again during this unpacking.
    void written(const QString &path);
    // The unpacking is over, whether it ended well, failed or was stopped.
    void end();

    bool isUnpacking() const { return m_unpacking; }
    bool isComplete(const QString &path) const { return !m_unpacking || m_complete.contains(path); }

signals:
    // The first page's file is complete (once per unpacking).
    void firstPageReady();
    void fileComplete(const QString &path);
    void ended();

private:
    bool m_unpacking = false;
    bool m_firstReady = false;
    QString m_firstPage;
    QSet<QString> m_complete;
};
