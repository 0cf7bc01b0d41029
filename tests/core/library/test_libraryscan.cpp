// The library's index and scan over real small books made here: what a scan
// finds and reads, what a rescan leaves alone, a moved book keeping its
// place and mark, missing and unreadable books, a damaged index and a data
// folder that cannot be written.
#include "core/book/readingplaces.h"
#include "core/library/bookprobe.h"
#include "core/library/libraryindex.h"
#include "core/library/libraryrecords.h"
#include "core/library/libraryscanner.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Builds small real books in a temporary folder, has the scanner read them into a SQLite index,
// and checks the rows, counts and messages that result. Most tests go the same way: write the
// books, add their folder, scan, then look a book up by its path. What changes on disk reaches the
// index with the next scan, so the order of the steps within a test matters. Each test that
// touches the disk has a temporary folder of its own, so the tests share no state.
QByteArray Info(const QByteArray &series, const QByteArray &number, const QByteArray &extra = {})
{
    return "<?xml version=\"1.0\"?><ComicInfo><Series>" + series + "</Series><Number>" + number +
           "</Number>" + extra + "</ComicInfo>";
}

// A CBZ of `pages` JPEG pages (and a text file that is no page), with
// `info` as its ComicInfo.xml when given.
bool WriteBook(const QString &path, int pages, const QByteArray &info = {}, int seed = 0)
{
    // Pages take consecutive seeds: page 2 of a book with seed 1 is made from the same seed as
    // page 1 of a book with seed 2.
    QList<ZipTestEntry> entries;
    for (int i = 0; i < pages; ++i) {
        ZipTestEntry page = ZipTestEntry::file(QByteArray("p") + QByteArray::number(i + 1) + ".jpg",
                                               TestJpegBytes(seed + i));
        page.deflate = true;
        entries << page;
    }
    // Every book carries this file, so each page count checked below also shows that it is not
    // taken for a page.
    entries << ZipTestEntry::file("notes.txt", "not a page");
    if (!info.isEmpty()) {
        ZipTestEntry xml = ZipTestEntry::file("ComicInfo.xml", info);
        xml.deflate = true;
        entries << xml;
    }
    // The missing parent folders are made first, so callers can name a path in a subfolder that
    // does not exist yet.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteZip(path, entries);
}

// Gives a copy of the row, or a default book with an empty path when the index has none. Tests use
// that empty path to show that a row is gone.
LibraryBook Find(const LibraryIndex &index, const QString &path)
{
    for (const LibraryBook &b : index.books())
        if (b.path == path)
            return b;
    return {};
}

// A new scanner is made for every call, so whatever one scan knows of the one before comes from
// the index and the places, not from the scanner.
ScanCounts Scan(LibraryIndex &index, ReadingPlaces *places = nullptr)
{
    LibraryScanner scanner(index, places, BookOptions{});
    return scanner.scan();
}

} // namespace

class TestLibraryScan : public QObject {
    Q_OBJECT
private slots:
    void scanReadsDirectories();
    void rescanAndMoves();
    void seriesOrderAndSearch();
    void foldersToWatch_data();
    void foldersToWatch();
    void scanListsTheFoldersUnderTheAddedOnes();
    void damagedIndexMovedAside();
    void readOnlyDataFolder();
};

