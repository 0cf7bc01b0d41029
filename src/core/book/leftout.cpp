/*
 * Picks out the pictures that the default page rule skips and words the note that gives their
 * number.
 */
#include "core/book/leftout.h"

#include "core/base/reporttexts.h"
#include "core/pages/pagekind.h"

#include <QSet>

QStringList LeftOutPictures(const QStringList &files)
{
    QStringList left;
    QSet<QString> seen;
    for (const QString &f : files)
        if (IsOtherPictureName(f) && !seen.contains(f)) {
            // A path listed twice stays at its first place only.
            seen.insert(f);
            left << f;
        }
    return left;
}

QString LeftOutMessage(qsizetype count)
{
    if (count == 1)
        return ReportText(Report::LeftOutOne);
    return ReportText(Report::LeftOutMany).arg(count);
}
