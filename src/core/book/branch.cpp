#include "core/book/branch.h"

#include "core/book/booksink.h"
#include "core/book/treescanner.h"
#include "core/pages/pagekind.h"
#include "core/pages/pagelist.h"

QStringList PagePaths(const BranchContext &context, const QStringList &relativePaths)
{
    QStringList pages;
    for (const QString &path : relativePaths)
        if (IsPageName(path, context.options.allPictureKinds))
            pages << context.workDir + path;
    return pages;
}

QStringList SortedPages(const BranchContext &context, const QStringList &pages)
{
    PageList list;
    list.setNumberOrder(context.options.numberOrder);
    for (const QString &page : pages)
        list.add(page);
    return list.items();
}

void CollectPages(const BranchContext &context, BranchResult &result)
{
    result.pages.clear();
    // The scanner takes "" for the current folder, which is never ours.
    if (context.workDir.isEmpty())
        return;
    result.pages = ScanForPages(context.workDir, true, context.options.allPictureKinds);
    result.extractedFiles = SortedPages(context, result.pages);
    result.counted = true;
    context.sink.progressDone();
}

QStringList ScanForPages(const QString &folder, bool recursive, bool allPictureKinds)
{
    QStringList found;
    TTreeScanner scan;
    scan.Recursive = recursive;
    scan.InitialDirectory = folder;
    scan.OnFileFound = [&found](TTreeScanner &sender) {
        sender.ContinueScan = true;
        found << sender.FileFound();
    };
    // Once per page mask: every .JPG first, then every .PNG, and so on.
    for (const QString &mask : PageMasks(allPictureKinds)) {
        scan.FileMask = mask;
        scan.Scan();
    }
    return found;
}

void WaitFor(const BranchContext &context, const bool &done)
{
    // The flag is only ever set by an event handler, after which we look again.
    while (!done)
        context.sink.pump(true);
}
