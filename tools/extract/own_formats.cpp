#include "own_formats.h"

#include "app/vumo_error.h"
#include "archives/shcarchive.h"
#include "archives/zlbarchive.h"
#include "archives/zlibmultiple.h"
#include "book/bookkind.h"
#include "book/pagelist.h"
#include "book/treescanner.h"

#include <QDir>
#include <QSet>

#include <cstdio>

namespace {

void Line(FILE *to, const QString &text)
{
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

// The reader's CollectPages: *.jpg, then *.png, through every folder.
PageList CollectPages(const QString &base)
{
    PageList pages;
    TTreeScanner scan;
    scan.InitialDirectory = base;
    scan.Recursive = true;
    scan.OnFileFound = [&pages](TTreeScanner &s) { pages.add(s.FileFound()); };
    for (const char *mask : {"*.jpg", "*.png"}) {
        scan.FileMask = QString::fromLatin1(mask);
        scan.Scan();
    }
    return pages;
}

// Runs the back-end; true when the reader would go on to collect the pages.
bool Unpack(BookKind kind, const QString &book, const QString &base)
{
    switch (kind) {
    case BookKind::Cbv: {
        TJvZlibMultiple zlib;
        zlib.UnpackFile(book, base, true, true);
        return true;
    }
    case BookKind::Zlb: {
        TZLBArchive zlb;
        zlb.Open(book);
        zlb.ExtractAll(base);
        zlb.Close();
        return true;
    }
    default: {
        TSHCArchive backup;
        QSet<QString> asked;
        backup.AskOkCancel = [&asked](const QString &question) {
            Line(stderr, question);
            if (asked.contains(question))
                return false;
            asked.insert(question);
            return true;
        };
        backup.ShowError = [](const QString &text) { Line(stderr, text); };
        return backup.RestoreAll(book, base);
    }
    }
}

} // namespace

bool RunOwnFormat(const QString &book, const QString &dir, int *exitCode)
{
    const BookKind kind = BookKindOf(book);
    if (kind != BookKind::Cbv && kind != BookKind::Zlb && kind != BookKind::Shc)
        return false;
    *exitCode = 1;
    if (!QDir().mkpath(dir)) {
        Line(stderr, QStringLiteral("Cannot create folder %1").arg(dir));
        return true;
    }
    const QString base = QDir(dir).absolutePath() + QLatin1Char('/');
    try {
        if (Unpack(kind, book, base)) {
            const PageList pages = CollectPages(base);
            for (const QString &page : pages.items())
                Line(stdout, page.mid(base.size()));
        }
    } catch (const VumoError &e) {
        Line(stderr, e.text());
        return true;
    }
    *exitCode = 0;
    return true;
}
