/*
 * Picks a back-end from the book's BookKindRow, unpacks into the folder, then scans that folder
 * and prints the pages found. RunOwnFormat settles the kind, the folder and the exit code, while
 * Unpack drives the decoders. A VumoError from a decoder ends the run before any page is printed.
 */
#include "own_formats.h"

#include "output.h"

#include "app/vumo_error.h"
#include "archives/shcarchive.h"
#include "archives/zlbarchive.h"
#include "archives/zlibmultiple.h"
#include "book/bookkind.h"
#include "book/pagelist.h"

#include <QDir>
#include <QSet>

#include <cstdio>

namespace {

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
    // Only Shc gets here, since RunOwnFormat turns away the other kinds.
    default: {
        TSHCArchive backup;
        QSet<QString> asked;
        backup.AskOkCancel = [&asked](const QString &question) {
            PrintLine(stderr, question);
            // Matching is on the whole question text, so a differently worded question gets its
            // own first OK.
            if (asked.contains(question))
                return false;
            asked.insert(question);
            return true;
        };
        backup.ShowError = [](const QString &text) { PrintLine(stderr, text); };
        return backup.RestoreAll(book, base);
    }
    }
}

} // namespace

bool RunOwnFormat(const QString &book, const QString &dir, int *exitCode)
{
    const BookKindRow *row = BookKindOf(book);
    if (!row || (row->backEnd != BookKind::Cbv && row->backEnd != BookKind::Zlb
                 && row->backEnd != BookKind::Shc))
        return false;
    const BookKind kind = row->backEnd;
    *exitCode = 1;
    if (!QDir().mkpath(dir)) {
        PrintLine(stderr, QStringLiteral("Cannot create folder %1").arg(dir));
        return true;
    }
    const QString base = QDir(dir).absolutePath() + QLatin1Char('/');
    try {
        // A false result, which only RestoreAll can give, skips the listing yet still ends with
        // code 0.
        if (Unpack(kind, book, base)) {
            PageList pages;
            ScanPages(base, pages);
            PrintPages(pages, base);
        }
    } catch (const VumoError &e) {
        PrintLine(stderr, e.text());
        return true;
    }
    *exitCode = 0;
    return true;
}
