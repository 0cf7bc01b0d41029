// RAR books in the extraction worker: what is reported in which order, what is
// written where, volume sets, hostile names and the broken files of the
// external corpus.
#include "core/archives/extractionclient.h"
#include "core/archives/rarheaders.h"
#include "support/fixtures.h"
#include "support/rarwriter.h"
#include "support/workerrun.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The one message these tests expect, raised when the book cannot be opened as RAR. A pass that
// breaks off later ends without it.
const QString CannotOpen = QStringLiteral("Unable to open that file");

// What one extraction reported, gathered by RunRar() from the client's signals. The flags start
// false, so a run whose end is never reported counts as failed.
struct Run {
    QStringList planned;    // told from the headers, folders with a trailing "/"
    QStringList entries;    // folders with a trailing "/"
    QStringList messages;
    // One pair for each progress signal: entries done, then the total counted from the headers.
    QList<QPair<qint64, qint64>> progress;
    QStringList order;      // "E", "P", "M" in arrival order
    bool ok = false;
    bool libraryFailure = false;
    QString error;
};

// Runs a book through the extraction client and returns when the run has ended. The handlers write
// into the local result by reference, so it is declared before the client and outlives it.
Run RunRar(const QString &book, const QString &dir, int stallMs = 20000)
{
    Run run;
    ExtractionClient client;
    client.setStallTimeout(stallMs);
    QObject::connect(&client, &ExtractionClient::entryPlanned, [&](const QString &p, bool folder) {
        // Planned entries leave no letter in the order list, so that list shows just how entries,
        // progress and messages follow one another.
        run.planned << (folder ? p + '/' : p);
    });
    QObject::connect(&client, &ExtractionClient::entryListed, [&](const QString &p, bool folder) {
        run.entries << (folder ? p + '/' : p);
        run.order << "E";
    });
    QObject::connect(&client, &ExtractionClient::progressed, [&](qint64 done, qint64 total) {
        run.progress.append({done, total});
        run.order << "P";
    });
    QObject::connect(&client, &ExtractionClient::messageRaised, [&](const QString &t) {
        run.messages << t;
        run.order << "M";
    });
    QObject::connect(&client, &ExtractionClient::ended, [&](bool ok, bool lib, const QString &e) {
        run.ok = ok;
        run.libraryFailure = lib;
        run.error = e;
    });
    // Started after the handlers are connected, so that no early signal is lost.
    client.start(QStringLiteral("rar"), book, dir);
    client.waitForEnd();
    return run;
}

// An absent or unreadable file gives a marker text, not empty bytes, so a comparison can tell it
// from an empty file. Also used to read back whole archives.
QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Bytes that never repeat one another's runs.
QByteArray Pattern(int size, int seed)
{
    // The same size and seed give the same bytes, so tests build the expected contents anew
    // instead of keeping them. The unsigned arithmetic wraps by rule, and the byte comes from the
    // upper half of x because the low bits of such a generator repeat quickly. With seed 0, x goes
    // from 1 to 1103527590, and the first byte is 0xC6.
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 16);
    }
    return b;
}

// The standard book of these tests. It mixes both separators and has an entry for "comics" but
// none for "comics/sub", so that folder has to be made for its file. Several tests rely on the
// order of the entries and on the sizes 3000 and 2500.
QList<RarEntry> Book()
{
    return {
        {"comics", {}, RarEntry::Directory},
        {"comics\\01.jpg", Pattern(3000, 1), RarEntry::File},
        {"comics/sub/02.PNG", Pattern(2500, 2), RarEntry::File},
        {"notes.txt", "notes", RarEntry::File},
    };
}

// Book() as it is listed: in archive order, with "/" as separator, and without comics/sub/, which
// has no entry.
const QStringList BookEntries{"comics/", "comics/01.jpg", "comics/sub/02.PNG", "notes.txt"};
// Book() as it lies on disk: sorted, and with comics/sub/ added.
const QStringList BookTree{"comics/", "comics/01.jpg", "comics/sub/", "comics/sub/02.PNG",
                           "notes.txt"};

} // namespace

