// The 7z back-end with the real 7zz: what lands in the workspace, the exit
// code it reports once, and the cases where it must not write or wait.
#include "core/archives/sevenzipprocess.h"

#include "core/base/vumo_error.h"
#include "support/fixtures.h"
#include "support/sevenzipbooks.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// Runs the real 7zz through the back-end on books made on the spot and on a corpus of stored
// archives, then checks the exit code and the names found in the work folder. Most tests go
// through one helper that starts a run, waits in the event loop for the terminated signal and
// insists on getting it once. Tests that must act during a run, or that expect the start to throw,
// call Execute themselves and watch the signal with their own spy. The archiver is looked up on
// the PATH, so the suite depends on the machine having it.
QString RealArchiver()
{
    return QStandardPaths::findExecutable(QStringLiteral("7zz"));
}

// Runs the back-end to its end; the exit code it reported (-1: none).
qint64 RunToEnd(SevenZipProcess &p, const QString &book, const QString &workDir)
{
    // The spy has to be connected before the start, or an early signal would go uncounted.
    QSignalSpy spy(&p, &SevenZipProcess::terminated);
    p.Execute(SevenZipProcess::ArchiverPath(QString()), book, workDir);
    // wait() runs the event loop and returns at the first signal; two minutes without one count as
    // a hang and give -1.
    if (!spy.wait(120000))
        return -1;
    // Exactly once: nothing more turns up afterwards.
    QCoreApplication::processEvents();
    if (spy.size() != 1)
        return -1;
    // The code is an unsigned 32-bit number and the return type is 64 bits wide, so no exit code
    // can be mistaken for -1.
    return spy.at(0).at(0).value<quint32>();
}

} // namespace