void TestLibraryScan::scanReadsDirectories()
{
    QTemporaryDir dir;
    const QString books = dir.path() + "/books";
    QVERIFY(WriteBook(books + "/a/One.cbz", 3,
                      Info("Harbour", "1", "<Title>Arrival</Title><Writer>Ann</Writer>"
                                           "<Manga>YesAndRightToLeft</Manga>")));
    QVERIFY(WriteBook(books + "/a/b/Two.zip", 2));
    // It begins with the signature of a ZIP entry, but no archive follows.
    QVERIFY(WriteBytes(books + "/Broken.cbz", "PK\3\4 not a zip at all"));
    // Without the book's folders, the two p1.jpg fall together as the open
    // writes them.
    QVERIFY(WriteCab(books + "/Cab.cbc", {{"x\\p1.jpg", TestJpegBytes()}, {"p2.png", "png"},
                                          {"y\\p1.jpg", TestJpegBytes(1)}}));
    QVERIFY(!MakePageFolder(books + "/Pictures", 4).isEmpty());
    QVERIFY(WriteBytes(books + "/readme.txt", "no book"));

    // The data folder does not exist yet; the index has to make it.
    LibraryIndex index(dir.path() + "/data/library.sqlite");
    QVERIFY(index.message().isEmpty());
    QVERIFY(index.addFolder(books));
    QVERIFY(index.addFolder(books));   // once only
    QCOMPARE(index.folders(), QStringList{books});

    QList<int> progress;
    LibraryScanner scanner(index, nullptr, BookOptions{});
    scanner.progress = [&](int done, int) { progress << done; };
    const ScanCounts counts = scanner.scan();
    // The five are One, Two, Broken, Cab and the folder Pictures; readme.txt is not counted.
    // Broken counts as found and as read, and once more as unreadable.
    QCOMPARE(counts.found, 5);
    QCOMPARE(counts.read, 5);
    QCOMPARE(counts.unreadable, 1);
    QCOMPARE(progress.last(), 5);

    const LibraryBook one = Find(index, books + "/a/One.cbz");
    QCOMPARE(one.kind, QStringLiteral("CBZ"));
    QCOMPARE(one.pages, 3);
    QCOMPARE(one.cover, QStringLiteral("p1.jpg"));
    QVERIFY(one.hasInfo);
    QCOMPARE(one.info.series, QStringLiteral("Harbour"));
    QCOMPARE(one.info.title, QStringLiteral("Arrival"));
    QVERIFY(one.info.rightToLeft());
    // The folder is the one added to the library, not the subfolder a in which the file lies.
    QCOMPARE(one.folder, books);
    QCOMPARE(Find(index, books + "/a/b/Two.zip").pages, 2);
    QCOMPARE(Find(index, books + "/Broken.cbz").state, LibraryBook::State::Unreadable);
    const LibraryBook cab = Find(index, books + "/Cab.cbc");
    // Three stored pictures make two pages, because the two p1.jpg count as one. The backslash of
    // the stored name comes back as a slash in the cover's.
    QCOMPARE(cab.pages, 2);
    QCOMPARE(cab.cover, QStringLiteral("y/p1.jpg"));   // the one the open keeps
    const LibraryBook folder = Find(index, books + "/Pictures");
    QCOMPARE(folder.kind, QStringLiteral("FOLDER"));
    QCOMPARE(folder.pages, 4);

    // The page rule in force counts: all picture kinds take the .jpeg too.
    QVERIFY(WriteBook(books + "/Kinds.cbz", 0));
    QVERIFY(WriteZip(books + "/Kinds.cbz", {ZipTestEntry::file("a.jpeg", TestJpegBytes()),
                                            ZipTestEntry::file("b.jpg", TestJpegBytes())}));
    LibraryBook kinds;
    kinds.path = books + "/Kinds.cbz";
    // ProbeBook needs only the path set and works without an index. By default b.jpg alone counts;
    // with the second option on, a.jpeg does too. The second probe of the same book gives 2, not 1
    // + 2, so the count is replaced and not added to.
    ProbeBook(kinds, BookOptions{});
    QCOMPARE(kinds.pages, 1);
    ProbeBook(kinds, BookOptions{false, true, false});
    QCOMPARE(kinds.pages, 2);
}

