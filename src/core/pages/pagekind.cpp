/*
 * Tells from a file name's extension whether it is a page and of which kind, through one table
 * that also yields the scan masks. Lookups go through UpperExtension() and RowOf(); the row's
 * default flag and `allKinds` then decide whether the kind counts.
 */
#include "core/pages/pagekind.h"

#include <QFileInfo>

namespace {

struct PageKindRow {
    PageKind kind;
    QString extension;   // upper case, with its dot
    bool byDefault;      // a page by default, not only with all picture kinds
};

// The two default kinds first: the default scan masks keep their order.
const PageKindRow PageKinds[] = {
    {PageKind::Jpeg, QStringLiteral(".JPG"), true},
    {PageKind::Png, QStringLiteral(".PNG"), true},
    {PageKind::Jpeg, QStringLiteral(".JPEG"), false},
    {PageKind::Jpeg, QStringLiteral(".JPE"), false},
    {PageKind::Webp, QStringLiteral(".WEBP"), false},
    {PageKind::Gif, QStringLiteral(".GIF"), false},
    {PageKind::Bmp, QStringLiteral(".BMP"), false},
    {PageKind::Tiff, QStringLiteral(".TIF"), false},
    {PageKind::Tiff, QStringLiteral(".TIFF"), false},
    {PageKind::Avif, QStringLiteral(".AVIF"), false},
    {PageKind::Jxl, QStringLiteral(".JXL"), false},
};

// Extensions must match whole; a name without a dot gives "", which no row holds.
const PageKindRow *RowOf(const QString &path)
{
    const QString ext = UpperExtension(path);
    for (const PageKindRow &row : PageKinds)
        if (ext == row.extension)
            return &row;
    return nullptr;
}

QStringList MasksOf(bool allKinds)
{
    QStringList list;
    for (const PageKindRow &row : PageKinds)
        if (row.byDefault || allKinds)
            list << QLatin1Char('*') + row.extension.toLower();
    return list;
}

} // namespace

QString UpperExtension(const QString &path)
{
    // Taking the file name first keeps a dot in a folder out of it: "/v1.5/page" gives "", while
    // "a.b.jpg" gives ".JPG".
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    return name.mid(dot).toUpper();
}

PageKind PageKindOf(const QString &path, bool allKinds)
{
    // "a.webp" has a row but is Unknown by default, and Webp with allKinds.
    const PageKindRow *row = RowOf(path);
    return row && (row->byDefault || allKinds) ? row->kind : PageKind::Unknown;
}

bool IsPageName(const QString &path, bool allKinds)
{
    return PageKindOf(path, allKinds) != PageKind::Unknown;
}

bool IsOtherPictureName(const QString &path)
{
    const PageKindRow *row = RowOf(path);
    return row && !row->byDefault;
}

const QStringList &PageMasks(bool allKinds)
{
    // Both lists are built on the first call and kept, so the returned reference stays valid for
    // later use.
    static const QStringList byDefault = MasksOf(false);
    static const QStringList all = MasksOf(true);
    return allKinds ? all : byDefault;
}
