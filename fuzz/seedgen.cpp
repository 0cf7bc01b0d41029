// seedgen OUTDIR: writes the seed corpora (OUTDIR/<target>/...) with the test
// suite's fixture writers. The results are small and committed in
// fuzz/corpus/; run again only when a format's writer changes.
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"
#include "support/pdfwriter.h"
#include "support/rarwriter.h"

#include "core/archives/workerprotocol.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Must be set before the first Seed() call, since each seed path starts with it; main() fills it
// from the argument.
QString g_out;

void Seed(const QString &target, const QString &name, const QByteArray &bytes)
{
    // The path is g_out/target/name, so a name may be used once per target: a second seed with the
    // same pair would land on the same file.
    WriteBytes(g_out + QLatin1Char('/') + target + QLatin1Char('/') + name, bytes);
}

QByteArray ReadFile(const QString &path)
{
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray SmallJpeg(int w, int h, int seed, int quality = 75)
{
    // The picture goes through a file because WriteJpeg takes a path. The bytes are read back
    // before tmp goes out of scope and removes the folder.
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/p.jpg");
    WriteJpeg(path, MakeTestPicture(w, h, seed), quality);
    return ReadFile(path);
}

QByteArray SmallPng(int w, int h, int seed)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/p.png");
    WritePng(path, MakeTestPicture(w, h, seed));
    return ReadFile(path);
}

void OwnFormats()
{
    const QByteArray page = SmallJpeg(8, 8, 1);
    // The second entry's content, "two", is plain text under a .jpg name, so the seed also covers
    // data that is no picture.
    Seed("cbv", "pages", CbvRecord("", "p01.jpg", page) + CbvRecord("sub\\deep", "p02.jpg", "two"));
    // Each record tries another way out of the destination: a climbing folder, a drive in the
    // name, a bare "..", and no name at all. From ROOT/a/b/work the folder "..\.." leads to
    // ROOT/a, where the sandbox keeps an x.jpg to notice the write.
    Seed("cbv", "hostile", CbvRecord("..\\..", "x.jpg", "up") + CbvRecord("", "C:\\x.jpg", "drive")
                               + CbvRecord("a", "..", "dots") + CbvRecord("", "", "empty"));
    // Only the first nine bytes of the zlib stream are kept, so it stops before its end.
    Seed("cbv", "damaged", CbvRawRecord("", "p.jpg", 100, 9, ZlibCompress("short").left(9)));

    ZlbWriter raw;
    raw.addFile("p01.jpg", page, true);
    raw.addFile("p02.png", "packed text packed text", false, "sub");
    Seed("ilib", "raw-list", raw.build());
    ZlbWriter packed;
    packed.packedList = true;
    packed.addFile("p01.jpg", "stored", true, "..\\..");
    // The climb is in the name and the drive in the folder here; the entry before has its climb in
    // the folder.
    packed.addFile("..\\x.jpg", "zlib entry", false, "C:\\");
    Seed("ilib", "packed-list", packed.build());

    using namespace Wes;
    // A fixed time, not the current one, so that another run does not change the seeds for the
    // date alone.
    const qint32 age = DosTime(QDateTime(QDate(2021, 5, 6), QTime(7, 8, 10)));
    Seed("wes", "one-volume", Header("scans", 40) + File("C:\\Scans\\p01.jpg", age, page)
                                  + File("FILE:LIST", 0, "list", 16384, false)
                                  + File("C:\\..\\x.jpg", age, "up", 8, false) + End());
    // Both volumes share one seed with "=VOLUME=" between them. The blocks holding "rest" follow
    // that mark, so the data begun in the first volume goes on in the second.
    Seed("wes", "two-volumes",
         Header("set", 60) + File("C:\\a.jpg", age, "first volume") + NextDisk("002")
             + "=VOLUME=" + Blocks("rest", 2) + File("C:\\b.jpg", age, "second") + End());
}

