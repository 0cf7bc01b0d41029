/*
 * Keeps reading places as a JSON list, latest first, which each lookup reads from the file again,
 * so nothing is cached between calls. The store step puts a book's entry at the front and drops
 * its older one, and the lookups rely on that order. PageFor then turns a stored place into an
 * index into the book's present pages.
 */
#include "core/book/readingplaces.h"

#include "core/base/statefile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kBook = QStringLiteral("book");
const QString kPage = QStringLiteral("page");
const QString kIndex = QStringLiteral("index");
const QString kWithin = QStringLiteral("within");
} // namespace

ReadingPlaces::ReadingPlaces(QString file) : m_file(std::move(file)) {}

std::optional<ReadingPlaces::Place> ReadingPlaces::find(const QString &book) const
{
    for (const QJsonValue &value : ReadStateList(m_file)) {
        const QJsonObject o = value.toObject();
        // The first match is the latest place; a share outside -1 to 1 in the file is clamped.
        if (o.value(kBook).toString() == book)
            return Place{o.value(kIndex).toInt(), o.value(kPage).toString(),
                         qBound(-1.0, o.value(kWithin).toDouble(), 1.0)};
    }
    return std::nullopt;
}

QHash<QString, ReadingPlaces::Place> ReadingPlaces::all() const
{
    QHash<QString, Place> out;
    // For a repeated book, the value already in the hash is inserted again, so later entries
    // change nothing.
    for (const QJsonValue &value : ReadStateList(m_file)) {
        const QJsonObject o = value.toObject();
        // The first entry of a book is its latest.
        out.insert(o.value(kBook).toString(),
                   out.value(o.value(kBook).toString(),
                             Place{o.value(kIndex).toInt(), o.value(kPage).toString()}));
    }
    return out;
}

QStringList ReadingPlaces::recentFirst() const
{
    QStringList out;
    for (const QJsonValue &value : ReadStateList(m_file))
        out << value.toObject().value(kBook).toString();
    return out;
}

bool ReadingPlaces::store(const QString &book, const Place &place)
{
    QJsonArray out;
    QJsonObject kept{{kBook, book}, {kPage, place.page}, {kIndex, place.index}};
    if (place.within != 0.0)
        kept.insert(kWithin, place.within);
    out.append(kept);
    for (const QJsonValue &value : ReadStateList(m_file)) {
        const QString other = value.toObject().value(kBook).toString();
        // The new entry counts towards kMax, and the disk is asked about a book only once the list
        // is that long.
        if (other == book || (out.size() >= kMax && !QFileInfo::exists(other)))
            continue;
        out.append(value);
    }
    return WriteStateList(m_file, out);
}

int ReadingPlaces::PageFor(const Place &place, const QStringList &pages)
{
    if (pages.isEmpty())
        return 0;
    if (!place.page.isEmpty()) {
        const int named = int(pages.indexOf(place.page));
        if (named >= 0)
            return named;
    }
    // The name is gone or was never stored: index 12 in a book of 10 pages gives 9.
    return qBound(0, place.index, int(pages.size()) - 1);
}
