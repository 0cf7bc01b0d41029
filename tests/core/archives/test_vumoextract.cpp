// vumo-extract BOOK DIR from outside: pages in the reader's order on standard
// output, the reader's messages on standard error, the exit status.
#include "core/book/leftout.h"
#include "core/book/samenames.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/workerrun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What one run left behind. The two streams stay apart so that a test can compare each in full and
// notice a message that lands among the pages.
struct Result {
    int exitCode = -1;
    QString out, err;
};

// Arguments reach the tool as a list with no shell between, so a path such as "Hero 01.cbz" needs
// no quoting. Both streams are read after the wait of up to 120 seconds and decoded as UTF-8.
Result RunTool(const QStringList &args)
{
    QProcess p;
    p.start(WorkerProgramForTests(), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
}   // namespace

// A slot ending in _data fills a table, and Qt Test runs the slot of the same name once for each
// of its rows. Books and output folders live in a temporary folder that goes away with the test.
class TestVumoExtract : public QObject {
    Q_OBJECT
private slots:
    // The expected texts are compared whole, so the order of the messages counts too: the warning
    // about the archive, then the picture of a kind left out, then the shared name.
    void zipPagesInReaderOrder()
    {
        QTemporaryDir root;
        const QString book = root.filePath("Hero 01.cbz");
        // Without switches the folders are dropped, so x/p2.jpg and P2.JPG meet as one name. The
        // page is listed once, in the spelling that came first.
        QByteArray raw = MakeZip({ZipTestEntry::file("x/p2.jpg"), ZipTestEntry::file("y/p10.jpg"),
                                  ZipTestEntry::file("P2.JPG"), ZipTestEntry::file("cover.png"),
                                  ZipTestEntry::file("notes.txt"), ZipTestEntry::file("scan.jpeg")});
        // Four bytes behind the archive's end must cost a warning only: the pages still come and
        // the exit status stays 0.
        QVERIFY(WriteBytes(book, raw + "junk"));
        // Neither new nor new/dir exists yet, so the tool has to make both levels.
        const Result r = RunTool({book, root.filePath("new/dir")});
        QCOMPARE(r.exitCode, 0);
        // Sorted, case-insensitive, duplicates once; p10 before p2. What
        // was left out (scan.jpeg, one of the p2.jpg) is told after the pages.
        QCOMPARE(r.out, QString("cover.png\np10.jpg\np2.jpg\n"));
        QCOMPARE(r.err, "Warning - Garbage at the end of the zipfile!\n" + LeftOutMessage(1) + "\n"
                            + SameNamesMessage(1) + "\n");
        // A file that is no page is extracted all the same, though standard output does not name
        // it.
        QVERIFY(QFile::exists(root.filePath("new/dir/notes.txt")));
    }

    // An archive that is missing or unreadable is told in words only: the missing book still ends
    // with status 0.
    void zipMessagesGoToStandardError()
    {
        QTemporaryDir root;
        const Result missing = RunTool({root.filePath("none.zip"), root.filePath("out")});
        QCOMPARE(missing.exitCode, 0);
        QCOMPARE(missing.out, QString());
        QCOMPARE(missing.err, QString("Input file does not exist\n"));
        const QString text = root.filePath("text.cbz");
        QVERIFY(WriteBytes(text, "not a zip"));
        QCOMPARE(RunTool({text, root.filePath("out")}).err,
                 QString("This archive is not a valid Zip archive\n"));
    }

    // The notes of pages an open left out go to standard error, each once,
    // as the reader shows them; the switches that keep those pages take
    // their notes away. Standard output holds only the pages.
    void leftOutNotesOnStandardError_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("notes");
        // The kinds note is for extra.webp, the names note for the 01.jpg found in both ch1 and
        // ch2. Each count is 1, and the kinds note comes first when both are due.
        const QString kinds = LeftOutMessage(1) + "\n", names = SameNamesMessage(1) + "\n";
        QTest::newRow("none") << QStringList() << "01.jpg\n02.jpg\n" << kinds + names;
        // The webp now counts as a page and sorts behind the digits. The shared 01.jpg remains, so
        // its note does too.
        QTest::newRow("all pictures") << QStringList{"--all-pictures"}
                                      << "01.jpg\n02.jpg\nextra.webp\n" << names;
        // With folders kept, ch1/01.jpg and ch2/01.jpg are two pages and no name is shared. The
        // webp is still left out.
        QTest::newRow("folders kept") << QStringList{"--keep-folders"}
                                      << "ch1/01.jpg\nch2/01.jpg\nch2/02.jpg\n" << kinds;
        QTest::newRow("both") << QStringList{"--keep-folders", "--all-pictures"}
                              << "ch1/01.jpg\nch2/01.jpg\nch2/02.jpg\nextra.webp\n" << QString();
    }
    void leftOutNotesOnStandardError()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, pages);
        QFETCH(QString, notes);
        QTemporaryDir root;
        const QString book = root.filePath("Chapters.cbz");
        QVERIFY(WriteZip(book, {ZipTestEntry::file("ch1/01.jpg"), ZipTestEntry::file("ch2/01.jpg"),
                                ZipTestEntry::file("ch2/02.jpg"), ZipTestEntry::file("extra.webp")}));
        // Switches must stand before the book, so they are put in front of the two paths.
        const Result r = RunTool(switches + QStringList{book, root.filePath("out")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, pages);
        QCOMPARE(r.err, notes);
    }

    // Cabinet pages keep their folders without any switch, unlike those of a ZIP. The stored
    // backslash is printed as a slash, and a.png comes first although it was stored second.
    void cabinetPagesAreScanned()
    {
        QTemporaryDir root;
        const QString book = root.filePath("book.cab");
        QVERIFY(WriteCab(book, {{"b\\x.jpg", "1"}, {"a.png", "2"}, {"c.txt", "3"}}));
        const Result r = RunTool({book, root.filePath("out")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString("a.png\nb/x.jpg\n"));
        QCOMPARE(r.err, QString());
        // A failed cabinet gives no pages, and no message either.
        const QString broken = root.filePath("broken.cbc");
        // Only the first 60 bytes are kept, so the cabinet breaks off early.
        QVERIFY(WriteBytes(broken, MakeCab({{"p.jpg", QByteArray(5000, 'p')}}).left(60)));
        const Result f = RunTool({broken, root.filePath("out2")});
        QCOMPARE(f.exitCode, 0);
        QCOMPARE(f.out, QString());
        QCOMPARE(f.err, QString());
    }

    // The last extension decides, so .bak hides the .cbz before it. No such file is made, yet the
    // answer is about the kind and not about a missing file.
    void unknownKindEndsWithAnError()
    {
        QTemporaryDir root;
        const Result r = RunTool({root.filePath("book.cbz.bak"), root.filePath("out")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QString("Unknown Format for that file\n"));
    }

    // Status 2 means wrong arguments, where 1 is an unknown kind. The second call has two
    // arguments, but the first is not a switch known here.
    void usage()
    {
        QCOMPARE(RunTool({}).exitCode, 2);
        QCOMPARE(RunTool({"--worker", "zip"}).exitCode, 2);
    }

    // The reading options that decide a book's pages, as switches before
    // the book: the pages come in the order the reader shows them in.
    void switchesFollowTheReader_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("pages");
        // Character order puts 10.jpg before 2.jpg because '1' is less than '2', and 1.jpg before
        // 10.jpg because '.' is less than '0'.
        const QString plain("1.jpg\n10.jpg\n11.jpg\n2.jpg\n9.jpg\n");
        const QString byValue("1.jpg\n2.jpg\n9.jpg\n10.jpg\n11.jpg\n");
        QTest::newRow("none") << QStringList() << plain;
        QTest::newRow("number order") << QStringList{"--number-order"} << byValue;
        // The names have no folders and are all .jpg, so the other two switches change nothing and
        // the result is that of number order alone.
        QTest::newRow("all three") << QStringList{"--keep-folders", "--all-pictures", "--number-order"}
                                   << byValue;
        QTest::newRow("any order, repeated")
            << QStringList{"--number-order", "--all-pictures", "--number-order", "--keep-folders"} << byValue;
        QTest::newRow("the others alone") << QStringList{"--all-pictures", "--keep-folders"} << plain;
    }
    void switchesFollowTheReader()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, pages);
        QTemporaryDir root;
        const QString book = root.filePath("Twelve.cbz");
        QList<ZipTestEntry> entries;
        // Stored in an order that matches neither expected list, so passing the archive's order
        // through would fail every row.
        for (const char *name : {"10.jpg", "2.jpg", "11.jpg", "1.jpg", "9.jpg"})
            entries << ZipTestEntry::file(name);
        QVERIFY(WriteZip(book, entries));
        const Result r = RunTool(switches + QStringList{book, root.filePath("out")});
        // The first failed comparison ends the test. With standard error in front, a failing run
        // is reported in the tool's own words.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, pages);
    }

    void switchesOnlyBeforeTheBook_data()
    {
        QTest::addColumn<QStringList>("args");
        // One letter too many: a switch must match whole, not by its beginning.
        QTest::newRow("unknown switch") << QStringList{"--number-orders", "b.cbz", "out"};
        QTest::newRow("after the book") << QStringList{"b.cbz", "out", "--number-order"};
        QTest::newRow("between") << QStringList{"b.cbz", "--number-order", "out"};
        // The switch does not count as one of the two paths, so the folder is missing here.
        QTest::newRow("no folder") << QStringList{"--number-order", "b.cbz"};
        QTest::newRow("switches alone") << QStringList{"--keep-folders", "--number-order"};
    }
    void switchesOnlyBeforeTheBook()
    {
        QFETCH(QStringList, args);
        QTemporaryDir root;
        // Only the paths are moved into the temporary folder. The switches stay as written, and a
        // wrongly made "out" would appear where the last check looks.
        for (QString &a : args)
            if (!a.startsWith("--"))
                a = root.filePath(a);
        const Result r = RunTool(args);
        // Arguments are judged before any work: usage goes to standard error, no page is printed
        // and the output folder is not made.
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith("usage: vumo-extract "), qPrintable(r.err));
        QVERIFY(!QFile::exists(root.filePath("out")));
    }
};

// The main made here uses QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestVumoExtract)
#include "test_vumoextract.moc"