class TestSevenZipProcess : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other tests and skips them all if it fails, so a missing
    // archiver shows up as one clear message.
    void initTestCase() { QVERIFY2(!RealArchiver().isEmpty(), "7zz is not installed"); }

    // A run the disk refused is told by the system error 7zz prints last
    // (its exit code says only that something failed).
    void writeRefusedInTheOutput_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("error");
        // The number in the text is what the result is compared with: 28 is ENOSPC and 122 is
        // EDQUOT on Linux. The last two rows expect 0, since an I/O error or damaged data is not a
        // refusal by the disk.
        QTest::newRow("disk full, as 7zz prints it")
            << QByteArray("Extracting archive: b.cb7\n--\nPath = b.cb7\nType = 7z\n\n\n"
                          "System ERROR:\nerrno=28 : No space left on device\n")
            << ENOSPC;
        QTest::newRow("quota") << QByteArray("System ERROR:\nerrno=122 : Disk quota exceeded\n")
                               << EDQUOT;
        QTest::newRow("another system error")
            << QByteArray("System ERROR:\nerrno=5 : Input/output error\n") << 0;
        QTest::newRow("a broken book") << QByteArray("ERROR: Data Error : p1.jpg\n") << 0;
    }
    void writeRefusedInTheOutput()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, error);
        QCOMPARE(SevenZipProcess::WriteRefusedIn(output), error);
    }

    void archiverBesideTheProgramComesFirst()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("vumo-reader"));
        // The program file is never created; only its folder matters. With no 7zz in that folder
        // yet, the lookup falls back to the one on the PATH.
        QCOMPARE(SevenZipProcess::ArchiverPath(program), RealArchiver());
        QVERIFY(QFile::link(RealArchiver(), dir.filePath(QStringLiteral("7zz"))));
        // The path of the link itself is expected, not the file it points to.
        QCOMPARE(SevenZipProcess::ArchiverPath(program), dir.filePath(QStringLiteral("7zz")));
    }

    // Names the archiver must take as one book path, never as switches.
    void awkwardBookNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << QStringLiteral("My Comics/Hero 1.cb7");
        QTest::newRow("dash") << QStringLiteral("-ao.7z");
        QTest::newRow("quotes") << QStringLiteral("it's \"the\" book.cb7");
        // On a 7zz command line a leading @ means a file that lists names, so this book must not
        // be taken for such a list.
        QTest::newRow("list file") << QStringLiteral("@pages.7z");
    }
    void awkwardBookNames()
    {
        QFETCH(QString, name);
        QTemporaryDir src, out;
        QVERIFY(WriteJpeg(src.filePath("chapter 1/01.jpg"), MakeTestPicture(8, 8, 1)));
        QVERIFY(WritePng(src.filePath("chapter 2/02.png"), MakeTestPicture(8, 8, 2)));
        QVERIFY(WriteBytes(src.filePath("notes.txt"), "n"));
        QTemporaryDir books;
        const QString book = books.filePath(name);
        // The "spaces" row puts the book in a subfolder that does not exist yet.
        QDir().mkpath(QFileInfo(book).absolutePath());
        QVERIFY(Make7zArchive(book, src.path(), {"chapter 1", "chapter 2", "notes.txt"}));
        SevenZipProcess p;
        // The work folder is handed over with a trailing slash, which QTemporaryDir::path() does
        // not supply.
        QCOMPARE(RunToEnd(p, book, out.path() + '/'), 0);
        // Flat: the folders are dropped, and their empty copies cleared away.
        QCOMPARE(MarkedTree(out.path()), QStringList({"01.jpg", "02.png", "notes.txt"}));
    }

    // Every 7z file of the external corpus: what it extracts (flat) and
    // whether the archiver calls it a success.
    void externalArchives_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("success");
        const QString la = QStringLiteral("libarchive/7z/test_read_format_7zip_");
        const QStringList file1{"file1"};
        const QStringList four{"file1", "file2", "file3", "file4"};
        QTest::newRow("copy") << la + "copy.7z" << file1 << true;
        QTest::newRow("copy folder") << la + "copy_2.7z" << four << true;
        QTest::newRow("lzma1") << la + "lzma1.7z" << file1 << true;
        QTest::newRow("lzma2") << la + "lzma2.7z" << file1 << true;
        QTest::newRow("lzma1 solid") << la + "lzma1_2.7z" << four << true;
        QTest::newRow("two codecs")
            << la + "lzma1_lzma2.7z"
            << (four + QStringList{"zfile1", "zfile2", "zfile3", "zfile4"}) << true;
        QTest::newRow("second") << la + "extract_second.7z" << QStringList{"first.txt", "second.txt"}
                                << true;
        QTest::newRow("ppmd") << la + "ppmd.7z" << QStringList{"ppmd_test.txt"} << true;
        QTest::newRow("ppmd small")
            << la + "ppmd_small_block.7z"
            << QStringList{"test0.dat", "test1.dat", "test2.dat", "test3.dat"} << true;
        QTest::newRow("bzip2") << la + "bzip2.7z" << file1 << true;
        QTest::newRow("deflate") << la + "deflate.7z" << file1 << true;
        QTest::newRow("bcj") << la + "bcj_lzma2.7z" << QStringList{"x86exe"} << true;
        QTest::newRow("bcj2") << la + "bcj2_lzma2_1.7z" << QStringList{"x86exe"} << true;
        QTest::newRow("delta") << la + "delta_lzma2.7z" << file1 << true;
        QTest::newRow("arm64") << la + "lzma2_arm64.7z" << QStringList{"hw-arm64"} << true;
        QTest::newRow("empty archive") << la + "empty_archive.7z" << QStringList{} << true;
        QTest::newRow("empty file") << la + "empty_file.7z" << QStringList{"empty"} << true;
        QTest::newRow("properties") << la + "archive_properties.7z" << QStringList{"empty"}
                                    << true;
        QTest::newRow("attributes")
            << la + "win_attrib.7z"
            << QStringList{"archive_file.txt", "hidden_file.txt", "readonly_file.txt",
                           "system_file.txt"}
            << true;
        // The link in the archive is left out of the expected files, and dropping it must not turn
        // the run into a failure.
        QTest::newRow("symlink") << la + "symbolic_name.7z" << file1 << true;
        QTest::newRow("digests") << la + "packinfo_digests.7z" << QStringList{"a.txt", "b.txt"}
                                 << true;
        QTest::newRow("zstd") << la + "zstd.7z" << QStringList{} << false;
        QTest::newRow("solid zstd") << la + "solid_zstd.7z" << QStringList{} << false;
        const QString enc = QStringLiteral("libarchive/7z/encrypted/test_read_format_7zip_");
        QTest::newRow("encrypted") << enc + "encryption.7z" << QStringList{} << false;
        // Files and success are independent: here the readable file is kept although the run as a
        // whole fails.
        QTest::newRow("partly encrypted")
            << enc + "encryption_partially.7z" << QStringList{"bar_unencrypted.txt"} << false;
        QTest::newRow("encrypted header") << enc + "encryption_header.7z" << QStringList{}
                                          << false;
        QTest::newRow("encrypted names")
            << QStringLiteral("commons-compress/7z/bla.encrypted.7z") << QStringList{} << false;
        const QString bad = QStringLiteral("libarchive/7z-malformed/test_read_format_7zip_");
        for (const char *name : {"malformed", "malformed2", "malformed3", "malformed4",
                                 "malformed_numfiles_oom", "entries_oom", "folders_oom",
                                 "issue2765"})
            QTest::newRow(name) << bad + name + ".7z" << QStringList{} << false;
        QTest::newRow("end header corrupted")
            << QStringLiteral("commons-compress/7z/COMPRESS-542-endheadercorrupted.7z")
            << QStringList{} << false;
        QTest::newRow("empty mhc off") << QStringLiteral("commons-compress/7z/7z-empty-mhc-off.7z")
                                       << QStringList{"empty"} << true;
        QTest::newRow("hello") << QStringLiteral("commons-compress/7z/7z-hello-mhc-off-copy.7z")
                               << QStringList{"Hello world.txt"} << true;
    }
    void externalArchives()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, files);
        QFETCH(bool, success);
        QTemporaryDir out;
        SevenZipProcess p;
        const qint64 code = RunToEnd(p, ExternalTestFile(file), out.path() + '/');
        // Checked apart from the success flag, because a hang (-1) would otherwise pass for the
        // failure that some rows expect.
        QVERIFY(code >= 0);
        QCOMPARE(code == 0, success);
        // QStringList compares in order, and the rows list their names in whatever order reads
        // best.
        files.sort();
        QCOMPARE(MarkedTree(out.path()), files);
    }

    void solidArchiveWithFolders()
    {
        // 46 files in 10 folders; names repeated across folders meet at one path.
        QTemporaryDir out;
        SevenZipProcess p;
        QCOMPARE(RunToEnd(p, ExternalTestFile("commons-compress/7z/LZMA2-solid.7z"),
                          out.path() + '/'),
                 0);
        const QStringList got = MarkedTree(out.path());
        // 46 files end as 37 names, so 9 of them fall on a path that another file also uses.
        QCOMPARE(got.size(), 37);
        QVERIFY(got.contains("package.html"));
        QVERIFY(got.contains("BlockSort.java"));
    }

    void linksAreNeverCreated()
    {
        QTemporaryDir src, out, outside;
        QVERIFY(WriteBytes(src.filePath("page.jpg"), "jpeg"));
        // The link's target is never created, so a file appearing in that outside folder could
        // only have been written through the link.
        QVERIFY(QFile::link(outside.filePath("target.jpg"), src.filePath("away.jpg")));
        QVERIFY(QFile::link("page.jpg", src.filePath("near.jpg")));
        const QString book = src.filePath("links.7z");
        // With -snl the archive stores the links as links; without it 7zz would follow them and
        // pack what they point to.
        QVERIFY(Make7zArchive(book, src.path(), {"page.jpg", "away.jpg", "near.jpg"},
                              {QStringLiteral("-snl")}));
        SevenZipProcess p;
        QCOMPARE(RunToEnd(p, book, out.path() + '/'), 0);
        QCOMPARE(MarkedTree(out.path()), QStringList{"page.jpg"});
        // Leaving the link out of the work folder is not enough: nothing may have been written
        // where it points either.
        QVERIFY(MarkedTree(outside.path()).isEmpty());
    }

    void encryptedBookNeverWaitsForAPassword()
    {
        QTemporaryDir src, out;
        QVERIFY(WriteBytes(src.filePath("01.jpg"), "secret"));
        const QString book = src.filePath("locked.cb7");
        QVERIFY(Make7zArchive(book, src.path(), {"01.jpg"}, {QStringLiteral("-psecret")}));
        SevenZipProcess p;
        // 2 is 7-Zip's code for a fatal error. A run that stopped to ask for the password would
        // time out in the helper and give -1 instead.
        QCOMPARE(RunToEnd(p, book, out.path() + '/'), 2);
        QVERIFY(MarkedTree(out.path()).isEmpty());
    }

    void missingBookGivesNonZeroCode()
    {
        QTemporaryDir out;
        SevenZipProcess p;
        const qint64 code = RunToEnd(p, out.filePath("gone.7z"), out.path() + '/');
        // Greater than 0 rules out both success and the helper's -1 for a run that never reported.
        QVERIFY(code > 0);
    }

    void archiverThatCannotStart()
    {
        QTemporaryDir dir;
        SevenZipProcess p;
        QSignalSpy spy(&p, &SevenZipProcess::terminated);
        const QString missing = dir.filePath("7zz");
        try {
            p.Execute(missing, dir.filePath("book.7z"), dir.path() + '/');
            // QFAIL returns from the test function and does not throw a VumoError, so the handler
            // below cannot swallow it.
            QFAIL("started a missing archiver");
        } catch (const VumoError &e) {
            // The message must carry both the path that was tried and the system's reason, so that
            // a user can tell which program is missing.
            QVERIFY2(e.text().contains(missing), qPrintable(e.text()));
            QVERIFY2(e.text().contains("No such file or directory"), qPrintable(e.text()));
        }
        QVERIFY(!p.isRunning());
        QCoreApplication::processEvents();
        // A failed start is told by the exception alone; events are processed first so that a
        // queued signal would be caught here.
        QCOMPARE(spy.size(), 0);
        // Not stuck in the running state: a real archiver starts afterwards.
        QCOMPARE(RunToEnd(p, ExternalTestFile("libarchive/7z/test_read_format_7zip_copy.7z"),
                          dir.path() + '/'),
                 0);
    }

    void secondStartWhileRunningIsRefused()
    {
        QTemporaryDir src, out;
        const QString book = src.filePath("bomb.7z");
        QVERIFY(Make7zBomb(book, 1 << 20));
        SevenZipProcess p;
        QSignalSpy spy(&p, &SevenZipProcess::terminated);
        p.Execute(SevenZipProcess::ArchiverPath(QString()), book, out.path() + '/');
        // Execute returns while the archiver is still at work, which is what lets the second call
        // below meet a running process.
        QVERIFY(p.isRunning());
        try {
            p.Execute(SevenZipProcess::ArchiverPath(QString()), book, out.path() + '/');
            QFAIL("a second run started");
        } catch (const VumoError &e) {
            QCOMPARE(e.text(), QStringLiteral("Cannot perform this operation when process is running"));
        }
        QVERIFY(spy.wait(120000));
        // The refused call must leave the first run alone: it still ends with code 0 and signals
        // once.
        QCOMPARE(spy.at(0).at(0).value<quint32>(), 0u);
        QCOMPARE(spy.size(), 1);
    }

    // A book expanding past the limit is stopped and what it wrote removed,
    // whether one file outgrows it or many together do. The bombs are 256 MiB
    // of zeros in about 60 KB; the limit is scaled down with them (the real
    // one is 4 GiB).
    void bombIsStoppedAtTheSizeLimit_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("one file") << 1;
        // The 256 MiB are shared out, 8 MiB to a file. No single file reaches the 16 MiB limit, so
        // only a count over all files can stop this run.
        QTest::newRow("many files") << 32;
    }
    void bombIsStoppedAtTheSizeLimit()
    {
        QFETCH(int, files);
        QTemporaryDir src, out;
        const QString book = src.filePath("bomb.7z");
        QVERIFY(Make7zBomb(book, qint64(256) << 20, files));
        // Under 128 KiB packed against 256 MiB unpacked is a ratio above 2048, so the size of the
        // book itself gives no hint of what it expands to.
        QVERIFY(QFileInfo(book).size() < 128 * 1024);
        SevenZipProcess p;
        // Pins the default before it is lowered. The qint64 is needed because 4 << 30 is 2^32, too
        // large for a 32-bit int.
        QCOMPARE(p.sizeLimit(), qint64(4) << 30);
        p.setSizeLimit(qint64(16) << 20);
        const qint64 code = RunToEnd(p, book, out.path() + '/');
        QVERIFY(code > 0);
        // The exit code alone could come from any failure; this flag shows that the size limit
        // ended the run.
        QVERIFY(p.stoppedForSize());
        QVERIFY(MarkedTree(out.path()).isEmpty());
    }

    void destroyingStopsTheArchiver()
    {
        QTemporaryDir src, out;
        const QString book = src.filePath("bomb.7z");
        // 128 MiB keeps the archiver busy while staying well below the default 4 GiB limit, so the
        // limit is not what ends it.
        QVERIFY(Make7zBomb(book, qint64(128) << 20));
        qint64 pid = 0;
        {
            SevenZipProcess p;
            p.Execute(SevenZipProcess::ArchiverPath(QString()), book, out.path() + '/');
            // The process is reached as a QObject child of the back-end; its id is copied out
            // because the object is gone after the inner scope.
            QProcess *child = p.findChild<QProcess *>();
            QVERIFY(child);
            pid = child->processId();
            QVERIFY(pid > 0);
        }
        // On Linux the /proc entry stays until an ended process has been waited for, so the
        // destructor must both stop the archiver and collect it before returning.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    }
};

// No display is needed, but the QCoreApplication this creates is: the signal spies wait in its
// event loop.
QTEST_GUILESS_MAIN(TestSevenZipProcess)
#include "test_sevenzipprocess.moc"
