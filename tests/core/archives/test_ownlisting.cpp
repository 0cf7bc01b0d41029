// Our own readers tell where every record of a book lands before they unpack
// it (.cbv from the records' headers, .ilib from its entry list, .wes from
// its records and block lengths): for a table of books, with the book's
// folders kept or not, odd and unsafe names and names met twice, the files
// the listing names are exactly the files the extraction writes.
#include "core/archives/shcarchive.h"
#include "core/archives/zlbarchive.h"
#include "core/archives/zlibmultiple.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"

#include <QSet>
#include <QtTest>

namespace {
// One file of a test book. Both parts go to the writers unchecked, so a folder may be empty, end
// in a backslash or climb with "..".
struct Stored {
    QByteArray folder; // '\' between parts
    QByteArray name;
};

// Just the records one after another, with no header and no end mark added.
QByteArray CbvBook(const QList<Stored> &files)
{
    QByteArray book;
    for (int i = 0; i < files.size(); ++i)
        book += CbvRecord(files[i].folder, files[i].name, Content(100 + i, i));
    return book;
}

// The folder is handed over apart from the name, and the flag argument is set for files at odd
// positions, so one book mixes both settings.
QByteArray IlibBook(const QList<Stored> &files)
{
    ZlbWriter zlb;
    for (int i = 0; i < files.size(); ++i)
        zlb.addFile(files[i].name, Content(100 + i, i), i % 2 == 1, files[i].folder);
    zlb.packedList = true;
    return zlb.build();
}

// This format gets folder and name as one stored path. An empty folder adds no leading backslash,
// while "ch1\" yields a doubled one that the reader must fold into ch1/p1.jpg.
QByteArray WesBook(const QList<Stored> &files)
{
    QByteArray book = Wes::Header("t", 0);
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray stored =
            files[i].folder.isEmpty() ? files[i].name : files[i].folder + '\\' + files[i].name;
        book += Wes::File(stored, 0, Content(20000 + i, i), 16384, i % 2 == 0);
    }
    return book + Wes::End();
}

// The distinct files the listing names, sorted.
QStringList Named(const QStringList &targets)
{
    // Empty targets belong to no file and are left out. A set is needed because names met twice
    // are one file on disk: "ilib chapters" has six entries but four names, p1.jpg being met three
    // times.
    QSet<QString> named;
    for (const QString &t : targets)
        if (!t.isEmpty())
            named.insert(t);
    QStringList out(named.cbegin(), named.cend());
    out.sort();
    return out;
}

// Folders are dropped, since the listing names files alone. Sorting matches the order Named()
// gives.
QStringList Files(const QString &root)
{
    QStringList files;
    for (const QString &entry : Tree(root))
        if (QFileInfo(root + '/' + entry).isFile())
            files << entry;
    files.sort();
    return files;
}
} // namespace

class TestOwnListing : public QObject {
    Q_OBJECT

private slots:
    // The expected lists must be written in sorted, case-sensitive order, as the test compares
    // them with sorted lists item by item.
    void listingNamesWhatIsWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("keepFolders");
        QTest::addColumn<QStringList>("files");

