/*
 * Keeps page paths sorted as they arrive: add() finds each place by a binary search that relies on
 * the order earlier calls left.
 */
#include "book/pagelist.h"

#include "app/vumo_error.h"

#include <QLocale>

PathCollator::PathCollator() : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

int PathCollator::compare(const QString &a, const QString &b) const
{
    return m_collator.compare(a, b);
}

bool PageList::add(const QString &path)
{
    // Binary search for the insertion point; an equal entry means a duplicate.
    qsizetype lo = 0, hi = m_items.size();
    // Entries before lo sort below path, those from hi on above it. Adding b to a, c: c moves hi
    // to 1, a moves lo to 1, and b goes in at 1.
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        const int c = m_collator.compare(m_items.at(mid), path);
        if (c == 0)
            return false;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    m_items.insert(lo, path);
    return true;
}

const QString &PageList::at(int index) const
{
    if (index < 0 || index >= m_items.size())
        throw VumoError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items.at(index);
}
