#pragma once

#include "core/library/libraryrecords.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// The library window's books as a list for its grid: filtered by the search
// text as the user types, sorted, and grouped by folder or by series, each
// group led by a heading row.
class LibraryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Sort { Name, SeriesOrder, LastRead, Added };
    enum class Group { None, Folder, Series };
    enum Role { RecordRole = Qt::UserRole + 1, HeadingRole };

    explicit LibraryModel(QObject *parent = nullptr);

    // `recentFirst`: the books with a place, the one read last first.
    void setRecords(QList<LibraryRecord> records, const QStringList &recentFirst);
    // Where each book was left, anew (the reader left one), keeping the
    // rows and the order.
    void refreshPlaces(const QHash<QString, ReadingPlaces::Place> &places);
    void setFilter(const QString &text);
    void setSort(Sort sort);
    void setGroup(Group group);
    Group group() const { return m_group; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The book of a row; null for a heading.
    const LibraryRecord *record(int row) const;
    int bookCount() const;   // shown, headings left out

private:
    struct Row {
        int record = -1;     // into m_records; -1 for a heading
        QString heading;
    };
    void resort();
    void rebuild();
    bool matches(int record) const;
    QString groupOf(int record) const;

    QList<LibraryRecord> m_records;
    QHash<QString, int> m_recency;   // path -> rank in the places file
    QList<QString> m_names, m_folders, m_series;   // per record, for sorting and the filter
    QList<int> m_order;                            // every record, sorted
    QList<Row> m_rows;
    QString m_filter;
    Sort m_sort = Sort::Name;
    Group m_group = Group::Folder;
};
