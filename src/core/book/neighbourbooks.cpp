/*
 * Finds the book before or after the current one in its folder. NeighbourBook has BooksOfFolder
 * list the folder afresh on each call, then searches that sorted list, so both must set up
 * PathCollator alike.
 */
#include "core/book/neighbourbooks.h"

#include "core/book/bookkind.h"
#include "core/pages/pagekind.h"
#include "core/pages/pagelist.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A folder the folder command would open with pages: its own pictures
// count, not its subfolders'.
bool HoldsPages(const QString &folder, bool allPictureKinds)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        if (IsPageName(name, allPictureKinds))
            return true;
    return false;
}

} // namespace

QStringList BooksOfFolder(const QString &folder, bool allPictureKinds)
{
    const QDir dir(folder);
    QStringList books;
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = entry.absoluteFilePath();
        if (entry.isDir() ? HoldsPages(path, allPictureKinds) : BookKindOf(path) != nullptr)
            books << path;
    }
    PathCollator order;
    order.setNumberOrder(true);
    std::sort(books.begin(), books.end(),
              [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
    return books;
}

QString NeighbourBook(const QString &current, int direction, bool allPictureKinds)
{
    const QFileInfo info(current);
    const QString path = info.absoluteFilePath();
    const QStringList books = BooksOfFolder(info.absolutePath(), allPictureKinds);
    PathCollator order;
    order.setNumberOrder(true);
    // Where the current book stands (or would, were it gone meanwhile).
    const auto before = [&order](const QString &a, const QString &b) {
        return order.compare(a, b) < 0;
    };
    // The two bounds enclose the entries that compare equal to the path. With books a, b, c and
    // current b, first is at b and last at c, giving a or c; were b gone, both would be at c and
    // the answers the same.
    const auto first = std::lower_bound(books.begin(), books.end(), path, before);
    const auto last = std::upper_bound(books.begin(), books.end(), path, before);
    // A direction of zero counts as backwards. Past either end the result is empty; the search
    // doesn't wrap round.
    if (direction > 0)
        return last != books.end() ? *last : QString();
    return first != books.begin() ? *(first - 1) : QString();
}
