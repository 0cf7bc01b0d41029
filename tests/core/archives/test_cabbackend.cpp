// Cabinet books in the extraction worker: files land at the stored name with
// its folders, the result covers the whole cabinet, and hostile or broken
// cabinets (some crash this libarchive) end as a failed extraction.
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/workerrun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {

QStringList FilesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(dir.size() + 1);
    files.sort();
    return files;
}
}   // namespace

class TestCabBackEnd : public QObject {
    Q_OBJECT
private slots:
    void foldersAreKept()
    {
        QTemporaryDir root;
        const QString book = root.filePath("book.cbc");
        const QByteArray big(70000, 'z');   // spans several data blocks
        QVERIFY(WriteCab(book, {{"pages\\p1.jpg", "one"}, {"pages\\sub\\p2.png", big}, {"readme.txt", "r"}}));
        const WorkerRun run = RunWorkerForTest("cab", book, root.filePath("ws"));
        QVERIFY(run.ok);
        QVERIFY(!run.libraryFailure);
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(FilesBelow(root.filePath("ws")),
                 (QStringList{"pages/p1.jpg", "pages/sub/p2.png", "readme.txt"}));
        QCOMPARE(ReadAll(root.filePath("ws/pages/sub/p2.png")), big);
    }

    // The files are listed from the headers before any is written, and each
    // is told done once nothing later in the cabinet writes its name again.
    void filesListedBeforeWritten()
    {
        QTemporaryDir root;
        const QString book = root.filePath("book.cbc");
        QVERIFY(WriteCab(book, {{"p\\2.jpg", "old"}, {"1.jpg", "one"}, {"p\\2.jpg", "new"},
                                {"notes.txt", "n"}, {"..\\evil.jpg", "e"}}));
        const WorkerRun run = RunWorkerForTest("cab", book, root.filePath("ws"));
        QVERIFY(run.ok);
        QCOMPARE(run.events.mid(0, 5), (QStringList{"E:p/2.jpg", "E:1.jpg", "E:p/2.jpg",
                                                    "E:notes.txt", "S:p/2.jpg"}));
        QCOMPARE(run.started, (QStringList{"p/2.jpg", "1.jpg", "p/2.jpg", "notes.txt"}));
        QCOMPARE(run.done, (QStringList{"1.jpg", "p/2.jpg", "notes.txt"}));
        QCOMPARE(ReadAll(root.filePath("ws/p/2.jpg")), QByteArray("new"));
    }

