#include "core/book/bookkind.h"

#include "core/book/bookopener.h"
#include "core/book/pdflock.h"
#include "core/book/unpackedsize.h"
#include "core/pages/pagekind.h"

namespace {

// The first and last groups of the open dialog. The first lists the known
// kinds in an order and spacing of its own, as the program always showed it;
// its patterns take PDF books too, which have no group of their own.
const QString AllKnownDescription = QStringLiteral(
    "All Known Files (*.cbz, *.cbr, *.zip, *.rar,*.cb7,*.7z,*.cbv,*.ilib,*.wes,*.cbc)");
const QString AllKnownPatterns =
    QStringLiteral("*.cbz;*.cbr;*.zip;*.rar;*.cb7;*.7z;*.cbv;*.ilib;*.wes;*.cbc;*.pdf");
const QString AllFilesDescription = QStringLiteral("All Files (*.*)");
const QString AllFilesPatterns = QStringLiteral("*.*");

} // namespace

const QList<BookKindRow> &BookKinds()
{
    // .VUMO opens as .cbv does but is not offered by the dialog; .CAB is
    // offered in the cabinet group and so opens as .cbc does.
    static const QList<BookKindRow> kinds = {
        {{QStringLiteral(".CBZ"), QStringLiteral(".ZIP")}, QStringLiteral("Comic Book Zip (*.cbz)"),
         QStringLiteral("*.cbz;*.zip"), &BookOpener::runZipBranch, &ZipUnpackedSize, nullptr},
        {{QStringLiteral(".CBR"), QStringLiteral(".RAR")}, QStringLiteral("Comic Book Rar (*.cbr)"),
         QStringLiteral("*.cbr;*.rar"), &BookOpener::runRarBranch, &RarUnpackedSize, nullptr},
        {{QStringLiteral(".CB7"), QStringLiteral(".7Z")}, QStringLiteral("Comic Book 7z (*.cb7)"),
         QStringLiteral("*.cb7;*.7z"), &BookOpener::run7zBranch, &UnknownUnpackedSize, nullptr},
        {{QStringLiteral(".CBV"), QStringLiteral(".VUMO")},
         QStringLiteral("Comic Book Vumo (*.cbv)"), QStringLiteral("*.cbv"),
         &BookOpener::runCbvBranch, &CbvUnpackedSize, nullptr},
        {{QStringLiteral(".CBC"), QStringLiteral(".CAB")}, QStringLiteral("Comic Book CAB (*.cbc)"),
         QStringLiteral("*.cbc;*.cab"), &BookOpener::runCabBranch, &CabUnpackedSize, nullptr},
        {{QStringLiteral(".WES")}, QStringLiteral("WES Image Library (*.wes)"),
         QStringLiteral("*.wes"), &BookOpener::runShcBranch, &UnknownUnpackedSize, nullptr},
        {{QStringLiteral(".ILIB")}, QStringLiteral("qViewer Image Library (*.iLib)"),
         QStringLiteral("*.ilib"), &BookOpener::runZlbBranch, &ZlbUnpackedSize, nullptr},
        // Offered in the first group only: the dialog keeps its groups.
        {{QStringLiteral(".PDF")}, QString(), QString(), &BookOpener::runPdfBranch,
         &PdfUnpackedSize, &PdfLooksLocked},
    };
    return kinds;
}

const BookKindRow *BookKindOf(const QString &path)
{
    const QString ext = UpperExtension(path);
    for (const BookKindRow &row : BookKinds())
        if (row.extensions.contains(ext))
            return &row;
    return nullptr;
}

QStringList OpenDialogDescriptions()
{
    QStringList groups{AllKnownDescription};
    for (const BookKindRow &row : BookKinds())
        if (!row.filterDescription.isEmpty())
            groups << row.filterDescription;
    groups << AllFilesDescription;
    return groups;
}

QStringList OpenDialogPatterns()
{
    QStringList groups{AllKnownPatterns};
    for (const BookKindRow &row : BookKinds())
        if (!row.filterDescription.isEmpty())
            groups << row.filterPatterns;
    groups << AllFilesPatterns;
    return groups;
}
