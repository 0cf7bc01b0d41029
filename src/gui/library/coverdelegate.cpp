/*
 * Sizes and draws the cells of the library grid from the index's data and the model's record.
 * sizeHint and paint both test HeadingRole first, so headings and books have separate layouts. A
 * book cell is built downwards, with the cover area, the bar and the caption each placed from the
 * one before. The cover is asked for on each paint; while the loader answers with a null image, a
 * plain block stands in its place.
 */
#include "gui/library/coverdelegate.h"

#include "gui/library/coverloader.h"
#include "gui/library/librarymodel.h"

#include <QAbstractScrollArea>
#include <QPainter>

CoverDelegate::CoverDelegate(CoverLoader &covers, QWidget *view)
    : QStyledItemDelegate(view), m_covers(covers), m_view(view)
{
}

QSize CoverDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (index.data(LibraryModel::HeadingRole).toBool()) {
        // As wide as the grid, so a heading starts a row of its own.
        const auto *area = qobject_cast<QAbstractScrollArea *>(m_view);
        const int width = area ? area->viewport()->width() : m_view->width();
        // A viewport 600 wide gives a heading 588 wide; a very narrow one still gives 140, the
        // width of a book's cell.
        return {std::max(kCellWidth, width - 12), kHeadingHeight};
    }
    return {kCellWidth, kCellHeight};
}

void CoverDelegate::paint(QPainter *p, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    const QRect r = option.rect;
    const QPalette &pal = option.palette;
    p->save();
    if (index.data(LibraryModel::HeadingRole).toBool()) {
        QFont bold = option.font;
        bold.setBold(true);
        p->setFont(bold);
        // A heading is not selectable, which would grey it in the disabled colours.
        p->setPen(pal.color(QPalette::Active, QPalette::WindowText));
        p->drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(index.data().toString(), Qt::ElideMiddle,
                                                  r.width() - 8));
        p->drawLine(r.bottomLeft() + QPoint(4, -2), r.bottomRight() + QPoint(-4, -2));
        p->restore();
        return;
    }
    // This cast is unchecked: the view has to show a LibraryModel directly, as a proxy model in
    // between would make the pointer wrong.
    const auto *model = static_cast<const LibraryModel *>(index.model());
    const LibraryRecord *record = model->record(index.row());
    if (!record) {
        p->restore();
        return;
    }
    const LibraryBook &book = record->book;
    if (option.state & QStyle::State_Selected)
        p->fillRect(r, pal.color(QPalette::Highlight));

    const QSize box = CoverLoader::kCoverBox;
    const QRect coverArea(r.left() + (r.width() - box.width()) / 2, r.top() + 6, box.width(),
                          box.height());
    const QImage cover = m_covers.cover(book);
    if (!cover.isNull()) {
        const QSize fit = cover.size().scaled(box, Qt::KeepAspectRatio);
        // Centred across the box but standing on its lower edge, so covers of different heights
        // share a base line. The + 1 is there because QRect::bottom() is top + height - 1.
        const QRect at(coverArea.left() + (box.width() - fit.width()) / 2,
                       coverArea.bottom() + 1 - fit.height(), fit.width(), fit.height());
        p->drawImage(at, cover);
    } else {
        p->fillRect(coverArea.adjusted(10, 10, -10, 0), pal.color(QPalette::Mid));
    }

    // The pages read, under the cover.
    const QRect bar(coverArea.left(), coverArea.bottom() + 4, coverArea.width(), 5);
    p->fillRect(bar, pal.color(QPalette::Dark));
    double done = record->read() ? 1.0 : 0.0;
    // The page counts from 0: page 4 of 20 fills 5/20, a quarter of the bar. A negative page
    // leaves the bar empty, and so does a single-page book until it is read.
    if (!record->read() && record->page >= 0 && book.pages > 1)
        done = double(record->page + 1) / book.pages;
    if (done > 0)
        p->fillRect(QRect(bar.topLeft(), QSize(int(bar.width() * done), bar.height())),
                    pal.color(QPalette::Link));

    QString caption = index.data().toString();
    // A missing or unreadable file is reported ahead of the tick, so a read book whose file is
    // gone shows no tick.
    if (book.state == LibraryBook::State::Missing)
        //: A book's caption under its cover when its file is gone; %1 is its name
        caption = tr("(missing) %1").arg(caption);
    else if (book.state == LibraryBook::State::Unreadable)
        //: A book's caption under its cover when its file cannot be read; %1 is its name
        caption = tr("(unreadable) %1").arg(caption);
    else if (record->read())
        caption = QStringLiteral("\u2713 ") + caption;
    p->setPen(pal.color((option.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                  : QPalette::Text));
    const QRect text(r.left() + 4, bar.bottom() + 4, r.width() - 8, r.bottom() - bar.bottom() - 4);
    // The caption is cut at twice the text width, about two lines: in a cell 140 wide, 264 pixels.
    p->drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                option.fontMetrics.elidedText(caption, Qt::ElideRight, text.width() * 2));
    p->restore();
}
