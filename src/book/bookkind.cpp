/*
 * Chooses a book's kind by comparing its extension, dot included, with fixed upper-case strings;
 * the file itself is not opened here, so a RAR archive renamed to .cbz counts as Zip, and an
 * unlisted extension gives Unknown.
 */
#include "book/bookkind.h"

#include "viewer/pagedecoder.h"

BookKind BookKindOf(const QString &path)
{
    const QString ext = UpperExtension(path);
    if (ext == QLatin1String(".CBZ") || ext == QLatin1String(".ZIP"))
        return BookKind::Zip;
    if (ext == QLatin1String(".CBR") || ext == QLatin1String(".RAR"))
        return BookKind::Rar;
    if (ext == QLatin1String(".CB7") || ext == QLatin1String(".7Z"))
        return BookKind::SevenZip;
    if (ext == QLatin1String(".CBV") || ext == QLatin1String(".VUMO"))
        return BookKind::Cbv;
    if (ext == QLatin1String(".ILIB"))
        return BookKind::Zlb;
    if (ext == QLatin1String(".WES"))
        return BookKind::Shc;
    if (ext == QLatin1String(".CBC") || ext == QLatin1String(".CAB"))
        return BookKind::Cab;
    return BookKind::Unknown;
}
