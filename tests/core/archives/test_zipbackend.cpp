// ZIP books in the extraction worker: entry list and names, what is written
// where, the directory's messages, spanned sets and hostile archives.
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/workerrun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Messages are compared word for word, so a change of wording in the worker has to be made here
// too.
const QString NotZip = QStringLiteral("This archive is not a valid Zip archive");
// Reported for damaged entry data. It is an ordinary message: the run does not count as a library
// failure, and the entry stays in the list.
const QString Library = QStringLiteral("Fatal Error in UnzDLL.DLL: abort exception");
const QString Encrypted = QStringLiteral("This book holds pages that are encrypted. They were left out.");
const QString Unpaired = QStringLiteral("This book holds entries whose data cannot be found. They were left out.");

// Every file or link below `root` that is not `book` and not inside `out`.
QStringList Outside(const QString &root, const QString &book, const QString &out)
{
    QStringList found;
    // Hidden and System are needed to see dot files, dangling links and special files. Links to
    // folders are not followed, so the walk stays below the root.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // The slash matters: with the bare prefix, a stray "ws2" beside "ws" would be skipped as
        // well.
        if (p == book || p == out || p.startsWith(out + '/'))
            continue;
        // Plain folders are not reported. A link to a folder counts as a folder too, hence the
        // second test.
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            found << p;
    }
    return found;
}

// One book and its output folder in a temporary place that is removed when the object goes.
// Neither path exists at first: a test writes the book, and the worker makes the output folder.
struct Book {
    QTemporaryDir root;
    // Members are initialized in the order they are declared, so root must stay above the two
    // paths built from it.
    QString book = root.filePath("book.cbz");
    QString out = root.filePath("ws");
    WorkerRun run(int stall = 20000, const BookOptions &options = {})
    {
        // The options are the last parameter, so the program has to be named here to reach them.
        return RunWorkerForTest("zip", book, out, stall, WorkerProgramForTests(), options);
    }
};
}   // namespace

