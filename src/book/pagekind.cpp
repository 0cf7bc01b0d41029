/*
 * Tells pages from other files by name alone, without opening them. One table of kinds serves both
 * the name test and the scanner masks, so the two agree on the extensions.
 */
#include "book/pagekind.h"

#include <QFileInfo>

namespace {

struct PageKindRow {
    PageKind kind;
    QString extension;
};

// Extensions stand here in upper case with their dot, since PageKindOf compares them exactly with
// what UpperExtension returns.
const PageKindRow PageKinds[] = {
    {PageKind::Jpeg, QStringLiteral(".JPG")},
    {PageKind::Png, QStringLiteral(".PNG")},
};

} // namespace

QString UpperExtension(const QString &path)
{
    // The folders are cut off first, so the dot in "vol.1/cover" is not taken for the start of an
    // extension.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    return name.mid(dot).toUpper();
}

PageKind PageKindOf(const QString &path)
{
    const QString ext = UpperExtension(path);
    for (const PageKindRow &row : PageKinds)
        if (ext == row.extension)
            return row.kind;
    return PageKind::Unknown;
}

bool IsPageName(const QString &path, bool allKinds)
{
    (void)allKinds;
    return PageKindOf(path) != PageKind::Unknown;
}

const QStringList &PageMasks(bool allKinds)
{
    (void)allKinds;
    static const QStringList masks = [] {
        QStringList list;
        for (const PageKindRow &row : PageKinds)
            list << QLatin1Char('*') + row.extension.toLower();
        return list;
    }();
    return masks;
}