    // What the headers name is what libarchive hands over: every file the
    // worker listed early is the one it then writes, in the same order. (Not
    // for names of broken UTF-8, which libarchive mends its own way; there
    // the early list is only a guess, and the lists at the end are the scan's.)
    void headerNamesAreTheLibrarys_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : {"libarchive/cab/test_read_format_cab_1.cab",
                              "libarchive/cab/test_read_format_cab_2.cab",
                              "libarchive/cab/test_read_format_cab_3.cab",
                              "libarchive/cab/test_read_format_cab_filename_cp932.cab",
                              "libmspack/cab/dir.cab", "libmspack/cab/case-utf8.cab",
                              "libmspack/cab/encoding-latin1.cab", "libmspack/cab/encoding-sjis.cab",
                              "libmspack/cab/normal_2files_2folders.cab",
                              "libmspack/cab/normal_255c_filename.cab",
                              "libmspack/cab/simple.cab"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void headerNamesAreTheLibrarys()
    {
        QFETCH(QString, file);
        QTemporaryDir root;
        const WorkerRun run = RunWorkerForTest("cab", ExternalTestFile(file), root.filePath("ws"));
        QVERIFY(run.ok);
        QVERIFY(!run.started.isEmpty());
        QCOMPARE(run.entries, run.started);
    }

    void hostileNamesAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("..\\") << QByteArray("..\\evil.jpg");
        QTest::newRow("../") << QByteArray("../../evil.jpg");
        QTest::newRow("absolute") << QByteArray("\\tmp\\evil.jpg");
        QTest::newRow("absolute /") << QByteArray("/tmp/evil.jpg");
        QTest::newRow("drive") << QByteArray("C:\\evil.jpg");
        QTest::newRow("inner ..") << QByteArray("a\\..\\..\\evil.jpg");
    }
    void hostileNamesAreSkipped()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir root;
        const QString book = root.filePath("book.cbc");
        QVERIFY(WriteCab(book, {{name, "evil"}, {"ok.jpg", "fine"}}));
        const WorkerRun run = RunWorkerForTest("cab", book, root.filePath("a/ws"));
        QVERIFY(run.ok);
        QCOMPARE(FilesBelow(root.path()), (QStringList{"a/ws/ok.jpg", "book.cbc"}));
    }

    void realCabinets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("files");
        QTest::newRow("stored") << "libarchive/cab/test_read_format_cab_1.cab" << true << 3;
        QTest::newRow("MSZIP") << "libarchive/cab/test_read_format_cab_2.cab" << true << 4;
        QTest::newRow("LZX") << "libarchive/cab/test_read_format_cab_3.cab" << true << 4;
        QTest::newRow("CP932 names") << "libarchive/cab/test_read_format_cab_filename_cp932.cab" << true << 2;
        QTest::newRow("folders") << "libmspack/cab/dir.cab" << true << 2;
        QTest::newRow("traversal names") << "libmspack/cab/dirwalk-vulns.cab" << true << 0;
        QTest::newRow("set, first part") << "libarchive/cab/multi/test_read_format_cab_multi.p1.cab" << false << 0;
        QTest::newRow("set of five") << "libmspack/cab/split-makecab/split-1.cab" << false << 0;
        // These two crash libarchive 3.6.2 in a plain read loop.
        QTest::newRow("LZX out of bounds") << "libarchive/cab-malformed/test_read_format_cab_lzx_oob.cab" << false << -1;
        QTest::newRow("skip malformed") << "libarchive/cab-malformed/test_read_format_cab_skip_malformed.cab" << false << -1;
        for (const QString &f : QDir(ExternalTestFile("libmspack/cab-malformed")).entryList(QDir::Files))
            QTest::newRow(qPrintable(f)) << "libmspack/cab-malformed/" + f << false << -1;
    }
    void realCabinets()
    {
        QFETCH(QString, file);
        QFETCH(bool, ok);
        QFETCH(int, files);
        QTemporaryDir root;
        const WorkerRun run = RunWorkerForTest("cab", ExternalTestFile(file), root.filePath("ws"));
        QVERIFY(run.ended);
        QCOMPARE(run.ok, ok);
        QVERIFY(run.messages.isEmpty());
        if (files >= 0)
            QCOMPARE(FilesBelow(root.filePath("ws")).size(), files);
        for (const QString &f : FilesBelow(root.path()))
            QVERIFY2(f.startsWith("ws/"), qPrintable(f));
    }

    // Inputs on which the fuzz target once found a fault (fuzz/regressions/cab/),
    // most of them names nesting folders past the system's path limit: each
    // opens normally, lists nothing the system cannot name, and the workspace
    // can then be removed by its paths, leaving nothing behind.
    void fuzzRegressions_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(VUMO_FUZZ_DATA "/regressions/cab"));
        for (const QString &f : dir.entryList(QDir::Files))
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    void fuzzRegressions()
    {
        QFETCH(QString, file);
        QTemporaryDir root;
        const QString book = root.filePath("book.cbc"), ws = root.filePath("ws");
        QVERIFY(QFile::copy(file, book));
        const WorkerRun run = RunWorkerForTest("cab", book, ws);
        QVERIFY(run.ended);
        QVERIFY(!run.libraryFailure);
        QVERIFY(run.messages.isEmpty());
        for (const QString &e : run.entries)
            QVERIFY(QFile::encodeName(ws + '/' + e).size() < PATH_MAX);
        QVERIFY(QDir(ws).removeRecursively());
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"book.cbc"});
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = MakeCab({{"a.jpg", QByteArray(1000, 'a')}});
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("not a cabinet") << QByteArray("hello, I am text\n");
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("header only") << good.left(40);
    }
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir root;
        const QString book = root.filePath("book.cbc");
        QVERIFY(WriteBytes(book, bytes));
        const WorkerRun run = RunWorkerForTest("cab", book, root.filePath("ws"));
        QVERIFY(run.ended);
        QVERIFY(!run.ok);
        QVERIFY(run.messages.isEmpty());
    }

    void missingFile()
    {
        QTemporaryDir root;
        const WorkerRun run = RunWorkerForTest("cab", root.filePath("none.cbc"), root.filePath("ws"));
        QVERIFY(!run.ok);
        QVERIFY(!run.libraryFailure);
    }
};

QTEST_GUILESS_MAIN(TestCabBackEnd)
#include "test_cabbackend.moc"
