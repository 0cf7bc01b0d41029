/*
 * Joins indexed books with the places they were left at, writes a book as JSON and orders books
 * within a series. Grouping and ordering both rest on SeriesGroup(): SeriesLess() compares it
 * first, and NextInSeries() uses the two together to find the nearest later book of the same
 * group.
 */
#include "core/library/libraryrecords.h"

#include <QFileInfo>

#include <algorithm>

QList<LibraryRecord> JoinPlaces(const QList<LibraryBook> &books,
                                const QHash<QString, ReadingPlaces::Place> &places)
{
    QList<LibraryRecord> out;
    out.reserve(books.size());
    for (const LibraryBook &b : books) {
        const auto place = places.constFind(b.path);
        out.append({b, place == places.cend() ? -1 : place->index});
    }
    return out;
}

// A book of 20 pages left at index 19 goes out as page 20 with read true, even without a read
// mark, since read() counts the last page.
QJsonObject RecordJson(const LibraryRecord &r)
{
    const LibraryBook &b = r.book;
    return QJsonObject{
        {QStringLiteral("path"), b.path},
        {QStringLiteral("kind"), b.kind},
        {QStringLiteral("pages"), b.pages},
        {QStringLiteral("series"), b.info.series},
        {QStringLiteral("number"), b.info.number},
        {QStringLiteral("volume"), b.info.volume},
        {QStringLiteral("title"), b.info.title},
        {QStringLiteral("writer"), b.info.writer},
        {QStringLiteral("manga"), b.info.manga},
        // 1-based as the page label shows it; null when never opened.
        {QStringLiteral("page"), r.page >= 0 ? QJsonValue(r.page + 1) : QJsonValue()},
        {QStringLiteral("read"), r.read()},
        {QStringLiteral("state"), QString::fromLatin1(StateName(b.state))},
    };
}

QString SeriesGroup(const LibraryBook &book)
{
    return book.info.series.isEmpty() ? QFileInfo(book.path).absolutePath() : book.info.series;
}

bool SeriesLess(const LibraryBook &a, const LibraryBook &b)
{
    // Case is ignored here and in NextInSeries(), so "Saga" and "saga" are one group.
    const int group = SeriesGroup(a).compare(SeriesGroup(b), Qt::CaseInsensitive);
    if (group != 0)
        return group < 0;
    if (a.info.volume != b.info.volume)
        return a.info.volume < b.info.volume;
    bool aNum = false, bNum = false;
    const double an = a.info.number.toDouble(&aNum), bn = b.info.number.toDouble(&bNum);
    if (aNum && bNum && an != bn)
        return an < bn;
    if (aNum != bNum)
        return aNum;   // numbered issues before the others
    if (!aNum && a.info.number != b.info.number)
        return a.info.number < b.info.number;
    return a.path < b.path;
}

std::optional<LibraryBook> NextInSeries(const QList<LibraryBook> &books, const QString &path)
{
    const auto book = std::find_if(books.cbegin(), books.cend(),
                                   [&path](const LibraryBook &b) { return b.path == path; });
    if (book == books.cend())
        return std::nullopt;
    const LibraryBook *next = nullptr;
    for (const LibraryBook &b : books) {
        // SeriesLess() also orders across groups: without the group test the first book of the
        // following series could be returned. The book itself drops out, being not less than
        // itself.
        if (b.state == LibraryBook::State::Missing ||
            SeriesGroup(b).compare(SeriesGroup(*book), Qt::CaseInsensitive) != 0 ||
            !SeriesLess(*book, b))
            continue;
        // Keeping the lowest candidate so far means `books` need not be sorted.
        if (!next || SeriesLess(b, *next))
            next = &b;
    }
    return next ? std::optional<LibraryBook>(*next) : std::nullopt;
}
