#include "core/book/samenames.h"

#include "core/pages/pagekind.h"
#include "core/pages/pagelist.h"

#include <algorithm>

int SameNamePagesLeftOut(const QStringList &storedPaths, bool allPictureKinds)
{
    // A book without folders loses nothing; most books are such.
    const bool anyFolder = std::any_of(storedPaths.cbegin(), storedPaths.cend(), [](const QString &p) {
        return p.contains(QLatin1Char('/'));
    });
    if (!anyFolder)
        return 0;
    PageList kept, written;
    for (const QString &path : storedPaths) {
        if (!IsPageName(path, allPictureKinds))
            continue;
        kept.add(path);
        written.add(path.section(QLatin1Char('/'), -1));
    }
    // Each name written stands for one kept page; the others behind it are lost.
    return kept.count() - written.count();
}

QString SameNamesMessage(int count)
{
    if (count == 1)
        return QStringLiteral("1 page of this book has the same name as another and was not "
                              "shown. Options > Reading > Keep Book Folders shows them all.");
    return QStringLiteral("%1 pages of this book have the same names as others and were not "
                          "shown. Options > Reading > Keep Book Folders shows them all.")
        .arg(count);
}