void TestLibraryScan::rescanAndMoves()
{
    QTemporaryDir dir;
    const QString books = dir.path() + "/books";
    QVERIFY(WriteBook(books + "/One.cbz", 3, {}, 1));
    QVERIFY(WriteBook(books + "/Two.cbz", 5, {}, 2));
    QVERIFY(WriteBook(books + "/Three.cbz", 2, {}, 3));
    LibraryIndex index(dir.path() + "/library.sqlite");
    ReadingPlaces places(dir.path() + "/places.json");
    QVERIFY(index.addFolder(books));
    QCOMPARE(Scan(index, &places).read, 3);

    // Nothing changed: nothing is read again.
    ScanCounts again = Scan(index, &places);
    QCOMPARE(again.found, 3);
    QCOMPARE(again.read, 0);

    // Left at page 4 of Two, which is marked read too; then Two is renamed
    // into a subfolder and One is removed.
    QVERIFY(places.store(books + "/Two.cbz", {3, "p4.jpg"}));
    QVERIFY(index.setRead(books + "/Two.cbz", true));
    // Taken before the rename, since the row under the old path is gone after the next scan.
    const qint64 added = Find(index, books + "/Two.cbz").added;
    QVERIFY(QDir().mkpath(books + "/sub"));
    QVERIFY(QFile::rename(books + "/Two.cbz", books + "/sub/Two renamed.cbz"));
    QVERIFY(QFile::remove(books + "/One.cbz"));
    // Three changes: read again.
    QVERIFY(WriteBook(books + "/Three.cbz", 4, {}, 3));

    again = Scan(index, &places);
    // The two read are the renamed book, whose path is new, and Three, whose content changed.
    QCOMPARE(again.read, 2);
    QCOMPARE(again.moved, 1);
    // Two paths have vanished, but the old one of Two belongs to a move, so only One counts as
    // missing.
    QCOMPARE(again.missing, 1);
    const LibraryBook moved = Find(index, books + "/sub/Two renamed.cbz");
    QCOMPARE(moved.pages, 5);
    QVERIFY(moved.read);
    QCOMPARE(moved.added, added);
    // The row went along to the new path; none stays behind as missing.
    QCOMPARE(Find(index, books + "/Two.cbz").path, QString());
    QCOMPARE(places.find(books + "/sub/Two renamed.cbz")->page, QStringLiteral("p4.jpg"));
    QCOMPARE(Find(index, books + "/Three.cbz").pages, 4);
    QCOMPARE(Find(index, books + "/One.cbz").state, LibraryBook::State::Missing);

    // The page joined to the record is the stored index, which counts from 0: 3 is the fourth
    // page, p4.jpg.
    const QList<LibraryRecord> records = JoinPlaces(index.books(), places.all());
    for (const LibraryRecord &r : records)
        if (r.book.path.endsWith("Two renamed.cbz"))
            QCOMPARE(r.page, 3);

    // A missing book that comes back is present again; forgetting drops
    // only the missing.
    QVERIFY(WriteBook(books + "/Four.cbz", 1, {}, 9));
    // One is still gone, but the scan before had already marked it, so this count takes in only
    // books newly missed. Its row stays until forgetMissing drops it, which leaves Two renamed,
    // Three and Four.
    QCOMPARE(Scan(index, &places).missing, 0);
    QCOMPARE(index.forgetMissing(), 1);
    QCOMPARE(index.books().size(), 3);
    QVERIFY(index.integrityOk());
}