        // ch1/p1.jpg is stored twice, once with a trailing backslash on the folder, and both must
        // land on one path.
        const QList<Stored> chapters{{"ch2", "p1.jpg"},   {"", "cover.png"}, {"ch1\\", "p1.jpg"},
                                     {"", "info.txt"},    {"ch1", "p2.jpg"}, {"ch1", "p1.jpg"}};
        // The danger sits in the folder in some entries and in the name in others, which is why
        // dropping folders changes the result.
        const QList<Stored> unsafe{{"..", "evil.jpg"},    {"", "..\\up.jpg"}, {"a\\..\\..", "b.jpg"},
                                   {"", "C:x.jpg"},       {"x", "ok.jpg"},    {"", "FILE:LIST"},
                                   {"C:\\Scans", "s.jpg"}, {"", "top.jpg"}};
        QTest::newRow("cbv chapters") << "cbv" << CbvBook(chapters) << true
                                      << QStringList{"ch1/p1.jpg", "ch1/p2.jpg", "ch2/p1.jpg",
                                                     "cover.png", "info.txt"};
        // Five of the eight entries are refused whole: three climb with ".." and two begin with a
        // drive.
        QTest::newRow("cbv unsafe")
            << "cbv" << CbvBook(unsafe) << true << QStringList{"FILE:LIST", "top.jpg", "x/ok.jpg"};
        QTest::newRow("ilib chapters, folders kept")
            << "ilib" << IlibBook(chapters) << true
            << QStringList{"ch1/p1.jpg", "ch1/p2.jpg", "ch2/p1.jpg", "cover.png", "info.txt"};
        QTest::newRow("ilib chapters")
            << "ilib" << IlibBook(chapters) << false
            << QStringList{"cover.png", "info.txt", "p1.jpg", "p2.jpg"};
        QTest::newRow("ilib unsafe, folders kept")
            << "ilib" << IlibBook(unsafe) << true
            << QStringList{"FILE:LIST", "top.jpg", "x/ok.jpg"};
        QTest::newRow("ilib unsafe")
            << "ilib" << IlibBook(unsafe) << false
            << QStringList{"FILE:LIST", "b.jpg", "evil.jpg", "ok.jpg", "s.jpg", "top.jpg"};
        QTest::newRow("wes chapters, folders kept")
            << "wes" << WesBook(chapters) << true
            << QStringList{"ch1/p1.jpg", "ch1/p2.jpg", "ch2/p1.jpg", "cover.png", "info.txt"};
        QTest::newRow("wes chapters")
            << "wes" << WesBook(chapters) << false
            << QStringList{"cover.png", "info.txt", "p1.jpg", "p2.jpg"};
        // Here a drive is cut off, not refused: "C:\Scans\s.jpg" becomes Scans/s.jpg and "C:x.jpg"
        // becomes x.jpg. Climbing paths and FILE:LIST are left out.
        QTest::newRow("wes unsafe, folders kept")
            << "wes" << WesBook(unsafe) << true
            << QStringList{"Scans/s.jpg", "top.jpg", "x.jpg", "x/ok.jpg"};
        QTest::newRow("wes unsafe")
            << "wes" << WesBook(unsafe) << false
            << QStringList{"b.jpg", "evil.jpg", "ok.jpg", "s.jpg", "top.jpg", "up.jpg",
                           "x.jpg"};
    }
    // The listing is taken before anything is unpacked, while the workspace is still empty.
    void listingNamesWhatIsWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, keepFolders);
        QFETCH(QStringList, files);
        QTemporaryDir tmp;
        const QString book = tmp.filePath("book." + kind);
        QVERIFY(WriteBytes(book, bytes));
        const QString ws = tmp.filePath("ws/");
        QVERIFY(QDir().mkpath(ws));
        QStringList targets;
        if (kind == "cbv") {
            // Starts false, so the call itself must report success.
            bool complete = false;
            targets = TJvZlibMultiple::ListFile(book, ws, true, &complete);
            QVERIFY(complete);
            TJvZlibMultiple().UnpackFile(book, ws, true, true);
        } else if (kind == "ilib") {
            TZLBArchive zlb;
            // Set before both calls: listing and extraction must work with the same folder
            // setting.
            zlb.ExtractWithPath = keepFolders;
            QVERIFY(zlb.Open(book));
            targets = zlb.TargetPaths(ws);
            QCOMPARE(targets.size(), zlb.EntryCount());
            zlb.ExtractAll(ws);
        } else {
            TSHCArchive shc;
            shc.RestoreFolders = keepFolders;
            const TSHCArchive::Listing listing = shc.ListRecords(book, ws);
            QVERIFY(listing.complete);
            // The two lists run in parallel, one offset for one target.
            QCOMPARE(listing.offsets.size(), listing.targets.size());
            targets = listing.targets;
            QVERIFY(shc.RestoreAll(book, ws));
        }
        // Both sides are held against the same list, so a file named but not written fails, and so
        // does one written but not named.
        QCOMPARE(Named(targets), files);
        QCOMPARE(Files(ws), files);
    }

    // A book the listing cannot read to its end says so; what it listed
    // before that point stays.
    void damagedBooksListPartly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("targets");
        const QByteArray two = CbvRecord("", "a.jpg", "aa") + CbvRecord("", "b.jpg", "bb");
        // The cut falls inside the second record, which is then not listed at all.
        QTest::newRow("cbv cut") << "cbv" << two.chopped(3) << QStringList{"a.jpg"};
        QTest::newRow("cbv no size")
            << "cbv" << CbvRecord("", "a.jpg", "aa") + CbvRawRecord("", "b.jpg", 2, 0, "")
            << QStringList{"a.jpg"};
        const QByteArray wesOne = Wes::Header("", 0) + Wes::File("C:\\a.jpg", 0, "aa");
        QTest::newRow("wes no end") << "wes" << wesOne << QStringList{"a.jpg"};
        // Unlike .cbv, a .wes record is listed once its name is read, so b.jpg appears although
        // its blocks are bad.
        QTest::newRow("wes bad mark") << "wes"
                                      << wesOne + Wes::Record("C:\\b.jpg", 0) + "EC9" + Wes::End()
                                      << QStringList{"a.jpg", "b.jpg"};
        // The block's 16385 bytes are all there, so it is the length, one above the 16384 used in
        // WesBook(), that stops the listing.
        QTest::newRow("wes long block")
            << "wes" << wesOne + Wes::Record("C:\\b.jpg", 0) + Wes::Magic()
                            + LittleEndian32(16385) + QByteArray(16385, 'x') + Wes::EndOfBlocks()
                            + Wes::End()
            << QStringList{"a.jpg", "b.jpg"};
        // The book goes on in another volume, so this file alone cannot be complete.
        QTest::newRow("wes volumes")
            << "wes" << wesOne + Wes::NextDisk("002") << QStringList{"a.jpg"};
    }
    void damagedBooksListPartly()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, targets);
        QTemporaryDir tmp;
        const QString book = tmp.filePath("book." + kind);
        QVERIFY(WriteBytes(book, bytes));
        if (kind == "cbv") {
            // Starts true, so the call must clear it.
            bool complete = true;
            QCOMPARE(TJvZlibMultiple::ListFile(book, tmp.path(), true, &complete), targets);
            QVERIFY(!complete);
        } else {
            const TSHCArchive::Listing listing = TSHCArchive().ListRecords(book, tmp.path());
            QCOMPARE(listing.targets, targets);
            QVERIFY(!listing.complete);
        }
    }
};

QTEST_MAIN(TestOwnListing)
#include "test_ownlisting.moc"
