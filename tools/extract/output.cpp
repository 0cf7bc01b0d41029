/*
 * ScanPages fills a PageList the caller owns, and PrintPages later writes it out through
 * PrintLine.
 */
#include "output.h"

#include "book/pagelist.h"
#include "book/treescanner.h"

void PrintLine(FILE *to, const QString &text)
{
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

void ScanPages(const QString &dir, PageList &pages)
{
    TTreeScanner scan;
    scan.InitialDirectory = dir;
    scan.Recursive = true;
    scan.OnFileFound = [&pages](TTreeScanner &s) { pages.add(s.FileFound()); };
    for (const char *mask : {"*.jpg", "*.png"}) {
        scan.FileMask = QString::fromLatin1(mask);
        scan.Scan();
    }
}

void PrintPages(const PageList &pages, const QString &base)
{
    // The prefix is cut by length alone, so items must begin with base: with "/a/", "/a/x/1.jpg"
    // prints as "x/1.jpg".
    for (const QString &page : pages.items())
        PrintLine(stdout, page.mid(base.size()));
}
