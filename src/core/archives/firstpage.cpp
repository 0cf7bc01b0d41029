#include "core/archives/firstpage.h"

#include "core/pages/pagekind.h"
#include "core/pages/pagelist.h"

QString FirstPageName(const QString &dir, const QStringList &names, const BookOptions &options)
{
    PathCollator collator;
    collator.setNumberOrder(options.numberOrder);
    QString first;
    for (const QString &name : names) {
        // Strictly before: of two equal paths the list keeps the one added first.
        if (IsPageName(name, options.allPictureKinds) &&
            (first.isEmpty() || collator.compare(dir + name, dir + first) < 0))
            first = name;
    }
    return first;
}