void Worker()
{
    const QByteArray page = TestJpegBytes(1);
    Seed("zip", "pages", MakeZip({ZipTestEntry::file("p01.jpg", page),
                                  ZipTestEntry::folder("sub/"),
                                  ZipTestEntry::file("sub/p02.jpg", "two")}));
    // One byte repeated 300 times packs well, which gives the hostile zip a compressed entry
    // beside the ones left at the default.
    ZipTestEntry deflated = ZipTestEntry::file("deflated.png", QByteArray(300, 'd'));
    deflated.deflate = true;
    // Slash and backslash climbs are both present because a backslash is an ordinary file name
    // character on Linux, so a reader has to treat it as a separator itself.
    Seed("zip", "hostile", MakeZip({ZipTestEntry::file("../x.jpg", "up"),
                                    ZipTestEntry::file("..\\x.jpg", "up"),
                                    ZipTestEntry::file("/tmp/x.jpg", "abs"),
                                    ZipTestEntry::symlink("link.jpg", "/etc/passwd"), deflated}));
    Seed("cab", "pages", MakeCab({{"p01.jpg", page}, {"sub\\p02.jpg", "two"}}));
    Seed("cab", "hostile", MakeCab({{"..\\x.jpg", "up"}, {"\\tmp\\x.jpg", "abs"}, {"C:\\x.jpg", "c"}}));
    {
        // The first byte picks no password (even) or one (odd).
        PdfWriter pdf;
        const QByteArray rgb = SmallJpeg(16, 24, 1);
        pdf.addJpegPage(rgb, 16, 24);
        // The leading :: is needed: inside this namespace a plain SmallJpeg finds the
        // four-parameter function above, which hides the global one and cannot take five
        // arguments.
        pdf.addJpegPage(::SmallJpeg(16, 24, true, true, 1u), 16, 24, 1);
        pdf.addJpegPage(rgb, 16, 24, 3, true, true);
        pdf.addFlatePage(MakeTestPicture(12, 12));
        pdf.addTextPage("Page", 40, 30);
        pdf.addMixedPage(rgb, 16, 24);
        Seed("pdf", "pages", '\0' + pdf.finish());
        PdfWriter damaged;
        damaged.addJpegPage(SmallJpeg(8, 8, 2), 8, 8);
        // The file has one page but claims three, so a reader that trusts the count asks for pages
        // that are not there.
        damaged.claimPageCount(3);
        Seed("pdf", "damaged", '\1' + damaged.finish());
    }

    QTemporaryDir tmp;
    // One list serves both formats, so the rar4 and rar5 seeds hold the same folder, climbing name
    // and symlink.
    const QList<RarEntry> entries = {{"p01.jpg", page}, {"sub", {}, RarEntry::Directory},
                                     {"sub\\p02.jpg", "two"}, {"../x.jpg", "up"},
                                     {"link.jpg", "/etc", RarEntry::Symlink}};
    for (const auto &[name, format] : {std::pair{"rar4", RarFormat::Rar4}, {"rar5", RarFormat::Rar5}}) {
        const QString path = tmp.path() + QLatin1Char('/') + name + QStringLiteral(".rar");
        WriteRarArchive(path, entries, format);
        Seed("rar", name, ReadFile(path));
    }
}

void Reports()
{
    using namespace WorkerProtocol;
    const QByteArray hello = Encode(Record::Hello, HelloText);
    // The records follow the order of a whole run: greeting, entries, progress and message, then
    // the end. The other report seeds are this stream altered, or a shorter one that ends in
    // failure.
    const QByteArray run = hello + EncodeEntry("p01.jpg", false) + EncodeEntry("sub", true)
                           + Encode(Record::Started, "p01.jpg") + Encode(Record::Alive, {})
                           + EncodeProgress(1, 2)
                           + Encode(Record::Message, "a message") + EncodeEnd(true, {});
    const QByteArray failed = hello + EncodeEntry("a/b.png", false) + EncodeEnd(false, "Unable to open that file");
    Seed("reports", "run", QByteArray(1, '\x07') + run);
    // The count-and-character constructor is used because a "\0" literal would convert to an empty
    // array and lose the leading byte.
    Seed("reports", "failed", QByteArray(1, '\0') + failed);
    // Dropping the last three bytes makes the stream stop before its end record is whole.
    Seed("reports", "cut", QByteArray(1, '\x03') + run.left(run.size() - 3));
    Seed("reportclient", "run", run);
    Seed("reportclient", "failed", failed);
    // An entry after the end record tests what the client does with a report that comes too late.
    Seed("reportclient", "after-end", run + EncodeEntry("late.jpg", false));
}

void Pictures()
{
    for (int i = 0; i < 3; ++i) {
        // The sizes are 4x3, 17x10 and 30x17, with JPEG qualities 50, 70 and 90, so the sides are
        // mostly no multiple of the 8-pixel JPEG block.
        const int w = 4 + 13 * i, h = 3 + 7 * i;
        const QByteArray jpeg = SmallJpeg(w, h, i, 50 + 20 * i);
        const QByteArray png = SmallPng(w, h, i);
        Seed("jpeg", QStringLiteral("page%1.jpg").arg(i), jpeg);
        Seed("png", QStringLiteral("page%1.png").arg(i), png);
        Seed("thumbnail", QStringLiteral("page%1.jpg").arg(i), jpeg);
        Seed("thumbnail", QStringLiteral("page%1.png").arg(i), png);
    }
    // At 300x20 the picture is 15 times as wide as high, which strains scaling that keeps the
    // proportions.
    Seed("thumbnail", "wide.jpg", SmallJpeg(300, 20, 4));
}

void Texts()
{
    Seed("ini", "bookmark", "[BookMark]\r\nFilename=/home/u/books/caf\xc3\xa9.cbz\r\nIndex=12\r\n");
    // Unlike the seed above, this one has bare line feeds, spaces around "=", a lower-case section
    // name and hexadecimal numbers in two notations.
    Seed("ini", "settings", "; comment\n[Settings]\nFolder = /books \nScale=0x1F\n\n[bookmark]\nindex=$10\n[Other]\nx=1");
    // Name and mask are split by a zero byte, so the length is given: 10 + 1 + 5 = 16. Without it
    // the array would end at the zero and lose the mask.
    Seed("mask", "jpg", QByteArray("Page01.JPG\0*.jpg", 16));
    // Many stars over a run of the same letter give a backtracking matcher a great many splits to
    // try.
    Seed("mask", "stars", QByteArray("aaaaaaaaaaaaaaaaaaab\0*a*a*a*a*a*b", 33));
    Seed("mask", "questions", QByteArray("p1.png\0p?.p?g", 13));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: seedgen OUTDIR\n");
        return 2;
    }
    // The argument arrives in the locale's encoding, so it is decoded as such before it becomes
    // part of a path.
    g_out = QString::fromLocal8Bit(argv[1]);
    OwnFormats();
    Worker();
    Reports();
    Pictures();
    Texts();
    return 0;
}
