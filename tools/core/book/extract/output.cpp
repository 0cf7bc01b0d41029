/*
 * Prints flushed text lines, and page lists through them.
 */
#include "output.h"

#include "core/pages/pagelist.h"

void PrintLine(FILE *to, const QString &text)
{
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

void PrintPages(const PageList &pages, const QString &base)
{
    // Drops the base by its length: "/a/" turns "/a/b.png" into "b.png".
    for (const QString &page : pages.items())
        PrintLine(stdout, page.mid(base.size()));
}
