#pragma once

#include <QStyledItemDelegate>

class CoverLoader;

// Paints the library grid: a heading row across the grid's width, and for a
// book its cover (asked of the cover loader when painted, so only covers in
// view are made), its title, a bar of the pages read and its state.
class CoverDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 140;
    static constexpr int kCellHeight = 230;
    static constexpr int kHeadingHeight = 28;

    CoverDelegate(CoverLoader &covers, QWidget *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CoverLoader &m_covers;
    QWidget *m_view;
};
