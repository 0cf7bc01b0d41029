#include "core/pages/pagelist.h"

#include "core/base/reporttexts.h"
#include "core/base/vumo_error.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The name with every run of digits rewritten so that the collator, which
// compares digits one by one, orders the runs by value: the run's length
// without leading zeros goes first, itself led by its own length in two
// digits, then the digits themselves. No run is ever read as a number, so
// a run of any length is safe. Every other character stays as it is: where
// no run decides, two names compare as they do without number order.
QString NumberKey(const QString &name)
{
    QString key;
    key.reserve(name.size() + 8);
    const qsizetype n = name.size();
    qsizetype i = 0;
    while (i < n) {
        if (!IsDigit(name.at(i))) {
            key += name.at(i++);
            continue;
        }
        qsizetype first = i;
        while (i < n && IsDigit(name.at(i)))
            ++i;
        while (first < i && name.at(first) == u'0')
            ++first;
        const QString length = QString::number(i - first);
        key += QString::number(length.size()).rightJustified(2, u'0');
        key += length;
        key += QStringView(name).mid(first, i - first);
    }
    return key;
}

} // namespace

PathCollator::PathCollator() : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

int PathCollator::compare(const QString &a, const QString &b) const
{
    if (m_numberOrder) {
        // Names equal by value (p01 and p1) fall through to the plain
        // comparison, which keeps the order strict and the same duplicates.
        const int byValue = m_collator.compare(NumberKey(a), NumberKey(b));
        if (byValue != 0)
            return byValue;
    }
    return m_collator.compare(a, b);
}

bool PageList::add(const QString &path)
{
    // Binary search for the insertion point; an equal entry means a duplicate.
    qsizetype lo = 0, hi = m_items.size();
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
        throw VumoError(ReportText(Report::ListIndexOutOfBounds).arg(index));
    return m_items.at(index);
}

void PageList::setNumberOrder(bool on)
{
    if (on == m_collator.numberOrder())
        return;
    m_collator.setNumberOrder(on);
    const auto less = [this](const QString &a, const QString &b) {
        return m_collator.compare(a, b) < 0;
    };
    std::stable_sort(m_items.begin(), m_items.end(), less);
    // Names the new order holds equal and the old one told apart (a digit
    // and its full-width form, in some locales) stay once, as add() allows.
    const auto same = [this](const QString &a, const QString &b) {
        return m_collator.compare(a, b) == 0;
    };
    m_items.erase(std::unique(m_items.begin(), m_items.end(), same), m_items.end());
}

QString PageName(const QString &page, const QString &root)
{
    // An archive's pages lie in this run's workspace, whose name changes
    // from run to run: only the part inside the book identifies the page.
    if (!root.isEmpty() && page.startsWith(root))
        return page.mid(root.size());
    return QFileInfo(page).fileName();
}

QStringList PageNames(const PageList &pages, const QString &root)
{
    QStringList names;
    names.reserve(pages.count());
    for (const QString &page : pages.items())
        names << PageName(page, root);
    return names;
}
