/*
 * Keeps a short most-recent-first list in a JSON state file, read again on every call. Adding goes
 * through the same filtered reading, so entries it skips vanish from the file at the next write.
 */
#include "core/book/recentbooks.h"

#include "core/base/statefile.h"

#include <QFileInfo>
#include <QJsonObject>

RecentBooks::RecentBooks(QString file) : m_file(std::move(file)) {}

QList<RecentBooks::Entry> RecentBooks::entries() const
{
    QList<Entry> list;
    for (const QJsonValue &value : ReadStateList(m_file)) {
        const QJsonObject o = value.toObject();
        const QString path = o.value(QLatin1String("path")).toString();
        if (path.isEmpty() || !QFileInfo(path).isAbsolute())
            continue;
        Entry e{path, o.value(QLatin1String("folder")).toBool()};
        // Equality covers the folder flag too, so one path can appear here once as a file and once
        // as a folder.
        if (!list.contains(e))
            list << e;
        if (list.size() == kMax)
            break;
    }
    return list;
}

QList<RecentBooks::Entry> RecentBooks::existing() const
{
    QList<Entry> list;
    for (const Entry &e : entries()) {
        const QFileInfo info(e.path);
        if (e.folder ? info.isDir() : info.isFile())
            list << e;
    }
    return list;
}

void RecentBooks::add(const QString &path, bool folder)
{
    QList<Entry> list = entries();
    // Compares the path alone, so reopening a path replaces its entry even when the flag differs.
    list.removeIf([&path](const Entry &e) { return e.path == path; });
    list.prepend(Entry{path, folder});
    QJsonArray out;
    // With 10 older entries the list now holds 11, and the oldest is cut.
    for (const Entry &e : list.mid(0, kMax))
        out.append(
            QJsonObject{{QStringLiteral("path"), e.path}, {QStringLiteral("folder"), e.folder}});
    WriteStateList(m_file, out);
}