// A typical test builds an archive, runs the worker on it and compares what was reported with what
// is on disk. The entries list follows the central directory, started follows the data in the
// file, and done tells when a name is finished.
class TestZipBackEnd : public QObject {
    Q_OBJECT
private slots:
    // How the bytes of a stored name become text. It depends on the UTF-8 flag, on the system in
    // the high byte of "version made by", for NTFS on the low byte as well, and on whether the
    // bytes are valid UTF-8.
    void names_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("madeBy");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        // Bit 11 (0x800) declares UTF-8, so C3 96 is one letter.
        QTest::newRow("UTF-8 flag") << QByteArray("\xc3\x96l.jpg") << (3 << 8 | 20) << 0x800 << "Öl.jpg";
        // System 0 is MS-DOS: in code page 437, 0x99 is Ö and 0x84 is ä.
        QTest::newRow("MS-DOS: CP437") << QByteArray("\x99lf\x84sser.jpg") << (0 << 8 | 20) << 0 << "Ölfässer.jpg";
        QTest::newRow("OS/2 HPFS: CP437") << QByteArray("\x94.jpg") << (6 << 8 | 20) << 0 << "ö.jpg";
        // System 11 with version 50 is read as code page 437, where 0x84 is ä. The next row has
        // the same system with version 20, and there the byte E4 itself is ä.
        QTest::newRow("NTFS 5.0: CP437") << QByteArray("\x84.jpg") << (11 << 8 | 50) << 0 << "ä.jpg";
        QTest::newRow("NTFS other: as stored") << QByteArray("\xe4.jpg") << (11 << 8 | 20) << 0 << "ä.jpg";
        // No flag is set, but C3 A4 is valid UTF-8 and is taken as such.
        QTest::newRow("Unix UTF-8 unflagged") << QByteArray("\xc3\xa4.jpg") << (3 << 8 | 20) << 0 << "ä.jpg";
        // A lone 0x80 cannot begin a UTF-8 character, so the name falls back to Windows-1252,
        // where it is the euro sign.
        QTest::newRow("Unix invalid UTF-8: 1252") << QByteArray("\x80uro.jpg") << (3 << 8 | 20) << 0 << "€uro.jpg";
        // 0x9F is the last byte that Windows-1252 maps away from its own value, to U+0178. From
        // 0xA0 on, byte and code point are equal.
        QTest::newRow("1252 table edges") << QByteArray("\x9f\xa0.jpg") << (3 << 8 | 20) << 0 << "\u0178\u00a0.jpg";
        // The flag is not believed blindly: E9 followed by "t" is invalid UTF-8, so the whole name
        // is read as 1252.
        QTest::newRow("flagged but invalid: 1252") << QByteArray("\xe9t\xe9.jpg") << (3 << 8 | 20) << 0x800 << "été.jpg";
        QTest::newRow("slash folders dropped") << QByteArray("a/b/p.jpg") << (3 << 8 | 20) << 0 << "p.jpg";
        QTest::newRow("backslash separates") << QByteArray("a\\b\\p.jpg") << (3 << 8 | 20) << 0 << "p.jpg";
        // Splitting and decoding work together: the folder d is cut off at the backslash, and 0x81
        // in code page 437 is ü.
        QTest::newRow("DOS backslash + CP437") << QByteArray("d\\\x81.png") << (0 << 8 | 20) << 0 << "ü.png";
        // The dot belongs to the folder. Looking for an extension in the whole path would find
        // "2/cover".
        QTest::newRow("no extension in folder") << QByteArray("issue.2/cover") << (3 << 8 | 20) << 0 << "cover";
    }
    void names()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, madeBy);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        Book b;
        ZipTestEntry e = ZipTestEntry::file(raw, "data");
        e.versionMadeBy = quint16(madeBy);
        e.flags = quint16(flags);
        QVERIFY(WriteZip(b.book, {e}));
        const WorkerRun run = b.run();
        QCOMPARE(run.entries, QStringList{expected});
        QCOMPARE(run.started, QStringList{expected});
        QVERIFY(run.messages.isEmpty());
        // The file on disk must bear the decoded name too, not just the report.
        QCOMPARE(ReadAll(b.out + '/' + expected), QByteArray("data"));
    }

    // Folders are left out, same names overwrite in archive order, and the
    // list keeps every entry.
    void entryListAndDuplicates()
    {
        Book b;
        // Compressed, longer than the first 01.jpg and later in the archive, so its 5000 bytes
        // must replace the word "first" completely.
        ZipTestEntry deflated = ZipTestEntry::file("b/01.jpg", QByteArray(5000, 'b'));
        deflated.deflate = true;
        ZipTestEntry dosFolder = ZipTestEntry::file("old", "");
        // With MS-DOS as the system, the low byte of the external attributes holds DOS attributes,
        // and 0x10 marks a directory. This entry is a folder although its name has no slash at the
        // end.
        dosFolder.versionMadeBy = 0 << 8 | 20;
        dosFolder.externalAttributes = 0x10;
        QVERIFY(WriteZip(b.book, {ZipTestEntry::folder("scans/"), ZipTestEntry::file("a/01.jpg", "first"),
                                  deflated, dosFolder, ZipTestEntry::file("Page.JpG"),
                                  ZipTestEntry::file("notes.txt")}));
        const WorkerRun run = b.run();
        // Both folder entries are gone, while 01.jpg stands twice because the list has one item
        // for each entry and not for each file. Letter case is kept.
        QCOMPARE(run.entries, (QStringList{"01.jpg", "01.jpg", "Page.JpG", "notes.txt"}));
        QCOMPARE(ReadAll(b.out + "/01.jpg"), QByteArray(5000, 'b'));
        QVERIFY(QFile::exists(b.out + "/notes.txt"));
        QVERIFY(!QFile::exists(b.out + "/scans"));
        QVERIFY(!QFile::exists(b.out + "/old"));
        QVERIFY(run.messages.isEmpty());
        QVERIFY(run.ok);
        QVERIFY(!run.libraryFailure);
    }

    // The book's first page is written before the rest and told done at
    // once; at its turn it is only announced, so the status reports come in
    // the data's order as always. A name written twice is done after its
    // last entry, and the first page's other entries never overwrite it.
    // The first page is the page list's with the options told: with the
    // folders kept it is a path with its folders, with number order p9
    // comes before p10.
    void firstPageGoesFirst_data()
    {
        QTest::addColumn<QList<ZipTestEntry>>("entries");
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<QByteArray>("firstPageData");
        QTest::addColumn<bool>("keepFolders");
        QTest::addColumn<bool>("numberOrder");
        // The pages sort as a.png, b.jpg, c.jpg. So a.png is done first although its data is
        // third, and started still tells the order of the data.
        QTest::newRow("first page third")
            << QList<ZipTestEntry>{ZipTestEntry::file("c.jpg", "C"), ZipTestEntry::file("notes.txt"),
                                   ZipTestEntry::file("x/a.png", "A"), ZipTestEntry::file("b.jpg", "B")}
            << QStringList{"a.png", "c.jpg", "notes.txt", "b.jpg"}
            << QStringList{"c.jpg", "notes.txt", "a.png", "b.jpg"} << QByteArray("A") << false
            << false;
        // Four entries make two files. 01.jpg is written first from its last entry, c/01.jpg, so
        // it holds "last"; the turn of a/01.jpg is only announced. 02.jpg is done once, after
        // d/02.jpg.
        QTest::newRow("first page's name twice")
            << QList<ZipTestEntry>{ZipTestEntry::file("a/01.jpg", "first"),
                                   ZipTestEntry::file("b/02.jpg", "two"),
                                   ZipTestEntry::file("c/01.jpg", "last"),
                                   ZipTestEntry::file("d/02.jpg", "two again")}
            << QStringList{"01.jpg", "02.jpg"}
            << QStringList{"01.jpg", "02.jpg", "01.jpg", "02.jpg"} << QByteArray("last") << false
            << false;
        // One name in two letter cases is one page of the list, the one
        // listed first: that is the file written first.
        QTest::newRow("first page's name in two cases")
            << QList<ZipTestEntry>{ZipTestEntry::file("P.jpg", "upper"),
                                   ZipTestEntry::file("p.jpg", "lower"),
                                   ZipTestEntry::file("q.jpg", "q")}
            << QStringList{"P.jpg", "p.jpg", "q.jpg"} << QStringList{"P.jpg", "p.jpg", "q.jpg"}
            << QByteArray("upper") << false << false;
        // With no page to bring forward, both lists follow the archive. The empty data tells the
        // test to skip the content check.
        QTest::newRow("no pages") << QList<ZipTestEntry>{ZipTestEntry::file("b.txt"), ZipTestEntry::file("a.txt")}
                                  << QStringList{"b.txt", "a.txt"} << QStringList{"b.txt", "a.txt"}
                                  << QByteArray() << false << false;
        // Stored with the chapters mixed, so the first page by path, ch1/01.jpg, is the third
        // entry. With folders kept, the two 01.jpg stay separate files.
        const QList<ZipTestEntry> chapters{
            ZipTestEntry::file("ch2/01.jpg", "B1"), ZipTestEntry::file("ch1/02.jpg", "A2"),
            ZipTestEntry::file("ch1/01.jpg", "A1"), ZipTestEntry::file("ch2/02.jpg", "B2")};
        QTest::newRow("folders kept")
            << chapters << QStringList{"ch1/01.jpg", "ch2/01.jpg", "ch1/02.jpg", "ch2/02.jpg"}
            << QStringList{"ch2/01.jpg", "ch1/02.jpg", "ch1/01.jpg", "ch2/02.jpg"}
            << QByteArray("A1") << true << false;
        const QList<ZipTestEntry> numbered{ZipTestEntry::file("p10.jpg", "ten"),
                                           ZipTestEntry::file("p9.jpg", "nine")};
        // By value 9 comes before 10, so the second entry is written first.
        QTest::newRow("number order")
            << numbered << QStringList{"p9.jpg", "p10.jpg"} << QStringList{"p10.jpg", "p9.jpg"}
            << QByteArray("nine") << false << true;
        // Compared as characters, p10 comes before p9 because '1' is less than '9'. It is also
        // first in the file, so done and started are equal.
        QTest::newRow("number order off")
            << numbered << QStringList{"p10.jpg", "p9.jpg"} << QStringList{"p10.jpg", "p9.jpg"}
            << QByteArray("ten") << false << false;
    }
    void firstPageGoesFirst()
    {
        QFETCH(QList<ZipTestEntry>, entries);
        QFETCH(QStringList, done);
        QFETCH(QStringList, started);
        QFETCH(QByteArray, firstPageData);
        QFETCH(bool, keepFolders);
        QFETCH(bool, numberOrder);
        Book b;
        QVERIFY(WriteZip(b.book, entries));
        BookOptions options;
        options.keepFolders = keepFolders;
        options.numberOrder = numberOrder;
        const WorkerRun run = b.run(20000, options);
        QCOMPARE(run.done, done);
        QCOMPARE(run.started, started);
        // The first name done is the first page, with its folders when they are kept, so it serves
        // as the path below the output folder.
        if (!firstPageData.isEmpty())
            QCOMPARE(ReadAll(b.out + "/" + done.first()), firstPageData);
        QVERIFY(run.messages.isEmpty());
    }

    // The list follows the central directory; the data is matched to each
    // entry even when the directory lists them in another order than the file.
    void directoryOrderDiffersFromFileOrder()
    {
        Book b;
        QByteArray zip = MakeZip({ZipTestEntry::file("a.jpg", "AAAA"), ZipTestEntry::file("b.jpg", "BBBB"),
                                  ZipTestEntry::file("c.jpg", "CCCC")});
        // The first central record. The contents are plain letters, so the signature cannot turn
        // up earlier inside the data.
        const int first = zip.indexOf("PK\x01\x02");
        // A central record has 46 fixed bytes, followed here by a five-letter name such as a.jpg.
        // Equal lengths let the records trade places without changing the directory's size or
        // start.
        const int record = 46 + 5;
        const QByteArray ra = zip.mid(first, record), rb = zip.mid(first + record, record),
                         rc = zip.mid(first + 2 * record, record);
        // The directory now reads c, a, b, while the local entries stay a, b, c. Each record keeps
        // its own offset, which is how its data is found.
        zip.replace(first, 3 * record, rc + ra + rb);
        QVERIFY(WriteBytes(b.book, zip));
        const WorkerRun run = b.run();
        QCOMPARE(run.entries, (QStringList{"c.jpg", "a.jpg", "b.jpg"}));
        // Extraction goes through the file from front to back, whatever order the directory has.
        QCOMPARE(run.started, (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(ReadAll(b.out + "/a.jpg"), QByteArray("AAAA"));
        QCOMPARE(ReadAll(b.out + "/c.jpg"), QByteArray("CCCC"));
        QVERIFY(run.messages.isEmpty());
    }

    // Each file holds its own entry's data, whatever the directory's order,
    // count or offsets say. Records: "name@n" points at the local header of
    // the n-th of a.jpg, b.jpg, c.jpg (holding AAAA, BBBB, CCCC), "name@n+k"
    // k bytes past it; files: "name=data", everything written.
    void dataBelongsToItsEntry_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("leftOut");
        // The end record says 1, yet two records follow. Both are used, so the count cannot be the
        // limit.
        QTest::newRow("end record counts fewer") << QStringList{"b.jpg@1", "a.jpg@0"} << 1
                                                 << QStringList{"a.jpg=AAAA", "b.jpg=BBBB"} << false;
        // The count in the end record has 16 bits, so 65536 entries would show as 0. A zero must
        // not be read as an empty archive when records are there.
        QTest::newRow("count wrapped, order differs") << QStringList{"c.jpg@2", "a.jpg@0", "b.jpg@1"} << 0
            << QStringList{"a.jpg=AAAA", "b.jpg=BBBB", "c.jpg=CCCC"} << false;
        // The header at offset 0 names a.jpg, so a.jpg keeps the data. b.jpg has none of its own
        // and is left out with a message.
        QTest::newRow("two records share one offset") << QStringList{"a.jpg@0", "b.jpg@0", "c.jpg@2"} << -1
                                                      << QStringList{"a.jpg=AAAA", "c.jpg=CCCC"} << true;
        // Each of the two points at a header that names the other entry. Writing either would put
        // one page's data under the other's name, so both are left out.
        QTest::newRow("offsets swapped") << QStringList{"a.jpg@1", "b.jpg@0", "c.jpg@2"} << -1
                                         << QStringList{"c.jpg=CCCC"} << true;
        // A local header has 30 fixed bytes and here a name of 5, so 35 bytes on is the first byte
        // of AAAA, where no header begins.
        QTest::newRow("offset inside data") << QStringList{"a.jpg@0+35"} << -1 << QStringList{} << true;
        // Some writers store a placeholder name in the local header.
        QTest::newRow("header names no entry") << QStringList{"x.jpg@0", "b.jpg@1"} << -1
                                               << QStringList{"b.jpg=BBBB", "x.jpg=AAAA"} << false;
    }
    void dataBelongsToItsEntry()
    {
        QFETCH(QStringList, records);
        QFETCH(int, count);
        QFETCH(QStringList, files);
        QFETCH(bool, leftOut);
        Book b;
        QList<ZipTestEntry> data;
        // Each letter makes one entry: "b" gives b.jpg holding BBBB, so the content tells which
        // entry it came from.
        for (const QByteArray n : {"a", "b", "c"})
            data << ZipTestEntry::file(n + ".jpg", n.toUpper().repeated(4));
        QList<ZipTestRecord> directory;
        for (const QString &r : records) {
            // "a.jpg@0+35" gives the name a.jpg, the index 0 and the extra 35. Without a plus,
            // value(1) is an empty string, which toInt turns into 0.
            const QStringList at = r.section('@', 1).split('+');
            directory << ZipTestRecord{at.at(0).toInt(), r.section('@', 0, 0).toUtf8(), at.value(1).toInt()};
        }
        QVERIFY(WriteBytes(b.book, MakeZipWithDirectory(data, directory, count)));
        const WorkerRun run = b.run();
        QStringList written;
        // Read back in name order, so the expected files do not depend on the order of the
        // records.
        for (const QString &f : QDir(b.out).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            written << f + '=' + ReadAll(b.out + '/' + f);
        QCOMPARE(written, files);
        QStringList entries = run.entries;
        entries.sort();
        // Taking off the "=AAAA" parts leaves the names alone: "a.jpg=AAAA|c.jpg=CCCC" becomes
        // "a.jpg|c.jpg". An entry left out must be absent from the reported list as well as from
        // the disk.
        QCOMPARE(entries.join('|'), files.join('|').remove(QRegularExpression("=[A-Z]+")));
        QCOMPARE(run.messages, leftOut ? QStringList{Unpaired} : QStringList{});
    }

    // Just the part behind the last separator is kept, and then judged: a colon, a control
    // character, a dot name or nothing at all drops the entry.
    void hostileNames_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("../") << QByteArray("../../evil.jpg") << QStringList{"evil.jpg"};
        QTest::newRow("..\\") << QByteArray("..\\..\\evil.jpg") << QStringList{"evil.jpg"};
        QTest::newRow("absolute") << QByteArray("/tmp/evil.jpg") << QStringList{"evil.jpg"};
        // The drive goes away with the folders in front of the last backslash. In the next row no
        // separator follows the colon, so it stays in the name and the entry is dropped.
        QTest::newRow("drive") << QByteArray("C:\\Windows\\evil.jpg") << QStringList{"evil.jpg"};
        QTest::newRow("drive-relative name") << QByteArray("C:evil.jpg") << QStringList{};
        QTest::newRow("drive after ..") << QByteArray("..\\x:jpg") << QStringList{};
        QTest::newRow("name is ..") << QByteArray("a/..") << QStringList{};
        QTest::newRow("name is .") << QByteArray(".") << QStringList{};
        QTest::newRow("just ..") << QByteArray("..") << QStringList{};
        // Nothing is left behind the separator, so there is no name to write.
        QTest::newRow("trailing backslash") << QByteArray("dir\\") << QStringList{};
        QTest::newRow("control character") << QByteArray("a\nb.jpg") << QStringList{};
        // The length is given because the text would otherwise end at the NUL. The 12 bytes are
        // a.jpg with its folder, the NUL and ".txt"; the NUL lies in the name itself, so the entry
        // is dropped.
        QTest::newRow("NUL in name") << QByteArray("d/a.jpg\0.txt", 12) << QStringList{};
        // Here the NUL sits in the folder part, which is cut off before the name is judged, so
        // x.jpg remains.
        QTest::newRow("NUL in folder") << QByteArray("d\0/../x.jpg", 11) << QStringList{"x.jpg"};
    }
    void hostileNames()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QStringList, entries);
        Book b;
        // The ordinary page comes second, which shows that a refused name does not stop the
        // entries after it.
        QVERIFY(WriteZip(b.book, {ZipTestEntry::file(raw, "evil"), ZipTestEntry::file("ok.jpg")}));
        const WorkerRun run = b.run();
        QCOMPARE(run.entries, entries + QStringList{"ok.jpg"});
        // Apart from the book, nothing may appear beside the output folder, whatever the stored
        // path said.
        QCOMPARE(Outside(b.root.path(), b.book, b.out), QStringList{});
        for (const QString &e : entries)
            QCOMPARE(ReadAll(b.out + '/' + e), QByteArray("evil"));
    }

    // Links are never made, and a link already in the folder is not written through.
    void linksAreNeverFollowedOrMade()
    {
        Book b;
        // The link can be placed only in a folder that is already there, so it is made before the
        // worker runs.
        QVERIFY(QDir().mkpath(b.out));
        const QString victim = b.root.filePath("victim.txt");
        QVERIFY(WriteBytes(victim, "keep"));
        // The page p.jpg will meet a link of its own name that leads out of the folder. Writing
        // through it would replace "keep" in the victim file.
        QVERIFY(QFile::link(victim, b.out + "/p.jpg"));
        QVERIFY(WriteZip(b.book, {ZipTestEntry::symlink("link", "/etc/passwd"),
                                  ZipTestEntry::file("p.jpg", "evil"), ZipTestEntry::file("q.jpg")}));
        const WorkerRun run = b.run();
        // The link entry is not even listed, while p.jpg is listed as any page.
        QCOMPARE(run.entries, (QStringList{"p.jpg", "q.jpg"}));
        QCOMPARE(ReadAll(victim), QByteArray("keep"));
        // exists() follows links and is false for one whose target is missing, so the link itself
        // has to be asked for first.
        QVERIFY(!QFileInfo(b.out + "/link").isSymLink());
        QVERIFY(!QFileInfo::exists(b.out + "/link"));
        QVERIFY(QFile::exists(b.out + "/q.jpg"));
    }

    // Some zippers store data read from a pipe with a fifo's mode: it is a
    // page like any other. Devices are never made nor written.
    void storedModes_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("written");
        // The leading digits of the octal mode are the file type: 0010000 is a fifo, 0020000 a
        // character device. The rest, 644, is the permissions.
        QTest::newRow("fifo") << 0010644u << true;
        QTest::newRow("character device") << 0020644u << false;
    }
    void storedModes()
    {
        QFETCH(uint, mode);
        QFETCH(bool, written);
        Book b;
        ZipTestEntry e = ZipTestEntry::file("p.jpg", "page");
        // Unix modes are kept in the upper 16 bits of the external attributes.
        e.externalAttributes = mode << 16;
        QVERIFY(WriteZip(b.book, {e, ZipTestEntry::file("q.jpg")}));
        const WorkerRun run = b.run();
        QCOMPARE(run.entries, written ? (QStringList{"p.jpg", "q.jpg"}) : QStringList{"q.jpg"});
        QCOMPARE(ReadAll(b.out + "/p.jpg"), written ? QByteArray("page") : QByteArray());
        // The fifo entry must have become a regular file. A real fifo under that name would be
        // reported here.
        QCOMPARE(NotPlainFiles(b.out), QStringList{});
    }

    void encryptedEntriesAreLeftOutAndToldOnce()
    {
        Book b;
        ZipTestEntry e1 = ZipTestEntry::file("secret1.jpg"), e2 = ZipTestEntry::file("secret2.jpg");
        // Bit 0 of the flags marks an entry as encrypted. The stored data is still plain, so it is
        // the flag alone that has them left out.
        e1.flags = e2.flags = 1;
        // One encrypted entry stands on each side of the open one: the page between is still
        // written, and two left out give one message.
        QVERIFY(WriteZip(b.book, {e1, ZipTestEntry::file("open.jpg", "plain"), e2}));
        const WorkerRun run = b.run();
        QCOMPARE(run.entries, QStringList{"open.jpg"});
        QCOMPARE(run.messages, QStringList{Encrypted});
        QCOMPARE(ReadAll(b.out + "/open.jpg"), QByteArray("plain"));
        QVERIFY(!QFile::exists(b.out + "/secret1.jpg"));
    }

    void realEncryptedArchives_data()
    {
        QTest::addColumn<QString>("file");
        // The rows come from the folder's listing, so another ZIP placed there is tested with no
        // change here.
        for (const QString &f : QDir(ExternalTestFile("libarchive/zip/encrypted")).entryList({"*.zip"}))
            QTest::newRow(qPrintable(f)) << "libarchive/zip/encrypted/" + f;
    }
    void realEncryptedArchives()
    {
        QFETCH(QString, file);
        Book b;
        const WorkerRun run = RunWorkerForTest("zip", ExternalTestFile(file), b.out);
        QVERIFY(!run.libraryFailure);
        QVERIFY(run.messages.contains(Encrypted));
        // Other messages may come along with these archives, but this one must not be repeated for
        // each entry.
        QCOMPARE(run.messages.count(Encrypted), 1);
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("entries");
        const QByteArray good = MakeZip({ZipTestEntry::file("a.jpg", "aaaa"), ZipTestEntry::file("b.jpg", "bbbb")});
        // Zero bytes are told as no valid ZIP, where a missing file gets a text of its own.
        QTest::newRow("zero bytes") << QByteArray() << QStringList{NotZip} << QStringList{};
        QTest::newRow("not an archive") << QByteArray("just some text, nothing like a zip\n")
                                        << QStringList{NotZip} << QStringList{};
        // An archive that holds only the end record is valid: no entries, and no message either.
        QTest::newRow("empty archive") << MakeZip({}) << QStringList{} << QStringList{};
        // The end record has 22 bytes. With 10 cut off it can no longer be found whole, and the
        // archive is refused though its entries are intact.
        QTest::newRow("truncated") << good.left(good.size() - 10) << QStringList{NotZip} << QStringList{};
        QByteArray badCrc = MakeZip({ZipTestEntry::file("a.jpg", "aaaa")});
        badCrc[14] = char(badCrc[14] ^ 0x55);   // local header CRC
        // The last occurrence is the record of b.jpg. Breaking that one shows that a.jpg, read
        // before it, is kept.
        const int cd = good.lastIndexOf(QByteArray("PK\x01\x02"));
        QByteArray badSig = good;
        badSig[cd] = 'X';
        QTest::newRow("second central header broken") << badSig
            << QStringList{"A central header signature is wrong"} << QStringList{"a.jpg"};
        // The lambda sets the one field the factory leaves alone and hands the entry on within the
        // expression.
        QByteArray corruptData = MakeZip({[] { auto e = ZipTestEntry::file("c.jpg", "cccc"); e.corruptData = true; return e; }()});
        QTest::newRow("corrupt data") << corruptData << QStringList{Library} << QStringList{"c.jpg"};
        QTest::newRow("garbage at the end") << good + "GARBAGE"
            << QStringList{"Warning - Garbage at the end of the zipfile!"} << QStringList{"a.jpg", "b.jpg"};
        // With 100 bytes in front, every stored offset is 100 too small. The worker has to allow
        // for that to find both entries, and says so in a warning.
        QTest::newRow("stub in front") << QByteArray(100, 'S') + good
            << QStringList{"Warning - Error in zip structure!"} << QStringList{"a.jpg", "b.jpg"};
        QByteArray cdBeyond = good;
        cdBeyond[cdBeyond.size() - 6] = char(0x7f);   // directory offset far past the end
        QTest::newRow("directory offset past the end") << cdBeyond
            << QStringList{"Seek error reading Zip archive!"} << QStringList{};
    }
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, entries);
        Book b;
        QVERIFY(WriteBytes(b.book, bytes));
        const WorkerRun run = b.run();
        QVERIFY(!run.libraryFailure);
        // The whole list is compared, so a second or unexpected message fails as a missing one
        // does.
        QCOMPARE(run.messages, messages);
        QCOMPARE(run.entries, entries);
        QCOMPARE(Outside(b.root.path(), b.book, b.out), QStringList{});
    }

    void missingFile()
    {
        Book b;
        // Nothing was written to the book's path, so this run meets a missing file.
        const WorkerRun run = b.run();
        QCOMPARE(run.messages, QStringList{"Input file does not exist"});
        QVERIFY(run.entries.isEmpty());
    }

    void manyTinyEntries()
    {
        Book b;
        QList<ZipTestEntry> entries;
        // Each file holds its own number, so 9999.png with "9999" shows that name and data still
        // match at the end of a long list.
        for (int i = 0; i < 10000; ++i)
            entries << ZipTestEntry::file(QByteArray::number(i) + ".png", QByteArray::number(i));
        QVERIFY(WriteZip(b.book, entries));
        const WorkerRun run = b.run();
        QCOMPARE(run.entries.size(), 10000);
        QCOMPARE(run.started.size(), 10000);
        QCOMPARE(ReadAll(b.out + "/9999.png"), QByteArray("9999"));
        QVERIFY(run.messages.isEmpty());
    }

    void spannedSets_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("entries");
        // All three sets hold the same number of entries, so they differ only in how they were
        // split and in the Zip64 records.
        QTest::newRow("Info-ZIP") << "split-infozip/split_zip_created_by_zip" << 243;
        QTest::newRow("Info-ZIP Zip64") << "split-infozip-zip64/split_zip_created_by_zip_zip64" << 243;
        QTest::newRow("other zipper") << "split-winrar/split_zip_created_by_winrar" << 243;
    }
    // The parts are joined into a file whose name begins with ".joined" in the output folder. It
    // must be gone afterwards, and the Hidden filter is needed because a dot name would not be
    // listed otherwise.
    void spannedSets()
    {
        QFETCH(QString, set);
        QFETCH(int, entries);
        Book b;
        const WorkerRun run = RunWorkerForTest(
            "zip", ExternalTestFile("commons-compress/zip/" + set + ".zip"), b.out);
        QCOMPARE(run.messages, QStringList{});
        QCOMPARE(run.entries.size(), entries);
        QVERIFY(run.entries.contains("ZipArchiveEntry.java"));
        // A size above 10000 bytes shows that real content was written and not just an empty file
        // under the right name.
        QVERIFY(QFileInfo(b.out + "/ZipArchiveEntry.java").size() > 10000);
        // The joined copy is gone again.
        QCOMPARE(QDir(b.out).entryList({".joined*"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    // Only the .zip of the set is copied, under a new name. The missing part is named after that
    // copy, set.z01, and not after the original set.
    void spannedSetWithoutItsParts()
    {
        Book b;
        const QString zip = b.root.filePath("set.zip");
        QVERIFY(QFile::copy(ExternalTestFile("commons-compress/zip/split-infozip/split_zip_created_by_zip.zip"), zip));
        const WorkerRun run = RunWorkerForTest("zip", zip, b.out);
        QCOMPARE(run.messages, QStringList{"A part of this multi-part Zip archive is missing: set.z01"});
        QVERIFY(run.entries.isEmpty());
    }

    // Every real ZIP of the corpus opens or fails with a message; none takes
    // the worker down or writes outside its folder.
    void realArchives_data()
    {
        QTest::addColumn<QString>("file");
        // The folder goes into the row's name, so files of one name in two folders stay apart in
        // the test's output.
        for (const char *folder : {"libarchive/zip", "libarchive/zip-malformed", "commons-compress/zip", "snyk-zip-slip"})
            for (const QString &f : QDir(ExternalTestFile(folder)).entryList(QDir::Files))
                QTest::newRow(qPrintable(QString(folder) + "/" + f)) << QString(folder) + "/" + f;
    }
    void realArchives()
    {
        QFETCH(QString, file);
        Book b;
        const WorkerRun run = RunWorkerForTest("zip", ExternalTestFile(file), b.out);
        // Which messages or entries come is left open here. What counts is that the worker reaches
        // its end and writes regular files inside its own folder.
        QVERIFY(run.ended);
        QVERIFY2(!run.libraryFailure, qPrintable(run.error));
        QCOMPARE(Outside(b.root.path(), b.book, b.out), QStringList{});
        QCOMPARE(NotPlainFiles(b.out), QStringList{});
    }

    // Names written by real zippers. The first list is compared in full and in order; of the
    // second archive one page is looked for, with capitals and exact size. Both runs use the same
    // output folder.
    void realNames()
    {
        Book b;
        const WorkerRun run = RunWorkerForTest("zip", ExternalTestFile("commons-compress/zip/utf8-7zip-test.zip"), b.out);
        QCOMPARE(run.entries, (QStringList{"ascii.txt", "Ölfässer.txt", "€_for_Dollar.txt"}));
        const WorkerRun page = RunWorkerForTest("zip", ExternalTestFile("libarchive/zip/test_compat_zip_5.zip"), b.out);
        QVERIFY(page.entries.contains("Page1_Thumbnail.JPG"));
        QCOMPARE(QFileInfo(b.out + "/Page1_Thumbnail.JPG").size(), 1495);
    }
};

QTEST_GUILESS_MAIN(TestZipBackEnd)
#include "test_zipbackend.moc"
