#include "core/book/samenames.h"

#include "core/base/reporttexts.h"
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
        return ReportText(Report::SameNameOne);
    return ReportText(Report::SameNameMany).arg(count);
}
