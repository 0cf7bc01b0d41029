/*
 * Turns a flat list of book records into the rows a grid shows, in two stages. resort() works out
 * the names, folders and series of the records and sorts their indices into m_order; rebuild()
 * then walks that order, drops what the filter rejects and puts a heading before each run of one
 * group. New records, a new sort or a new grouping go through both stages, a new filter only
 * through the second. Rows hold indices into m_records, so the records stay in place while order
 * and rows change.
 */
#include "gui/library/librarymodel.h"

#include <QCollator>
#include <QFileInfo>

#include <climits>
#include <numeric>

LibraryModel::LibraryModel(QObject *parent) : QAbstractListModel(parent) {}

void LibraryModel::setRecords(QList<LibraryRecord> records, const QStringList &recentFirst)
{
    m_records = std::move(records);
    m_recency.clear();
    // Filled from the back so that a path listed twice keeps its better rank: for [a, b, a] the
    // rank 2 of a is overwritten by 0.
    for (int i = int(recentFirst.size()) - 1; i >= 0; --i)
        m_recency.insert(recentFirst.at(i), i);
    resort();
}

void LibraryModel::refreshPlaces(const QHash<QString, ReadingPlaces::Place> &places)
{
    for (LibraryRecord &r : m_records) {
        const auto place = places.constFind(r.book.path);
        // The page is counted from 0, so -1 and not 0 stands for a book with no place.
        r.page = place == places.cend() ? -1 : place->index;
    }
    // With no rows, index(0) would be invalid and there is no range to tell of.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void LibraryModel::setFilter(const QString &text)
{
    // A rebuild resets the model, which costs the view its current item, so the same text does
    // nothing.
    if (text == m_filter)
        return;
    m_filter = text;
    rebuild();
}

void LibraryModel::setSort(Sort sort)
{
    m_sort = sort;
    resort();
}

void LibraryModel::setGroup(Group group)
{
    m_group = group;
    resort();
}

// Looks in m_names, which resort() fills, so it must not run on new records before that.
bool LibraryModel::matches(int record) const
{
    if (m_filter.isEmpty())
        return true;
    const LibraryBook &b = m_records.at(record).book;
    const auto has = [this](const QString &text) {
        return text.contains(m_filter, Qt::CaseInsensitive);
    };
    return has(m_names.at(record)) || has(b.info.series) || has(b.info.title) ||
           has(b.info.writer);
}

QString LibraryModel::groupOf(int record) const
{
    if (m_group == Group::Series)
        return m_series.at(record);
    if (m_group == Group::Folder)
        return m_folders.at(record);
    return QString();
}

void LibraryModel::resort()
{
    const qsizetype n = m_records.size();
    m_names.resize(n);
    m_folders.resize(n);
    m_series.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        const LibraryBook &b = m_records.at(i).book;
        const QFileInfo info(b.path);
        m_names[i] = info.fileName();
        m_folders[i] = info.absolutePath();
        m_series[i] = SeriesGroup(b);
    }
    // Numeric mode puts "Book 2" before "Book 10". The sort keys are made once per record, as
    // collating both names in each comparison would be far slower.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    QList<QCollatorSortKey> nameKeys;
    nameKeys.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        nameKeys.append(collator.sortKey(m_names.at(i)));
    QList<QString> groups(n);
    for (qsizetype i = 0; i < n; ++i)
        groups[i] = groupOf(int(i));
    // Takes indices into m_records. The group decides first, whatever the sort, because rebuild()
    // needs the books of a group side by side; the file name settles what the sort leaves equal.
    const auto less = [&](int a, int b) {
        const LibraryBook &x = m_records.at(a).book, &y = m_records.at(b).book;
        const int g = groups.at(a).compare(groups.at(b), Qt::CaseInsensitive);
        if (g != 0)
            return g < 0;
        switch (m_sort) {
        case Sort::SeriesOrder:
            // Different answers both ways round mean that one book does come first; equal answers
            // mean a tie, left to the name.
            if (SeriesLess(x, y) != SeriesLess(y, x))
                return SeriesLess(x, y);
            break;
        case Sort::LastRead: {
            // Books without a place share the rank INT_MAX: they come after those that were read,
            // by name among themselves.
            const int rx = m_recency.value(x.path, INT_MAX), ry = m_recency.value(y.path, INT_MAX);
            if (rx != ry)
                return rx < ry;
            break;
        }
        case Sort::Added:
            // The greater value goes first, so the latest additions lead.
            if (x.added != y.added)
                return x.added > y.added;
            break;
        case Sort::Name:
            break;
        }
        return nameKeys.at(a).compare(nameKeys.at(b)) < 0;
    };
    m_order.resize(n);
    std::iota(m_order.begin(), m_order.end(), 0);
    std::sort(m_order.begin(), m_order.end(), less);
    rebuild();
}

void LibraryModel::rebuild()
{
    // The order does not change with the filter: a keystroke only filters.
    beginResetModel();
    m_rows.clear();
    QString current;
    for (int i : std::as_const(m_order)) {
        if (!matches(i))
            continue;
        const QString g = groupOf(i);
        // The test for no rows is needed because `current` starts empty: a first group whose name
        // is empty too would otherwise get no heading. A heading is added only once a book of its
        // group has matched, so no group shows up empty.
        if (m_group != Group::None && (m_rows.isEmpty() || g != current)) {
            current = g;
            m_rows.append({-1, g});
        }
        m_rows.append({i, QString()});
    }
    endResetModel();
}

int LibraryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

const LibraryRecord *LibraryModel::record(int row) const
{
    // Row -1, which an invalid index gives, is accepted and yields null. The pointer leads into
    // m_records and must not be kept past the next setRecords().
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).record < 0)
        return nullptr;
    return &m_records.at(m_rows.at(row).record);
}

int LibraryModel::bookCount() const
{
    int count = 0;
    for (const Row &r : m_rows)
        count += r.record >= 0;
    return count;
}

QVariant LibraryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    if (row.record < 0) {
        if (role == Qt::DisplayRole)
            return row.heading;
        if (role == HeadingRole)
            return true;
        return {};
    }
    const LibraryBook &b = m_records.at(row.record).book;
    switch (role) {
    case Qt::DisplayRole:
        // Only the last suffix is cut: "Saga 1.5.cbz" shows as "Saga 1.5".
        return b.info.title.isEmpty() ? QFileInfo(b.path).completeBaseName() : b.info.title;
    case Qt::ToolTipRole:
        return b.path;
    case HeadingRole:
        return false;
    default:
        return {};
    }
}

// Headings get no flags, so they can be neither selected nor activated.
Qt::ItemFlags LibraryModel::flags(const QModelIndex &index) const
{
    if (record(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::NoItemFlags;
}
