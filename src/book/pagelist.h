#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

// The comparison every sorted list of paths in the reader uses: the user's
// locale, ignoring case, digits compared one by one (p10.jpg before p2.jpg).
class PathCollator {
public:
    PathCollator();
    int compare(const QString &a, const QString &b) const;

private:
    QCollator m_collator;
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

private:
    PathCollator m_collator;
    QStringList m_items;
};
