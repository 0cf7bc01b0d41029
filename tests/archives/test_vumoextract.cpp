// vumo-extract BOOK DIR from outside: pages in the reader's order on standard
// output, the reader's messages on standard error, the exit status.
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/workerrun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Result {
    int exitCode = -1;
    QString out, err;
};

// Blocks until the program ends, for at most 120000 ms, four times Qt's default wait. QProcess
// buffers both channels, so reading them after the end loses nothing.
Result RunTool(const QStringList &args)
{
    QProcess p;
    p.start(WorkerProgramForTests(), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
}   // namespace

class TestVumoExtract : public QObject {
    Q_OBJECT
private slots:
    void zipPagesInReaderOrder()
    {
        QTemporaryDir root;
        const QString book = root.filePath("Hero 01.cbz");
        // Of the six entries only three names are expected as pages: the folders are dropped, p2
        // and P2 fold into one, and neither notes.txt nor scan.jpeg is listed.
        QByteArray raw = MakeZip({ZipTestEntry::file("x/p2.jpg"), ZipTestEntry::file("y/p10.jpg"),
                                  ZipTestEntry::file("P2.JPG"), ZipTestEntry::file("cover.png"),
                                  ZipTestEntry::file("notes.txt"), ZipTestEntry::file("scan.jpeg")});
        QVERIFY(WriteBytes(book, raw + "junk"));
        // Neither new nor new/dir exists yet, so the run has to create the whole path.
        const Result r = RunTool({book, root.filePath("new/dir")});
        QCOMPARE(r.exitCode, 0);
        // Sorted, case-insensitive, duplicates once; p10 before p2.
        QCOMPARE(r.out, QString("cover.png\np10.jpg\np2.jpg\n"));
        // x/p2.jpg and P2.JPG were both written to one place: one page lost, and told.
        QCOMPARE(r.err, QString("Warning - Garbage at the end of the zipfile!\n"
                                "1 pages of this book have the same names as others and were not "
                                "shown. Options > Reading > Keep Book Folders shows them all.\n"));
        // Entries that are not pages are still written to disk, only left out of the output.
        QVERIFY(QFile::exists(root.filePath("new/dir/notes.txt")));
    }

    void zipMessagesGoToStandardError()
    {
        QTemporaryDir root;
        const Result missing = RunTool({root.filePath("none.zip"), root.filePath("out")});
        // A book that cannot be found still ends with status 0; only the text on standard error
        // tells of it.
        QCOMPARE(missing.exitCode, 0);
        QCOMPARE(missing.out, QString());
        QCOMPARE(missing.err, QString("Input file does not exist\n"));
        const QString text = root.filePath("text.cbz");
        QVERIFY(WriteBytes(text, "not a zip"));
        QCOMPARE(RunTool({text, root.filePath("out")}).err,
                 QString("This archive is not a valid Zip archive\n"));
    }

    void cabinetPagesAreScanned()
    {
        QTemporaryDir root;
        const QString book = root.filePath("book.cab");
        // Stored out of order and with a backslash: the output must be sorted, keep the folder b,
        // unlike the zip pages, and use a forward slash.
        QVERIFY(WriteCab(book, {{"b\\x.jpg", "1"}, {"a.png", "2"}, {"c.txt", "3"}}));
        const Result r = RunTool({book, root.filePath("out")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString("a.png\nb/x.jpg\n"));
        QCOMPARE(r.err, QString());
        // A failed cabinet gives no pages, and no message either.
        const QString broken = root.filePath("broken.cbc");
        QVERIFY(WriteBytes(broken, MakeCab({{"p.jpg", QByteArray(5000, 'p')}}).left(60)));
        const Result f = RunTool({broken, root.filePath("out2")});
        QCOMPARE(f.exitCode, 0);
        QCOMPARE(f.out, QString());
        QCOMPARE(f.err, QString());
    }

    void unknownKindEndsWithAnError()
    {
        QTemporaryDir root;
        // This file is not created, yet the message is about its kind: the last suffix, .bak,
        // decides, not the .cbz before it.
        const Result r = RunTool({root.filePath("book.cbz.bak"), root.filePath("out")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QString("Unknown Format for that file\n"));
    }

    void usage()
    {
        QCOMPARE(RunTool({}).exitCode, 2);
        // Two arguments, as many as a proper call has, yet still a usage error: the count alone
        // does not make a call valid.
        QCOMPARE(RunTool({"--worker", "zip"}).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestVumoExtract)
#include "test_vumoextract.moc"