// Most tests here write a small archive, extract it and compare what was reported with what lies
// on disk. RunRar() is used where signals and their order are enough, RunWorkerForTest() where the
// prefixed event list is needed to see planning, entries and finished files in one sequence. Tests
// that hold for both formats take their rows from formats_data().
class TestRarBackEnd : public QObject {
    Q_OBJECT
private slots:
    // Rows shared by the tests below, whose own data slots call this one. Qt Test does not run a
    // slot ending in _data as a test. The format travels as an int and is cast back where it is
    // used.
    void formats_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("rar4") << int(RarFormat::Rar4);
        QTest::newRow("rar5") << int(RarFormat::Rar5);
    }

    // Entries in archive order, each reported before the next; progress
    // after each against the header count; the stored folders kept.
    void extractsWithFolders_data() { formats_data(); }
    void extractsWithFolders()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbr"), out = dir.filePath("ws");
        QVERIFY(WriteRarArchive(book, Book(), RarFormat(format)));
        const Run run = RunRar(book, out);
        QVERIFY(run.ok);
        QCOMPARE(run.entries, BookEntries);
        // Strict alternation: progress for one entry arrives before the next entry is listed.
        QCOMPARE(run.order, QStringList({"E", "P", "E", "P", "E", "P", "E", "P"}));
        // The folder entry counts too, so Book() makes four.
        QCOMPARE(run.progress.last(), qMakePair(qint64(4), qint64(4)));
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(MarkedTree(out), QStringList({"comics/", "comics/01.jpg", "comics/sub/",
                                            "comics/sub/02.PNG", "notes.txt"}));
        QCOMPARE(Contents(out + "/comics/sub/02.PNG"), Pattern(2500, 2));
    }

    // Names that lead outside are counted but neither listed nor written;
    // links are listed (they are headers) but never made.
    void hostileNames_data() { formats_data(); }
    void hostileNames()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        // The workspace lies three folders deep so that climbing names would still land inside the
        // temporary folder: "../escape.jpg" in a/b and "..\..\escape2.jpg" in a. The tree check at
        // the end would show them.
        const QString book = dir.filePath("evil.rar"), out = dir.filePath("a/b/ws");
        // Five names lead outside by "..", a root or a drive. The link points at outside.jpg in
        // the temporary folder, and the later file of the same name would be written there if the
        // link had been made. "./fine//01.jpg" is odd but harmless and must come out as
        // fine/01.jpg.
        const QList<RarEntry> entries{
            {"../escape.jpg", "x", RarEntry::File},
            {"..\\..\\escape2.jpg", "x", RarEntry::File},
            {"/tmp/absolute.jpg", "x", RarEntry::File},
            {"C:\\drive.jpg", "x", RarEntry::File},
            {"ok/../../up.jpg", "x", RarEntry::File},
            {"link.jpg", "../../../outside.jpg", RarEntry::Symlink},
            {"./fine//01.jpg", "page", RarEntry::File},
            {"link.jpg", "written through the link?", RarEntry::File},
        };
        QVERIFY(WriteRarArchive(book, entries, RarFormat(format)));
        const Run run = RunRar(book, out);
        // link.jpg appears twice, once for the link and once for the plain file.
        QCOMPARE(run.entries, QStringList({"link.jpg", "fine/01.jpg", "link.jpg"}));
        // Refused entries still move the progress on, so it reaches eight of eight although three
        // are listed.
        QCOMPARE(run.progress.size(), entries.size());
        QCOMPARE(run.progress.last(), qMakePair(qint64(8), qint64(8)));
        QCOMPARE(MarkedTree(out), QStringList({"fine/", "fine/01.jpg", "link.jpg"}));
        // As no link was made, the path was free and the file's own contents stand there.
        QCOMPARE(Contents(out + "/link.jpg"), QByteArray("written through the link?"));
        // The whole temporary folder is compared, not just the workspace, to catch files that
        // landed beside or above it.
        QCOMPARE(MarkedTree(dir.path()), QStringList({"a/", "a/b/", "a/b/ws/", "a/b/ws/fine/",
                                                   "a/b/ws/fine/01.jpg", "a/b/ws/link.jpg",
                                                   "evil.rar"}));
    }

    // A file already in the workspace wins over the archive's. Its entry is still listed, and the
    // pass goes on and ends well.
    void existingFileIsKept_data() { formats_data(); }
    void existingFileIsKept()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.rar"), out = dir.filePath("ws");
        QVERIFY(WriteRarArchive(book, Book(), RarFormat(format)));
        // Placed before the run, at the path of the book's first page.
        QVERIFY(WriteBytes(out + "/comics/01.jpg", "older"));
        const Run run = RunRar(book, out);
        QVERIFY(run.ok);
        QCOMPARE(run.entries, BookEntries);
        QCOMPARE(Contents(out + "/comics/01.jpg"), QByteArray("older"));
        // Shows that the taken path did not stop the entries after it.
        QCOMPARE(Contents(out + "/notes.txt"), QByteArray("notes"));
    }

    // The header pass tells every entry before any data, named as libarchive
    // names it then: plain, Unicode-flagged and RAR5 names, folders,
    // backslashes, Windows-1252 bytes.
    void plannedAsListed_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<RarEntry>>("entries");
        QTest::addColumn<QStringList>("listed");
        for (const RarFormat format : {RarFormat::Rar4, RarFormat::Rar5}) {
            const QString tag = format == RarFormat::Rar4 ? "rar4 " : "rar5 ";
            QTest::newRow(qPrintable(tag + "folders, backslashes"))
                << int(format) << Book() << BookEntries;
            // Byte 0xE9 is é in Windows-1252 but is not valid UTF-8 when a backslash follows, so
            // the formats differ: RAR4 lists café/01.jpg, RAR5 lists nothing and still ends well.
            RarEntry cp1252{"", "x"};
            cp1252.rawName = "caf\xe9\\01.jpg";
            // RAR5 names are UTF-8: libarchive gives no name for other bytes.
            QTest::newRow(qPrintable(tag + "windows-1252"))
                << int(format) << QList<RarEntry>{cp1252}
                << (format == RarFormat::Rar4 ? QStringList{QString::fromUtf8("café/01.jpg")}
                                              : QStringList{});
            const QString utf8 = QString::fromUtf8("漢字/ページ 01.jpg");
            // For RAR4 the second of two neighbours with one name is taken as a further part of
            // the first, so one entry is listed. RAR5 lists both.
            QTest::newRow(qPrintable(tag + "a name twice in a row"))
                << int(format) << QList<RarEntry>{{"a.jpg", "1"}, {"a.jpg", "2"}}
                << (format == RarFormat::Rar4 ? QStringList{"a.jpg"}
                                              : QStringList{"a.jpg", "a.jpg"});
            QTest::newRow(qPrintable(tag + "utf-8"))
                << int(format) << QList<RarEntry>{{utf8, "x"}} << QStringList{utf8};
        }
        RarEntry unicode{"", "x"}, noNul{"", "x"}, run{"", "x"}, mixed{"", "x"};
        // ä is U+00E4, so its high byte is the 0 given as last argument. The plain part has "?" in
        // its place, and the listed name must come from the Unicode part.
        unicode.rawName = Rar4UnicodeName("p?ge\\01.jpg", QString::fromUtf8("päge\\01.jpg"), 0);
        unicode.unicodeName = true;
        // К and ӧ are U+041A and U+04E7 and share the high byte 0x04, while € is U+20AC and does
        // not. The name therefore mixes units of different kinds, with "/01.jpg" the same in both
        // parts.
        mixed.rawName = Rar4UnicodeName("xxx/01.jpg", QString::fromUtf8("Кӧ€/01.jpg"), 0x04);
        mixed.unicodeName = true;
        // Flagged as Unicode but without the NUL that would part the plain name from the encoded
        // one. Such a name is read as UTF-8.
        noNul.rawName = QString::fromUtf8("日本\\01.jpg").toUtf8();
        noNul.unicodeName = true;
        // One unit with the high byte, then a run of four from the ASCII part.
        run.rawName = QByteArray("x.jpg\0\x04\x70\x10\x02", 10);
        // Traced: 0x04 after the NUL is the high byte, and 0x70 holds two-bit codes, here 01 and
        // then 11. Code 01 takes 0x10 with the high byte, giving U+0410. Code 11 takes 0x02 as a
        // length, plus two, so four characters are copied from "x.jpg" starting at the second:
        // ".jpg". The literal needs its length given because of the NUL inside.
        run.unicodeName = true;
        QTest::newRow("rar4 unicode")
            << int(RarFormat::Rar4) << QList<RarEntry>{unicode, mixed, noNul, run}
            << QStringList{QString::fromUtf8("päge/01.jpg"), QString::fromUtf8("Кӧ€/01.jpg"),
                           QString::fromUtf8("日本/01.jpg"), QString::fromUtf8("А.jpg")};
    }
    void plannedAsListed()
    {
        QFETCH(int, format);
        QFETCH(QList<RarEntry>, entries);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbr");
        QVERIFY(WriteRarArchive(book, entries, RarFormat(format)));
        const WorkerRun run = RunWorkerForTest("rar", book, dir.filePath("ws"));
        QVERIFY(run.ok);
        QCOMPARE(run.entries, listed);
        QCOMPARE(run.planned, listed);
        // Takes as many events as there are names and requires that all of them are "L:" events,
        // so no entry or file event may come before the planning is through.
        QCOMPARE(run.events.mid(0, listed.size()).filter(QRegularExpression("^L:")).size(),
                 listed.size());
    }

    // Each file is reported done once it is written for good, before the
    // next entry; folders, and files that find their path taken, are not.
    void filesDoneOnceWritten_data() { formats_data(); }
    void filesDoneOnceWritten()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbr");
        QList<RarEntry> entries = Book();
        // The same path as the book's first page, but not right after it, so RAR4 does not take it
        // for a further part of that file.
        entries.append({"comics/01.jpg", "a second one", RarEntry::File});
        QVERIFY(WriteRarArchive(book, entries, RarFormat(format)));
        const WorkerRun run = RunWorkerForTest("rar", book, dir.filePath("ws"));
        QVERIFY(run.ok);
        // Other kinds of event are filtered out. The folder and the second comics/01.jpg have an
        // "E:" line alone, as nothing was written for them, while written files have "S:" and then
        // "D:" before the next "E:".
        QCOMPARE(run.events.filter(QRegularExpression("^[EDS]:")),
                 QStringList({"E:comics", "E:comics/01.jpg", "S:comics/01.jpg", "D:comics/01.jpg",
                              "E:comics/sub/02.PNG", "S:comics/sub/02.PNG",
                              "D:comics/sub/02.PNG", "E:notes.txt", "S:notes.txt",
                              "D:notes.txt", "E:comics/01.jpg"}));
        // The first file of the path stays, not "a second one".
        QCOMPARE(Contents(dir.filePath("ws/comics/01.jpg")), Pattern(3000, 1));
    }

    // A book not solid, in one volume, whose first page is not its first
    // file: the page is written and reported done before any entry, the
    // rest follows as always, and the end is what the pass alone leaves.
    void firstPageEarly_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<RarEntry>>("entries");
        // True when a file is reported done before any entry is listed.
        QTest::addColumn<bool>("early");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contents");   // what ends under `path`
        // The archive starts with c.jpg, but a.jpg comes first by name, so it is fetched ahead.
        // Its backslash must not hide that it lies in the same folder.
        const QList<RarEntry> outOfOrder{{"Hero", {}, RarEntry::Directory},
                                         {"Hero/c.jpg", "c"},
                                         {"Hero\\a.jpg", "a"},
                                         {"Hero/b.jpg", "b"}};
        const QStringList hero{"Hero/", "Hero/a.jpg", "Hero/b.jpg", "Hero/c.jpg"};
        // Of the entries of one path the first plain file stays; a link is
        // never made, and a folder there keeps any file from it.
        // (Not one after the other: libarchive's RAR 1.5-4 reader takes a
        // file named as the one before for its next part.)
        const QList<RarEntry> twice{{"x/02.jpg", "2"},
                                    {"a/01.jpg", "../../outside", RarEntry::Symlink},
                                    {"n1.txt", "n"},
                                    {"a/01.jpg", "first"},
                                    {"n2.txt", "n"},
                                    {"a/01.jpg", "second"}};
        // A folder entry holds the path of a/01.jpg, so that file can never be written. x/02.jpg
        // is the page left and already the first file, so nothing is fetched ahead.
        const QList<RarEntry> folderFirst{{"x/02.jpg", "2"},
                                          {"a/01.jpg", {}, RarEntry::Directory},
                                          {"n1.txt", "n"},
                                          {"a/01.jpg", "file"}};
        // A file on the way to the page's folder: the page is never written.
        const QList<RarEntry> fileOnTheWay{{"x/02.jpg", "2"}, {"a", "file"}, {"a/01.jpg", "1"}};
        for (const RarFormat format : {RarFormat::Rar4, RarFormat::Rar5}) {
            const QString tag = format == RarFormat::Rar4 ? "rar4 " : "rar5 ";
            QTest::newRow(qPrintable(tag + "out of order"))
                << int(format) << outOfOrder << true << hero << "Hero/a.jpg" << QByteArray("a");
            // The page is the first file of the archive and gains nothing from an early fetch. Its
            // folder's entry is reported before it is done.
            QTest::newRow(qPrintable(tag + "first page first"))
                << int(format) << Book() << false << BookTree << "comics/01.jpg" << Pattern(3000, 1);
            QTest::newRow(qPrintable(tag + "path twice"))
                << int(format) << twice << true
                << QStringList{"a/", "a/01.jpg", "n1.txt", "n2.txt", "x/", "x/02.jpg"}
                << "a/01.jpg" << QByteArray("first");
            QTest::newRow(qPrintable(tag + "folder first"))
                << int(format) << folderFirst << false
                << QStringList{"a/", "a/01.jpg/", "n1.txt", "x/", "x/02.jpg"} << "x/02.jpg"
                << QByteArray("2");
            QTest::newRow(qPrintable(tag + "file on the way"))
                << int(format) << fileOnTheWay << false << QStringList{"a", "x/", "x/02.jpg"}
                << "a" << QByteArray("file");
        }
    }
    void firstPageEarly()
    {
        QFETCH(int, format);
        QFETCH(QList<RarEntry>, entries);
        QFETCH(bool, early);
        QFETCH(QStringList, tree);
        QFETCH(QString, path);
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbr"), out = dir.filePath("ws");
        QVERIFY(WriteRarArchive(book, entries, RarFormat(format)));
        const WorkerRun run = RunWorkerForTest("rar", book, out);
        // Position of the first event with this prefix. If there is none, the result is the number
        // of events, which places a missing kind after all others.
        auto firstOf = [&run](const QString &kind) {
            const auto it = std::find_if(run.events.cbegin(), run.events.cend(),
                                         [&kind](const QString &e) { return e.startsWith(kind); });
            return it - run.events.cbegin();
        };
        QCOMPARE(firstOf("D:") < firstOf("E:"), early);
        // No path is reported done twice: when the pass reaches a page already fetched, it must
        // not report it again.
        QCOMPARE(QSet<QString>(run.done.cbegin(), run.done.cend()).size(), run.done.size());
        // Same tree as a plain pass would leave, whether or not a page was fetched ahead.
        QCOMPARE(MarkedTree(out), tree);
        QCOMPARE(Contents(out + '/' + path), contents);
        // Every entry reported in its turn, whatever came first.
        QCOMPARE(run.entries.size(), entries.size());
    }

    // The pass that ends before it comes to the early page takes it back,
    // with the folders made for it: the end is the pass's alone.
    void earlyPageTakenBack()
    {
        // The early fetch skips z.jpg to reach sub/a.jpg, then the pass starts over with z.jpg and
        // fails on its data. It never comes to sub/a.jpg, so that page has to go again.
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbr"), out = dir.filePath("ws");
        // Bytes that are no packed data: reading them fails, skipping not.
        RarEntry bad{"z.jpg", Pattern(3000, 3)};
        // Marks the raw bytes as packed, so that unpacking them fails. Stored as they are, they
        // would be read without error.
        bad.rar4Method = 0x33;
        QVERIFY(WriteRarArchive(book, {bad, {"sub/a.jpg", "a"}}, RarFormat::Rar4));
        const WorkerRun run = RunWorkerForTest("rar", book, out);
        QVERIFY(!run.ok);
        // The report had already gone out and is not called back, so a page reported done may be
        // gone once a run has failed.
        QCOMPARE(run.done, QStringList{"sub/a.jpg"});
        QCOMPARE(run.entries, QStringList{"z.jpg"});
        // Not even the folder "sub" is left, since it was made for the early page.
        QCOMPARE(MarkedTree(out), QStringList{});
    }

    // A header that cannot be read ends the pass quietly; what came before
    // stays.
    void brokenHeaderEndsThePass_data() { formats_data(); }
    void brokenHeaderEndsThePass()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.rar"), out = dir.filePath("ws");
        QList<RarEntry> entries = Book();
        // Entry 2 is comics/sub/02.PNG, so the folder and 01.jpg come before the break and
        // notes.txt after it.
        entries[2].badHeaderCrc = true;
        QVERIFY(WriteRarArchive(book, entries, RarFormat(format)));
        const Run run = RunRar(book, out);
        QVERIFY(!run.ok);
        // A failed pass, but neither a library failure nor a book that cannot be opened: no
        // message is raised.
        QVERIFY(!run.libraryFailure);
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(run.entries, BookEntries.mid(0, 2));
        // The total is two, not four, because the count from the headers also stops at the broken
        // one.
        QCOMPARE(run.progress.last(), qMakePair(qint64(2), qint64(2)));
        QCOMPARE(Contents(out + "/comics/01.jpg"), Pattern(3000, 1));
    }

    // Data cut short: the entry is listed, its half-written file removed,
    // the pass ends.
    void truncatedDataEndsThePass_data() { formats_data(); }
    void truncatedDataEndsThePass()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.rar"), out = dir.filePath("ws");
        QVERIFY(WriteRarArchive(book, Book(), RarFormat(format)));
        QByteArray bytes = Contents(book);
        // The page's bytes are found in the archive as they are, because the writer stored them
        // unpacked. The cut leaves 1000 of its 2500 bytes.
        const qsizetype cut = bytes.indexOf(Pattern(2500, 2)) + 1000;
        // If the bytes were not found, indexOf() would give -1 and the cut would be 999, so this
        // check stops the test before it cuts in the wrong place.
        QVERIFY(cut > 1000);
        QVERIFY(WriteBytes(book, bytes.left(cut)));
        const Run run = RunRar(book, out);
        QVERIFY(!run.ok);
        QVERIFY(run.messages.isEmpty());
        // The entry cut short is still listed, as its header was read before its data ran out.
        QCOMPARE(run.entries, BookEntries.mid(0, 3));
        // The folder made for the lost page stays. Unlike an early page taken back, the clean-up
        // here removes just the half-written file.
        QCOMPARE(MarkedTree(out), QStringList({"comics/", "comics/01.jpg", "comics/sub/"}));
    }

    // An archive with valid headers and no entries ends well and in silence. Compare the bare
    // signatures in cannotOpen(), which count as a book that cannot be opened.
    void emptyArchive_data() { formats_data(); }
    void emptyArchive()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString book = dir.filePath("empty.rar"), out = dir.filePath("ws");
        QVERIFY(WriteRarArchive(book, {}, RarFormat(format)));
        const Run run = RunRar(book, out);
        QVERIFY(run.ok);
        QVERIFY(run.entries.isEmpty());
        QVERIFY(run.progress.isEmpty());
        QVERIFY(run.messages.isEmpty());
    }

    void cannotOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Needed because the first two rows have the same empty bytes: one book does not exist,
        // the other is an empty file.
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("not a rar") << QByteArray("PK\x03\x04 this is no rar", 20) << true;
        // The length is given because the signature ends in a NUL, which would otherwise be lost.
        // Nothing follows it, so there is no header to read.
        QTest::newRow("signature only") << QByteArray("Rar!\x1a\x07\x00", 7) << true;
        QTest::newRow("rar5 signature only") << QByteArray("Rar!\x1a\x07\x01\x00", 8) << true;
    }
    void cannotOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString book = dir.filePath("book.cbr");
        if (exists)
            QVERIFY(WriteBytes(book, bytes));
        const Run run = RunRar(book, dir.filePath("ws"));
        // Exactly one message, whatever the reason, so a missing file and a foreign format look
        // the same to the user.
        QCOMPARE(run.messages, QStringList{CannotOpen});
        QVERIFY(run.entries.isEmpty());
        // A book that cannot be opened is an ordinary result, not a failure of the library.
        QVERIFY(!run.libraryFailure);
    }

    // Volume sets of our own writer: every naming, both formats; a file
    // split over volumes is one entry, counted once.
    void volumeSets_data()
    {
        // The old naming is paired with RAR4 alone. missingVolume() uses these rows too.
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("oldNaming");
        QTest::newRow("rar4 .partN.rar") << int(RarFormat::Rar4) << false;
        QTest::newRow("rar4 .rNN") << int(RarFormat::Rar4) << true;
        QTest::newRow("rar5 .partN.rar") << int(RarFormat::Rar5) << false;
    }
    void volumeSets()
    {
        QFETCH(int, format);
        QFETCH(bool, oldNaming);
        QTemporaryDir dir;
        const QStringList volumes =
            WriteRarVolumes(dir.filePath("Book"), Book(), RarFormat(format), 1000, oldNaming);
        // The files hold 3000 + 2500 + 5 = 5505 bytes, which at 1000 a volume makes six.
        QCOMPARE(volumes.size(), 6);
        // Given the first volume, the set must come back whole and in reading order, the first one
        // included.
        QCOMPARE(RarVolumeSet(volumes.first()), volumes);
        const QString out = dir.filePath("ws");
        // Just the first volume is named, and the rest have to be found beside it.
        const Run run = RunRar(volumes.first(), out);
        QVERIFY(run.ok);
        QCOMPARE(run.entries, BookEntries);
        QCOMPARE(run.progress.last(), qMakePair(qint64(4), qint64(4)));
        // Both pages are larger than one volume, so equal contents prove that the parts were
        // joined in order and without gaps.
        QCOMPARE(Contents(out + "/comics/01.jpg"), Pattern(3000, 1));
        QCOMPARE(Contents(out + "/comics/sub/02.PNG"), Pattern(2500, 2));
    }

    // A missing volume ends the pass in the file that needs it; nobody asks.
    void missingVolume_data() { volumeSets_data(); }
    void missingVolume()
    {
        QFETCH(int, format);
        QFETCH(bool, oldNaming);
        QTemporaryDir dir;
        const QStringList volumes =
            WriteRarVolumes(dir.filePath("Book"), Book(), RarFormat(format), 1000, oldNaming);
        // Index 4 is the fifth of six. The 3000 bytes of 01.jpg lie wholly in the volumes before
        // it, so that page must still come out intact.
        QVERIFY(QFile::remove(volumes.at(4)));   // holds part of 02.PNG
        const QString out = dir.filePath("ws");
        const Run run = RunRar(volumes.first(), out);
        QVERIFY(!run.ok);
        QVERIFY(run.messages.isEmpty());
        // 02.PNG is listed because its header stands in an earlier volume. notes.txt comes after
        // the gap and is never reached.
        QCOMPARE(run.entries, BookEntries.mid(0, 3));
        QCOMPARE(Contents(out + "/comics/01.jpg"), Pattern(3000, 1));
        // The part of the page already written must not stay behind as if it were whole.
        QVERIFY(!QFileInfo::exists(out + "/comics/sub/02.PNG"));
    }

    // Checks RarVolumeSet() by itself, without extracting: when it looks for neighbours at all,
    // and how it spells their names.
    void volumeNaming()
    {
        QTemporaryDir dir;
        // Not marked as a volume: a neighbour named like one is left alone.
        QVERIFY(WriteRarArchive(dir.filePath("x.rar"), Book(), RarFormat::Rar4));
        // This name would be the next volume in the old naming. The set must still hold x.rar
        // alone, as the headers decide and not the names.
        QVERIFY(WriteRarArchive(dir.filePath("x.r00"), Book(), RarFormat::Rar4));
        QCOMPARE(RarVolumeSet(dir.filePath("x.rar")), QStringList{dir.filePath("x.rar")});
        // Upper-case names keep their case for the next volumes.
        const QStringList up =
            WriteRarVolumes(dir.filePath("UP"), Book(), RarFormat::Rar4, 4000, true);
        // Where the file system tells case apart, looking for "UP.r00" would miss this file, so
        // the next name has to follow the case of the first.
        QVERIFY(QFile::rename(up.at(0), dir.filePath("UP.RAR")));
        QVERIFY(QFile::rename(up.at(1), dir.filePath("UP.R00")));
        QCOMPARE(RarVolumeSet(dir.filePath("UP.RAR")),
                 QStringList({dir.filePath("UP.RAR"), dir.filePath("UP.R00")}));
    }

    // The real RAR files of the external corpus: what each lists, whether it
    // says it cannot be opened, and that nothing but plain files and folders
    // lands in the workspace.
    void externalArchives_data()
    {
        // Paths are relative to the corpus. Entries stand in archive order, folders with a
        // trailing "/", and in several of these archives the folders come after their files. The
        // last column says whether the book counts as one that cannot be opened.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("message");
        const QString r4 = QStringLiteral("libarchive/rar4/test_read_format_rar");
        const QString r5 = QStringLiteral("libarchive/rar5/test_read_format_rar5_");
        // The two packed archives below differ in how hard they were packed, not in what they
        // list.
        const QStringList html{"LibarchiveAddingTest.html", "testlink", "testdir/test.txt",
                               "testdir/LibarchiveAddingTest.html", "testdir/", "testemptydir/"};
        QTest::newRow("rar4 stored")
            << r4 + ".rar"
            << QStringList{"test.txt", "testlink", "testdir/test.txt", "testdir/", "testemptydir/"}
            << false;
        QTest::newRow("rar4 normal") << r4 + "_compress_normal.rar" << html << false;
        QTest::newRow("rar4 best") << r4 + "_compress_best.rar" << html << false;
        QTest::newRow("rar4 windows")
            << r4 + "_windows.rar"
            << QStringList{"testdir/test.txt", "test.txt", "testshortcut.lnk", "testdir/",
                           "testemptydir/"}
            << false;
        QTest::newRow("rar4 unicode")
            << r4 + "_unicode.rar"
            << QStringList{QString::fromUtf8("表だよ/新しいフォルダ/新規テキスト ドキュメント.txt"),
                           QString::fromUtf8("表だよ/漢字長いファイル名long-filename-in-漢字.txt"),
                           QString::fromUtf8("表だよ/新しいフォルダ/"), QString::fromUtf8("表だよ/"),
                           QString::fromUtf8("表だよ/ファイル"),
                           QString::fromUtf8("abcdefghijklmnopqrsテスト.txt")}
            << false;
        QTest::newRow("rar4 subblock") << r4 + "_subblock.rar" << QStringList{"test.txt"} << false;
        // An archive without its end mark still lists its file and raises no message.
        QTest::newRow("rar4 no eof") << r4 + "_noeof.rar" << QStringList{"test.txt"} << false;
        QTest::newRow("rar4 filter") << r4 + "_filter.rar" << QStringList{"bsdcat.exe"} << false;
        QTest::newRow("rar5 stored") << r5 + "stored.rar" << QStringList{"helloworld.txt"} << false;
        QTest::newRow("rar5 compressed") << r5 + "compressed.rar" << QStringList{"test.bin"}
                                         << false;
        // Shared by the plain and the solid archive, which must list alike.
        const QStringList four{"test1.bin", "test2.bin", "test3.bin", "test4.bin"};
        QTest::newRow("rar5 multiple") << r5 + "multiple_files.rar" << four << false;
        QTest::newRow("rar5 multiple solid") << r5 + "multiple_files_solid.rar" << four << false;
        QTest::newRow("rar5 solid")
            << r5 + "solid.rar"
            << QStringList{"test.bin", "test1.bin", "test2.bin", "test3.bin", "test4.bin",
                           "test5.bin", "test6.bin"}
            << false;
        QTest::newRow("rar5 win32")
            << r5 + "win32.rar"
            << QStringList{"testdir/", "test.bin", "test1.bin", "test2.bin", "test3.bin",
                           "test4.bin", "test5.bin", "test6.bin"}
            << false;
        // Both links are listed like files. That none of them is made is checked in the test by
        // the names found on disk.
        QTest::newRow("rar5 symlink")
            << r5 + "symlink.rar" << QStringList{"file.txt", "symlink.txt", "dirlink", "dir/"}
            << false;
        QTest::newRow("rar5 hardlink") << r5 + "hardlink.rar"
                                       << QStringList{"file.txt", "hardlink.txt"} << false;
        QTest::newRow("rar5 zip inside")
            << r5 + "zip_in_rar.rar"
            << QStringList{"payload/inner.zip", "payload/real_after.txt", "payload/"} << false;
        // For the volume sets the first part is named, and the entries are those of the whole set.
        QTest::newRow("rar4 volumes single file")
            << QStringLiteral("libarchive/rar4/mv-single-file/"
                              "test_rar_multivolume_single_file.part1.rar")
            << QStringList{"LibarchiveAddingTest.html"} << false;
        QTest::newRow("rar4 volumes two files")
            << QStringLiteral("libarchive/rar4/mv-multiple-files/"
                              "test_rar_multivolume_multiple_files.part1.rar")
            << QStringList{"LibarchiveAddingTest2.html", "LibarchiveAddingTest.html"} << false;
        QTest::newRow("rar5 volumes")
            << QStringLiteral("libarchive/rar5/multiarchive/"
                              "test_read_format_rar5_multiarchive.part01.rar")
            << QStringList{"home/antek/temp/build/unrar5/libarchive/bin/bsdcat_test",
                           "home/antek/temp/build/unrar5/libarchive/bin/bsdtar_test"}
            << false;
        QTest::newRow("rar5 solid volumes")
            << QStringLiteral("libarchive/rar5/multiarchive-solid/"
                              "test_read_format_rar5_multiarchive_solid.part01.rar")
            << QStringList{"cebula.txt", "test.bin", "test1.bin", "test2.bin", "test3.bin",
                           "test4.bin", "test5.bin", "test6.bin", "elf-Linux-ARMv7-ls"}
            << false;
        // Encrypted: listed up to the first encrypted entry, which ends the
        // pass; encrypted headers cannot even be opened.
        const QString e4 = QStringLiteral("libarchive/rar4/encrypted/test_read_format_rar");
        const QString e5 = QStringLiteral("libarchive/rar5/encrypted/test_read_format_rar5_");
        // Listing an entry and failing on its data are two steps, so the entry that ends the pass
        // is still in the list.
        QTest::newRow("rar4 encrypted") << e4 + "4_encrypted.rar"
                                        << QStringList{"a.txt", "b.txt"} << false;
        QTest::newRow("rar4 encrypted data") << e4 + "_encryption_data.rar"
                                             << QStringList{"foo.txt"} << false;
        // With the headers themselves encrypted not even a name can be read, so the book is
        // reported as one that cannot be opened.
        QTest::newRow("rar4 encrypted headers") << e4 + "_encryption_header.rar" << QStringList{}
                                                << true;
        QTest::newRow("rar4 encrypted names") << e4 + "4_encrypted_filenames.rar" << QStringList{}
                                              << true;
        QTest::newRow("rar5 encrypted") << e5 + "encrypted.rar" << QStringList{"a.txt", "b.txt"}
                                        << false;
        QTest::newRow("rar5 solid encrypted") << e5 + "solid_encrypted.rar"
                                              << QStringList{"a.txt"} << false;
        QTest::newRow("rar5 encrypted names") << e5 + "encrypted_filenames.rar" << QStringList{}
                                              << true;
        // Broken on purpose.
        const QString bad = QStringLiteral("libarchive/rar-malformed/test_read_format_rar");
        QTest::newRow("endarc huge") << bad + "_endarc_huge.rar" << QStringList{} << true;
        QTest::newRow("newsub huge") << bad + "_newsub_huge.rar" << QStringList{} << true;
        QTest::newRow("symlink huge") << bad + "_symlink_huge.rar" << QStringList{} << true;
        // One entry is read and listed before the damage is met, so this is a broken pass and not
        // a failed opening.
        QTest::newRow("invalid1") << bad + "_invalid1.rar" << QStringList{"test"} << false;
        QTest::newRow("truncated huffman") << bad + "5_truncated_huff.rar" << QStringList{}
                                           << true;
        QTest::newRow("fifo entries") << bad + "5_data_ready_pointer_leak.rar" << QStringList{}
                                      << true;
        // Neither an entry nor a message: the book opens, but the pass ends before anything is
        // listed.
        QTest::newRow("owner name too long") << bad + "5_owner_name_toolong.rar" << QStringList{}
                                             << false;
    }
    // Whether a run ended well is not part of the table. It serves below to choose how strictly
    // the planned names are compared.
    void externalArchives()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, entries);
        QFETCH(bool, message);
        QTemporaryDir dir;
        const QString out = dir.filePath("ws");
        const Run run = RunRar(ExternalTestFile(file), out);
        QVERIFY(!run.libraryFailure);
        QCOMPARE(run.entries, entries);
        // The header pass names what libarchive names, as far as it gets.
        QCOMPARE(run.planned.mid(0, run.entries.size()), run.entries);
        // A pass that ended well has gone through all entries, so nothing planned may be left
        // over.
        if (run.ok)
            QCOMPARE(run.planned, run.entries);
        QCOMPARE(run.messages, message ? QStringList{CannotOpen} : QStringList{});
        // A trailing "@" marks what is neither a plain file nor a folder, such as a link. None may
        // be in the workspace, even for archives that list links.
        for (const QString &name : MarkedTree(out))
            QVERIFY2(!name.endsWith('@'), qPrintable(name));
    }

    // Every malformed RAR of the corpus ends, quickly enough for the stall
    // guard never to be needed, with nothing outside the workspace. Among
    // them are the two that make libarchive 3.6 loop when it is driven
    // carelessly (a folder's data read, a main header read past its end).
    void malformedArchivesEnd()
    {
        QTemporaryDir dir;
        QDirIterator it(ExternalTestFile("libarchive/rar-malformed"), {"*.rar"}, QDir::Files);
        // Numbers the workspaces as well as counting the archives, so no archive finds files left
        // by the one before.
        int seen = 0;
        while (it.hasNext()) {
            const QString file = it.next();
            const QString out = dir.filePath(QStringLiteral("ws%1").arg(seen++));
            // The limit is shorter than RunRar()'s default of 20000. Whether the archive is read
            // or refused does not matter here, just that the run ends by itself.
            const Run run = RunRar(file, out, 15000);
            QVERIFY2(!run.libraryFailure, qPrintable(file));
            for (const QString &name : MarkedTree(out))
                QVERIFY2(!name.endsWith('@'), qPrintable(file + ": " + name));
        }
        // Without the count, an empty or incomplete corpus folder would pass, as the loop would
        // have nothing to check. It must be changed when archives are added there.
        QCOMPARE(seen, 28);
        // Already run in the loop above, where just its ending counted. Here its result is pinned
        // down too: it has to be refused with the usual message.
        const Run looping = RunRar(ExternalTestFile("libarchive/rar-malformed/"
                                                    "test_read_format_rar5_bad_window_sz_in_mltarc_file.rar"),
                                   dir.filePath("loop"));
        QCOMPARE(looping.messages, QStringList{CannotOpen});
    }
};

// Needs no window system: the tests run with a core application and an event loop, which is enough
// for the client's signals.
QTEST_GUILESS_MAIN(TestRarBackEnd)
#include "test_rarbackend.moc"
