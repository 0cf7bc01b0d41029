#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

// The comparison every sorted list of paths in the reader uses: the user's
// locale, ignoring case, digits compared one by one (p10.jpg before p2.jpg).
// With number order on, runs of digits compare by their value first
// (p2.jpg before p10.jpg); names whose runs are equal in value (p01, p1) and
// everything else keep the order above.
class PathCollator {
public:
    PathCollator();
    int compare(const QString &a, const QString &b) const;

    bool numberOrder() const { return m_numberOrder; }
    void setNumberOrder(bool on) { m_numberOrder = on; }

private:
    QCollator m_collator;
    bool m_numberOrder = false;
};

// The page list of a book: full paths kept in PathCollator order; a path
// equal to one present (case aside) is not added again.
class PageList {
public:
    // Adds `path` at its sorted place; returns false when an equal path is present.
    bool add(const QString &path);
    void clear() { m_items.clear(); }
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // Throws VumoError "List index out of bounds (%d)" outside 0..count-1.
    const QString &at(int index) const;
    const QStringList &items() const { return m_items; }

    bool numberOrder() const { return m_collator.numberOrder(); }
    // Sets the order of the list; the pages present are sorted again.
    void setNumberOrder(bool on);

private:
    PathCollator m_collator;
    QStringList m_items;
};

// A page's name inside its book: its path below `root` (the workspace for a
// book file, the folder for a folder book), the same from run to run and in
// every page order; a page outside `root` is named by its file name.
QString PageName(const QString &page, const QString &root);
// The names of all pages, in the list's order.
QStringList PageNames(const PageList &pages, const QString &root);
