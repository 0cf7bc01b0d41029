// vumo-extract on the formats the reader decodes itself: pages in the
// reader's order, messages on standard error, the exit status, and the .wes
// disk question answered by the tool.
#include "support/fixtures.h"
#include "support/ownformat_writers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each case builds a small book in memory, writes it to disk, runs vumo-extract on it as a
// separate process and compares what came back. Run carries that result from Extract to the tests:
// the page names from standard output, the messages from standard error and the exit status. The
// table-driven test covers whole and damaged books of each format, and the last one a .wes book
// spread over several disks. All of them work below one shared temporary folder, so each case
// needs a subfolder name of its own.
struct Run {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

// Blocks until the tool ends, for up to a minute. Blank lines are dropped from both streams, so
// the final newline does not count as an entry.
Run Extract(const QString &book, const QString &dir)
{
    QProcess p;
    p.start(QStringLiteral(VUMO_BIN_DIR "/vumo-extract"), {book, dir});
    Run r;
    // A tool that cannot start, hangs or crashes leaves exitCode at -1, which no test expects. A
    // hung process is killed when p is destroyed.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return r;
}

} // namespace

class TestExtractOwnFormats : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;

private slots:
    void extracts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("exitCode");

        // Stored as p10, p2, p1, but expected by path: b/p1.JPG, b/p10.png, p2.jpg. notes.txt is
        // no page and must not be listed.
        const QByteArray cbv = CbvRecord("b", "p10.png", "x") + CbvRecord("", "p2.jpg", "x")
                               + CbvRecord("b", "p1.JPG", "x") + CbvRecord("", "notes.txt", "x");
        const QStringList cbvPages{"b/p1.JPG", "b/p10.png", "p2.jpg"};
        QTest::newRow("cbv") << "book.cbv" << cbv << cbvPages << QStringList() << 0;
        QTest::newRow("VUMO") << "Book.VUMO" << cbv << cbvPages << QStringList() << 0;
        // The cut falls in the last record, notes.txt, yet the whole pages before it are not
        // listed either.
        QTest::newRow("cbv damaged") << "bad.CbV" << cbv.left(cbv.size() - 3) << QStringList()
                                     << QStringList{"Stream read error"} << 1;

        ZlbWriter zlb;
        zlb.addFile("cover.png", "x");
        zlb.addFile("page 1.jpg", "x", true);
        zlb.addFile("readme", "x");
        zlb.packedList = true;
        QTest::newRow("ilib") << "lib.ILIB" << zlb.build()
                              << QStringList{"cover.png", "page 1.jpg"} << QStringList() << 0;
        QByteArray flipped = zlb.build();
        // One changed bit in the fourth byte is enough for the book to be refused.
        flipped[3] = char(flipped[3] ^ 1);
        QTest::newRow("ilib damaged")
            << "bad.ilib" << flipped << QStringList()
            << QStringList{"The archive file appears to be corrupted"} << 1;

        // Full Windows paths are stored, but only the last part becomes the page name: C:\s\a.jpg
        // gives a.jpg.
        const QByteArray wes = Wes::Header("t", 2) + Wes::File("C:\\s\\a.jpg", 0, "a")
                               + Wes::File("C:\\s\\b.png", 0, "b") + Wes::End();
        QTest::newRow("wes") << "scan.wes" << wes << QStringList{"a.jpg", "b.png"}
                             << QStringList() << 0;
        const QByteArray wesBroken = Wes::Header("t", 2) + Wes::File("C:\\s\\a.jpg", 0, "a")
                                     + Wes::Record("C:\\x.jpg", 0) + "nope" + Wes::End();
        // The reader shows the box and goes on with no pages.
        QTest::newRow("wes damaged") << "bad.WES" << wesBroken << QStringList()
                                     << QStringList{"Cannot read file"} << 0;
        // The QByteArray constructor stops at the zero, so this book is one byte long. It fails
        // with status 1, unlike the damaged book above.
        QTest::newRow("wes header") << "short.wes" << QByteArray("\x01\0") << QStringList()
                                    << QStringList{"Cannot read archive"} << 1;
    }

    void extracts()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, book);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, messages);
        QFETCH(int, exitCode);
        const QString dir = m_tmp.path() + "/" + QTest::currentDataTag();
        const QString path = dir + "/" + name;
        QVERIFY(WriteBytes(path, book));
        // Neither out nor out/new exists yet, so the tool has to make both levels, even for a book
        // it then fails on.
        const Run r = Extract(path, dir + "/out/new");
        QCOMPARE(r.err, messages);
        QCOMPARE(r.out, pages);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(QFileInfo(dir + "/out/new").isDir());
    }

    void answersTheDiskQuestion()
    {
        const QString dir = m_tmp.path() + "/set";
        // a.jpg starts on the first disk with "a1" and goes on in book.002 with "a2".
        WriteBytes(dir + "/book.wes", Wes::Header("", 0) + Wes::File("C:\\a.jpg", 0, "a1")
                                          + Wes::NextDisk("002"));
        WriteBytes(dir + "/book.002", Wes::Blocks("a2") + Wes::File("C:\\b.jpg", 0, "b")
                                          + Wes::NextDisk("003"));
        Run r = Extract(dir + "/book.wes", dir + "/out");
        // Volume 3 is missing: OK the first time, Cancel when it is asked for again.
        QCOMPARE(r.err, QStringList({"Please insert disk 2 and click OK to continue.",
                                     "Please insert disk 3 and click OK to continue.",
                                     "Please insert disk 3 and click OK to continue."}));
        // Cancelling gives no pages at all, not even a.jpg, whose data was complete, and still
        // counts as status 0.
        QCOMPARE(r.out, QStringList());
        QCOMPARE(r.exitCode, 0);

        // The last disk adds nothing to b.jpg and closes the book. The second run reuses the
        // output folder of the first.
        WriteBytes(dir + "/book.003", Wes::Blocks("") + Wes::End());
        r = Extract(dir + "/book.wes", dir + "/out");
        // One question for disk 2 and one for disk 3, each answered once.
        QCOMPARE(r.err.size(), 2);
        QCOMPARE(r.out, QStringList({"a.jpg", "b.jpg"}));
        QFile a(dir + "/out/a.jpg");
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArray("a1a2"));
    }
};

QTEST_GUILESS_MAIN(TestExtractOwnFormats)
#include "test_extract_ownformats.moc"