void TestLibraryScan::seriesOrderAndSearch()
{
    QTemporaryDir dir;
    const QString books = dir.path() + "/books";
    QVERIFY(WriteBook(books + "/z10.cbz", 1, Info("Harbour", "10", "<Writer>Jo_e</Writer>"), 1));
    QVERIFY(WriteBook(books + "/a2.cbz", 1, Info("Harbour", "2", "<Title>Night 100%</Title>"), 2));
    QVERIFY(WriteBook(books + "/m1.cbz", 1, Info("Harbour", "1.5"), 3));
    QVERIFY(WriteBook(books + "/v2.cbz", 1, Info("Harbour", "1", "<Volume>2</Volume>"), 4));
    QVERIFY(WriteBook(books + "/Loose.cbz", 1, {}, 5));
    LibraryIndex index(dir.path() + "/library.sqlite");
    QVERIFY(index.addFolder(books));
    Scan(index);

    QList<LibraryBook> all = index.books();
    std::sort(all.begin(), all.end(), SeriesLess);
    QStringList order;
    for (const LibraryBook &b : all)
        order << QFileInfo(b.path).fileName();
    // A book without a series comes first, then those without a volume by number, then volume 2,
    // although its number is 1. Numbers compare by value: 1.5, 2, 10; as text, 10 would come
    // before 2.
    QCOMPARE(order, (QStringList{"Loose.cbz", "m1.cbz", "a2.cbz", "z10.cbz", "v2.cbz"}));

    const auto names = [&](const QString &text) {
        QStringList out;
        for (const LibraryBook &b : index.search(text))
            out << QFileInfo(b.path).fileName();
        return out;
    };
    QCOMPARE(names("HARB").size(), 4);          // series, any case
    QCOMPARE(names("loose"), QStringList{"Loose.cbz"});   // file name
    QCOMPARE(names("100%"), QStringList{"a2.cbz"});       // title, % taken as it is
    // In an SQL LIKE pattern _ stands for any one character, so taken as a wildcard this would
    // also find Loose.cbz through its "ose".
    QCOMPARE(names("o_e"), QStringList{"z10.cbz"});       // writer, _ taken as it is
    QCOMPARE(names("books"), QStringList());              // not the folders above

    // Each book's next in its series, by number; a book without a series
    // is followed by the next of its folder; the last has none.
    QVERIFY(WriteBook(books + "/sub/Loose b.cbz", 1, {}, 6));
    QVERIFY(WriteBook(books + "/sub/Loose a.cbz", 1, {}, 7));
    QVERIFY(WriteBook(books + "/sub/Loose c.cbz", 1, {}, 8));
    QVERIFY(WriteBook(books + "/other/harbour.cbz", 1, Info("HARBOUR", "3"), 9));
    Scan(index);
    QVERIFY(QFile::remove(books + "/sub/Loose b.cbz"));
    Scan(index);   // marked missing: left out
    // Gives the next book's path below the books folder, with its leading slash, or an empty
    // string when nothing follows.
    const auto next = [&](const QString &name) {
        const std::optional<LibraryBook> b = NextInSeries(index.sameSeries(books + name), books + name);
        return b ? b->path.mid(books.size()) : QString();
    };
    QCOMPARE(next("/m1.cbz"), QStringLiteral("/a2.cbz"));
    QCOMPARE(next("/a2.cbz"), QStringLiteral("/other/harbour.cbz"));   // series of any case
    QCOMPARE(next("/other/harbour.cbz"), QStringLiteral("/z10.cbz"));
    QCOMPARE(next("/z10.cbz"), QStringLiteral("/v2.cbz"));             // the next volume
    QCOMPARE(next("/v2.cbz"), QString());
    // Loose b lies between the two by name but is missing, so it is passed over.
    QCOMPARE(next("/sub/Loose a.cbz"), QStringLiteral("/sub/Loose c.cbz"));
    QCOMPARE(next("/sub/Loose c.cbz"), QString());
    QCOMPARE(next("/Loose.cbz"), QString());   // alone in its folder without a series
    QCOMPARE(next("/not in the library.cbz"), QString());
}

void TestLibraryScan::foldersToWatch_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<QStringList>("watched");
    // The added folders come first, then the others by depth. Folders of equal depth are in order
    // of path, so /a/x stands before /b/q although the test passes them the other way round.
    QTest::newRow("all") << 100
                         << QStringList{"/a", "/b", "/a/x", "/b/q", "/a/x/y", "/a/x/y/z"};
    QTest::newRow("the shallowest first") << 4 << QStringList{"/a", "/b", "/a/x", "/b/q"};
    // The cap holds for the added folders too: /b is left out.
    QTest::newRow("the added folders first") << 1 << QStringList{"/a"};
}

