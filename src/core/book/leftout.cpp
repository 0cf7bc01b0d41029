#include "core/book/leftout.h"

#include "core/pages/pagekind.h"

#include <QSet>

QStringList LeftOutPictures(const QStringList &files)
{
    QStringList left;
    QSet<QString> seen;
    for (const QString &f : files)
        if (IsOtherPictureName(f) && !seen.contains(f)) {
            seen.insert(f);
            left << f;
        }
    return left;
}

QString LeftOutMessage(qsizetype count)
{
    if (count == 1)
        return QStringLiteral("1 picture of this book is of a kind shown only with "
                              "Options > Reading > All Picture Kinds.");
    return QStringLiteral("%1 pictures of this book are of kinds shown only with "
                          "Options > Reading > All Picture Kinds.")
        .arg(count);
}
