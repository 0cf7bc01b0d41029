// Opening RAR and 7z books on the real main window: pages and lists, the
// progress bar, captions, the messages of each branch and what a broken,
// locked or endless book does to the window.
#include "core/archives/sevenzipprocess.h"
#include "core/book/booksession.h"
#include "gui/viewer/pageview.h"
#include "gui/window/opencommands.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/rarwriter.h"
#include "support/readerfixture.h"
#include "support/sevenzipbooks.h"
#include "support/workerrun.h"

#include <QDirIterator>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Checks what the window is left with after a RAR or 7z book has been opened, whether it opened
// well or failed. A typical test writes a book into m_books, the temporary folder shared by the
// whole class, and opens it in a ReaderFixture window. It then compares the page list, the
// extracted files, the caption and what the prompter collected. The book reaches the window as an
// argument of start(), through File1Click with a prepared dialog answer, or straight through
// OpenBook. initTestCase has to run first, because the book builders take their pictures from
// m_jpeg.
class TestOpenRar7z : public QObject {
    Q_OBJECT
    QTemporaryDir m_books;
    // Element 0 is the content of the p2 pages and element 1 that of the p10 pages. The bytes must
    // differ, because badBooks_data searches a finished archive for element 1 to find where the
    // second page starts.
    QByteArray m_jpeg[2];

    // The entries mix both path separators, an upper-case extension and a folder whose name
    // contains .png. Exactly two of the five count as pages, and they sort as text, so p10 comes
    // before p2. Order matters here: badBooks_data damages the entry at index 2, and rarBook
    // expects the extracted list in this order.
    QList<RarEntry> rarPages()
    {
        return {{"Hero", {}, RarEntry::Directory},
                {"Hero\\p2.jpg", m_jpeg[0], RarEntry::File},
                {"Hero/p10.JPG", m_jpeg[1], RarEntry::File},
                {"Hero/notes.txt", "n", RarEntry::File},
                {"cover.png.d", {}, RarEntry::Directory}};
    }
    // Packs two pages from different folders and a text file, and returns the path of the archive,
    // or an empty string when packing fails. The source folder is deleted on return, so the
    // archive has to be complete by then.
    QString sevenZipBook(const QString &name)
    {
        QTemporaryDir src;
        WriteBytes(src.filePath("Hero/p2.jpg"), m_jpeg[0]);
        WriteBytes(src.filePath("Villain/p10.jpg"), m_jpeg[1]);
        WriteBytes(src.filePath("notes.txt"), "n");
        const QString path = m_books.filePath(name);
        // The name may carry a folder, as "My Comics/-Hero 1.cb7" does, and that folder has to
        // exist before the archive is written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        return Make7zArchive(path, src.path(), {"Hero", "Villain", "notes.txt"}) ? path
                                                                                  : QString();
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        m_jpeg[0] = TestJpegBytes(1);
        m_jpeg[1] = TestJpegBytes(2);
    }
    // Qt Test calls this after each test function and data row, also when a check has failed and
    // returned early. Without it the hook set by rarWorkerCrash would stay in the environment for
    // the tests that follow.
    void cleanup() { qunsetenv("VUMO_WORKER_TEST_HOOK"); }