void TestLibraryScan::foldersToWatch()
{
    QFETCH(int, cap);
    QFETCH(QStringList, watched);
    QCOMPARE(FoldersToWatch({"/a", "/b"}, {"/a/x/y/z", "/b/q", "/a/x", "/a/x/y"}, cap), watched);
}

void TestLibraryScan::scanListsTheFoldersUnderTheAddedOnes()
{
    QTemporaryDir dir;
    const QString books = dir.path() + "/books";
    QVERIFY(WriteBook(books + "/a/b/One.cbz", 1));
    QVERIFY(QDir().mkpath(books + "/empty/deeper"));
    LibraryIndex index(dir.path() + "/library.sqlite");
    QVERIFY(index.addFolder(books));
    QStringList folders = Scan(index).folders;
    folders.sort();
    // Folders without a book are listed as well, but the added folder itself is not.
    QCOMPARE(folders, (QStringList{books + "/a", books + "/a/b", books + "/empty",
                                   books + "/empty/deeper"}));
}

void TestLibraryScan::damagedIndexMovedAside()
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/library.sqlite";
    const QString books = dir.path() + "/books";
    QVERIFY(WriteBook(books + "/One.cbz", 2));
    {
        // The block closes the index before its file is overwritten below.
        LibraryIndex index(file);
        QVERIFY(index.addFolder(books));
        Scan(index);
    }
    // The 16 bytes are the header that every SQLite file starts with, its closing zero included,
    // hence the explicit length. The file passes for a database at first sight, but what follows
    // is not one.
    QVERIFY(WriteBytes(file, QByteArray("SQLite format 3\0", 16) + QByteArray(5000, '\x55')));
    LibraryIndex index(file);
    QVERIFY(!index.readOnly());
    QVERIFY2(index.message().contains("damaged"), qPrintable(index.message()));
    QCOMPARE(QDir(dir.path()).entryList({"library.sqlite.damaged-*"}).size(), 1);
    // The added folder is still known although the database was overwritten, so the scan finds One
    // again without another addFolder.
    QCOMPARE(index.folders(), QStringList{books});
    QCOMPARE(Scan(index).found, 1);
    QVERIFY(index.integrityOk());
}

void TestLibraryScan::readOnlyDataFolder()
{
    QTemporaryDir dir;
    // No folder to make one in (a file stands where it would go): an empty
    // library in memory, and a message.
    QVERIFY(WriteBytes(dir.path() + "/file", "x"));
    {
        LibraryIndex index(dir.path() + "/file/library.sqlite");
        QVERIFY(index.readOnly());
        QVERIFY2(index.message().contains("cannot be opened"), qPrintable(index.message()));
        QVERIFY(index.books().isEmpty());
        QVERIFY(!index.addFolder(dir.path()));
    }
    // Root may write whatever the permissions say, so the rest could not show a read-only folder.
    // The part above does not rest on permissions and has run by now.
    if (geteuid() == 0)
        QSKIP("permissions do not hold back root");
    const QString data = dir.path() + "/data";
    const QString books = dir.path() + "/books";
    QVERIFY(WriteBook(books + "/One.cbz", 2));
    {
        LibraryIndex index(data + "/library.sqlite");
        QVERIFY(index.addFolder(books));
        Scan(index);
    }
    // Without write permission on the folder SQLite cannot create its journal beside the database,
    // even where the file itself could be written. Reading still works.
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    {
        LibraryIndex index(data + "/library.sqlite");
        QVERIFY(index.readOnly());
        QVERIFY2(index.message().contains("cannot be written"), qPrintable(index.message()));
        QCOMPARE(index.books().size(), 1);   // still browses
        QVERIFY(!index.setRead(books + "/One.cbz", true));
        // The books folder stays writable, so there is a new book to record and the scan has to
        // report that it could not.
        QVERIFY(WriteBook(books + "/Two.cbz", 1));
        QVERIFY(Scan(index).failed);
    }
    // Write permission is given back so that the temporary folder can be removed with its contents
    // at the end.
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QTEST_GUILESS_MAIN(TestLibraryScan)
#include "test_libraryscan.moc"