    void formats_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("rar4") << int(RarFormat::Rar4);
        QTest::newRow("rar5") << int(RarFormat::Rar5);
    }

    // Every header listed in archive order with its folder, pages sorted,
    // the bar moving one entry at a time and back to 0 at the end.
    void rarBook_data() { formats_data(); }
    void rarBook()
    {
        QFETCH(int, format);
        const QString book = m_books.filePath("Hero 01.cbr");
        QVERIFY(WriteRarArchive(book, rarPages(), RarFormat(format)));
        ReaderFixture f;
        TfrmReader &r = f.start();
        QStringList bar;
        // Notes value and maximum together, so the list shows the total as well as the steps.
        // Folders count too: five entries give 1/5 to 5/5, and the return to zero gives 0/5.
        connect(r.pbar, &QProgressBar::valueChanged, this,
                [&](int v) { bar << QStringLiteral("%1/%2").arg(v).arg(r.pbar->maximum()); });
        f.prompter.openFileAnswers = {book};
        r.openCommands().File1Click();
        const QString ws = r.book.FWorkDir;
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, ws),
                 (QStringList{"Hero", "Hero/p2.jpg", "Hero/p10.JPG", "Hero/notes.txt",
                              "cover.png.d"}));
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), (QStringList{"Hero/p10.JPG", "Hero/p2.jpg"}));
        QCOMPARE(r.book.FLastIndex, 1);
        QVERIFY(r.book.FExtractDone);
        // (The thumbnail strip moves the bar afterwards.)
        QCOMPARE(bar.mid(0, 6), (QStringList{"1/5", "2/5", "3/5", "4/5", "5/5", "0/5"}));
        QCOMPARE(Tree(ws), (QStringList{"Hero", "Hero/notes.txt", "Hero/p10.JPG",
                                           "Hero/p2.jpg", "cover.png.d"}));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (Hero 01.cbr)"));
        QVERIFY(!r.imgPage->picture().isNull());
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
    }

    void rarVolumeSet()
    {
        const QStringList volumes = WriteRarVolumes(m_books.filePath("Saga"), rarPages(),
                                                    RarFormat::Rar4, 300, true);
        // Makes sure the book really was split; with a single volume the checks below would prove
        // nothing about joining.
        QVERIFY(volumes.size() > 3);
        ReaderFixture f;
        TfrmReader &r = f.start({volumes.first()});
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir),
                 (QStringList{"Hero/p10.JPG", "Hero/p2.jpg"}));
        // Index 1 is p2.jpg, because p10.JPG sorts before it. Its full size shows that the page
        // came out whole although only the first volume was named.
        QCOMPARE(QFileInfo(r.book.FPages.items().at(1)).size(), qint64(m_jpeg[0].size()));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // No header reported: no pages, FLastIndex stays at the 0 it was reset
    // to, and the common tail still names the book.
    void rarWithoutPages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("messages");
        // The bytes are read into memory because the temporary folder goes at the end of the inner
        // block. Both rows can then be written to odd.rar in the same way by the test.
        QByteArray empty;
        {
            QTemporaryDir d;
            WriteRarArchive(d.filePath("e.rar"), {}, RarFormat::Rar5);
            QFile file(d.filePath("e.rar"));
            file.open(QIODevice::ReadOnly);
            empty = file.readAll();
        }
        QTest::newRow("empty archive") << empty << QStringList{};
        QTest::newRow("not a rar") << QByteArray("this is not a rar archive")
                                   << QStringList{"Unable to open that file"};
    }
    void rarWithoutPages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        const QString book = m_books.filePath("odd.rar");
        QVERIFY(WriteBytes(book, bytes));
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        QCOMPARE(f.prompter.messages, messages);
        QVERIFY(r.book.FPages.items().isEmpty());
        QCOMPARE(r.book.FLastIndex, 0);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (odd.rar)"));
        QVERIFY(r.ToolButton21->isEnabled());
    }

    // A worker that dies is the library failing: the message once, the
    // entries reported before stay listed.
    void rarWorkerCrash()
    {
        const QString book = m_books.filePath("crash.cbr");
        QVERIFY(WriteRarArchive(book, rarPages(), RarFormat::Rar5));
        // Has to be set before start(), which already opens the book when it is given one.
        qputenv("VUMO_WORKER_TEST_HOOK", "abort");
        ReaderFixture f;
        f.workerProgram = StandInWorkerForTests();
        TfrmReader &r = f.start({book});
        QCOMPARE(f.prompter.messages, QStringList{"Unable to open that file"});
        QCOMPARE(RelativePaths(r.book.FExtractedFiles, r.book.FWorkDir),
                 QStringList{"before-abort.jpg"});
    }

    // Flat pages, the extracted files are the pages, the path with spaces
    // and a leading dash reaches 7zz whole.
    void sevenZipBook()
    {
        const QString first = m_books.filePath("first.cbr");
        // A RAR book with folders is opened first, so that the workspace holds something the
        // second open has to clear. The path in ws is read once and used for both books, so the
        // workspace must also stay the same folder.
        QVERIFY(WriteRarArchive(first, rarPages(), RarFormat::Rar4));
        const QString book = sevenZipBook("My Comics/-Hero 1.cb7");
        QVERIFY(!book.isEmpty());
        ReaderFixture f;
        TfrmReader &r = f.start({first});
        const QString ws = r.book.FWorkDir;
        f.prompter.openFileAnswers = {book};
        r.openCommands().File1Click();
        QCOMPARE(RelativePaths(r.book.FPages.items(), ws), (QStringList{"p10.jpg", "p2.jpg"}));
        // Unlike a RAR book, a 7z book lists only its pages as extracted: notes.txt is on disk, as
        // the tree below shows, but in neither list.
        QCOMPARE(r.book.FExtractedFiles, r.book.FPages.items());
        QCOMPARE(r.book.FLastIndex, 1);
        // The RAR book's files went before; its folders and 7zz's are gone.
        QCOMPARE(Tree(ws), (QStringList{"notes.txt", "p10.jpg", "p2.jpg"}));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (-Hero 1.cb7)"));
        QVERIFY(!r.imgPage->picture().isNull());
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.prompter.errors.isEmpty());
    }

    void sevenZipFailureShowsTheCode()
    {
        ReaderFixture f;
        TfrmReader &r = f.start({ExternalTestFile(
            "libarchive/7z/encrypted/test_read_format_7zip_encryption_partially.7z")});
        QCOMPARE(f.prompter.messages, QStringList{"Term 2"});
        QVERIFY(r.book.FPages.items().isEmpty());
        // An empty page list gives -1 here, whereas a RAR book without pages leaves 0; the two
        // branches differ and both values are pinned.
        QCOMPARE(r.book.FLastIndex, -1);
        QVERIFY(r.book.FExtractDone);
        QCOMPARE(r.windowTitle(),
                 QString("Vumo - Reader (test_read_format_7zip_encryption_partially.7z)"));
    }

    // 7zz beside the program comes first; one that cannot be started ends
    // the open with the system's reason, the loading caption stays.
    void sevenZipArchiverCannotStart()
    {
        const QString book = sevenZipBook("start.7z");
        ReaderFixture f;
        const QString beside = f.programDir() + "/7zz";
        // The file exists and may be executed, but the interpreter named in its first line does
        // not exist. The system then refuses to start it with "No such file or directory", the
        // text checked below, even though the script itself is there.
        QVERIFY(WriteBytes(beside, "#!/nonexistent/interpreter\n"));
        QVERIFY(QFile::setPermissions(beside, QFile::ReadOwner | QFile::ExeOwner));
        TfrmReader &r = f.start({book});
        // A program that cannot be started is reported through errors, not through messages, where
        // an archive that 7zz rejects ends up.
        QCOMPARE(f.prompter.errors.size(), 1);
        QVERIFY2(f.prompter.errors.at(0).contains(beside), qPrintable(f.prompter.errors.at(0)));
        QVERIFY(f.prompter.errors.at(0).contains("No such file or directory"));
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader ( -- Loading -- )"));
        // The window is still usable: with the archiver gone, the next
        // open uses the one on PATH.
        QVERIFY(QFile::remove(beside));
        r.opener().OpenBook(book);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir),
                 (QStringList{"p10.jpg", "p2.jpg"}));
    }

    // Broken and hostile books: each ends as its branch says, nothing lands
    // outside the workspace, and the next book opens normally.
    void badBooks_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("pages");
        const QString cannot = QStringLiteral("Unable to open that file");
        QTemporaryDir src;
        const QString dir = m_books.filePath("bad");
        QDir().mkpath(dir);
        QList<RarEntry> entries = rarPages();
        // Cut inside the second page's data.
        for (int format : {int(RarFormat::Rar4), int(RarFormat::Rar5)}) {
            const QString name = dir + QStringLiteral("/truncated%1.cbr").arg(format);
            WriteRarArchive(name, entries, RarFormat(format));
            QFile f(name);
            f.open(QIODevice::ReadOnly);
            const QByteArray all = f.readAll();
            // Keeps everything up to the second page and 100 bytes of its data, so its header is
            // complete and its content is not. This relies on the writer storing the JPEG bytes
            // unchanged: if they were not found, indexOf would give -1 and the file would be cut
            // to 99 bytes.
            WriteBytes(name, all.left(all.indexOf(m_jpeg[1]) + 100));
            // The cut entry was reported before it failed, so it is listed.
            QTest::addRow("rar%d truncated", format == int(RarFormat::Rar4) ? 4 : 5)
                << name << QStringList{} << QStringList{"Hero/p10.JPG", "Hero/p2.jpg"};
        }
        // Index 2 is Hero/p10.JPG. The change comes after the loop above so that the truncated
        // books keep good headers; here p2.jpg, stored before the damage, is the one page left.
        entries[2].badHeaderCrc = true;
        WriteRarArchive(dir + "/badheader.rar", entries, RarFormat::Rar5);
        QTest::newRow("rar5 bad header") << dir + "/badheader.rar" << QStringList{}
                                         << QStringList{"Hero/p2.jpg"};
        const QStringList volumes =
            WriteRarVolumes(dir + "/vol", rarPages(), RarFormat::Rar5, 400, false);
        QFile::remove(volumes.last());
        QTest::newRow("rar missing volume") << volumes.first() << QStringList{}
                                            << QStringList{"Hero/p10.JPG", "Hero/p2.jpg"};
        // Three entries try to leave the workspace by parent folders, by an absolute path and by
        // backslashes, and a link points outside it. The ordinary last entry shows that the rest
        // of the book is still read after them; link.jpg stays in the page list under its own
        // name.
        WriteRarArchive(dir + "/hostile.cbr",
                        {{"../../escape.jpg", m_jpeg[0], RarEntry::File},
                         {"/tmp/escape-abs.jpg", m_jpeg[0], RarEntry::File},
                         {"..\\escape-win.jpg", m_jpeg[0], RarEntry::File},
                         {"link.jpg", "../../../escape-link.jpg", RarEntry::Symlink},
                         {"in/side.jpg", m_jpeg[1], RarEntry::File}},
                        RarFormat::Rar4);
        QTest::newRow("rar traversal") << dir + "/hostile.cbr" << QStringList{}
                                       << QStringList{"in/side.jpg", "link.jpg"};
        const QString malformed = QStringLiteral("libarchive/rar-malformed/test_read_format_rar5_");
        QTest::newRow("rar5 window size")
            << ExternalTestFile(malformed + "bad_window_sz_in_mltarc_file.rar")
            << QStringList{cannot} << QStringList{};
        QTest::newRow("rar5 folder data") << ExternalTestFile(malformed + "dirdata.rar")
                                          << QStringList{} << QStringList{};
        const QString seven = sevenZipBook("bad/whole.7z");
        QFile f(seven);
        f.open(QIODevice::ReadOnly);
        // The 7z format keeps its list of files at the end, so half an archive has no list at all.
        // That is why no page is expected here, while a cut RAR book still shows those it reached.
        WriteBytes(dir + "/truncated.cb7", f.readAll().left(int(f.size() / 2)));
        QTest::newRow("7z truncated") << dir + "/truncated.cb7" << QStringList{"Term 2"}
                                      << QStringList{};
        QTest::newRow("7z corrupt header")
            << ExternalTestFile("libarchive/7z-malformed/test_read_format_7zip_malformed.7z")
            << QStringList{"Term 2"} << QStringList{};
    }
    void badBooks()
    {
        QFETCH(QString, book);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, pages);
        ReaderFixture f;
        TfrmReader &r = f.start({book});
        QCOMPARE(f.prompter.messages, messages);
        QVERIFY(f.prompter.errors.isEmpty());
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir), pages);
        const QString name = QFileInfo(book).fileName();
        QCOMPARE(r.windowTitle(), QStringLiteral("Vumo - Reader (") + name + ')');
        for (const QString &root : {f.root.path(), m_books.path()}) {
            // Searches the fixture's folder and the book folder, with everything below them.
            // QDir::System is needed because Qt counts a link with a missing target as a system
            // entry and would otherwise pass over it.
            QDirIterator it(root, {"escape*"}, QDir::AllEntries | QDir::System,
                            QDirIterator::Subdirectories);
            QVERIFY2(!it.hasNext(), qPrintable(root));
        }
        // The absolute path lies outside both folders searched above and needs its own check.
        QVERIFY(!QFileInfo::exists("/tmp/escape-abs.jpg"));
        const QString good = m_books.filePath("good.cbr");
        QVERIFY(WriteRarArchive(good, rarPages(), RarFormat::Rar4));
        r.opener().OpenBook(good);
        QCOMPARE(RelativePaths(r.book.FPages.items(), r.book.FWorkDir),
                 (QStringList{"Hero/p10.JPG", "Hero/p2.jpg"}));
        // The list is still the one from the bad book, so opening the good one added no message.
        QCOMPARE(f.prompter.messages, messages);
    }

    // A book that expands past the workspace limit: the archiver is stopped,
    // what it wrote removed, the user told; events flow meanwhile.
    void sevenZipBomb()
    {
        const QString small = sevenZipBook("small.7z");
        const QString bomb = m_books.filePath("bomb.cb7");
        QVERIFY(Make7zBomb(bomb, qint64(256) << 20, 16));
        ReaderFixture f;
        TfrmReader &r = f.start({small});
        // The archiver object is looked up in the window after an ordinary 7z book has been
        // opened, and its limit must be lowered before the bomb is. The bomb is built with 256
        // MiB, sixteen times the 16 MiB allowed here.
        auto *process = r.findChild<SevenZipProcess *>("sysCreateP");
        QVERIFY(process);
        process->setSizeLimit(qint64(16) << 20);
        int ticks = 0;
        QTimer timer;
        // OpenBook returns only when the open is over, so the timer can fire in between only if
        // events are handled during it. A count above zero shows that the window did not freeze.
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(5);
        r.opener().OpenBook(bomb);
        timer.stop();
        QCOMPARE(f.prompter.messages, QStringList{SevenZipProcess::SizeLimitMessage(16 << 20)});
        QVERIFY(r.book.FPages.items().isEmpty());
        // Empty means that the pages of small.7z are gone as well as whatever the bomb had
        // written.
        QCOMPARE(Tree(r.book.FWorkDir), QStringList{});
        QVERIFY(ticks > 0);
        QCOMPARE(r.windowTitle(), QString("Vumo - Reader (bomb.cb7)"));
    }
};

QTEST_MAIN(TestOpenRar7z)
#include "test_open_rar7z.moc"
