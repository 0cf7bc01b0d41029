// The .ilib reader: the trailer CRC, raw and packed entry lists, stored and
// packed entries, progress with its rounding, its error texts and names that
// must never leave the destination.
#include "core/archives/zlbarchive.h"
#include "core/base/vumo_error.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Turns a throwing call into a string that QCOMPARE can check. It catches VumoError alone, so
// another exception type leaves the helper and is not mistaken for an expected failure. A null
// string means nothing was thrown, and because QString treats null and empty as equal, tests may
// compare the result with QString().
QString ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VumoError &e) {
        return e.text();
    }
    return QString();
}

using Report = QPair<QString, int>;

} // namespace

// Each test builds a book in memory with ZlbWriter, runs it through extract(), then checks the
// error text, the files on disk and sometimes the reader's state or callbacks.
class TestZlbArchive : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    // The book and the destination sit side by side in one "outside" folder. A name that climbs
    // one level out of the destination therefore lands next to the book, where escaped() can see
    // it.
    QString m_book;
    QString m_dest;

    // Opens and extracts `bytes` as the opener does; the error text or "".
    QString extract(const QByteArray &bytes, TZLBArchive *reader = nullptr)
    {
        // The book is written again on every call, so a test can extract several builds in turn.
        // Passing a reader lets the test set options and callbacks beforehand and question the
        // reader afterwards; without one, a local reader lives just for this call. Open and
        // ExtractAll share one ErrorOf, so the text may come from either step.
        WriteBytes(m_book, bytes);
        TZLBArchive own;
        TZLBArchive &r = reader ? *reader : own;
        return ErrorOf([&] {
            r.Open(m_book);
            r.ExtractAll(m_dest);
        });
    }

    // Lists what lies in the "outside" folder apart from the book and the destination with its
    // contents. An empty result means nothing was written beside them.
    QStringList escaped() const
    {
        QStringList out;
        for (const QString &p : Tree(m_tmp.path() + "/outside"))
            if (p != "book.ilib" && p != "work" && !p.startsWith("work/"))
                out << p;
        return out;
    }

private slots:
    // Qt Test runs this before every test function and every data row. Wiping the whole "outside"
    // folder, not just the destination, keeps a stray file from one row from failing the next. The
    // mkpath call also recreates the parent folder that the book is written into.
    void init()
    {
        m_book = m_tmp.path() + "/outside/book.ilib";
        m_dest = m_tmp.path() + "/outside/work";
        QDir(m_tmp.path() + "/outside").removeRecursively();
        QDir().mkpath(m_dest);
    }

    // Exact halves go to the even neighbour: 1/8 is 12.5 and gives 12, while 3/8 is 37.5 and gives
    // 38. Rounding halves up would break the 12.5 and 0.5 rows. The last row multiplies past 32
    // bits if the percentage is worked out in int.
    void percentageRoundsHalfToEven_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("12.5") << qint64(1) << qint64(8) << 12;
        QTest::newRow("37.5") << qint64(3) << qint64(8) << 38;
        QTest::newRow("0.5") << qint64(1) << qint64(200) << 0;
        QTest::newRow("1.5") << qint64(3) << qint64(200) << 2;
        QTest::newRow("40.96") << qint64(4096) << qint64(10000) << 41;
        QTest::newRow("2 GB") << qint64(0x7fffffff) << qint64(0x7fffffff) << 100;
    }

    void percentageRoundsHalfToEven()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QCOMPARE(TZLBArchive::Percentage(done, total), percent);
    }

    void extractsEntriesWithProgress_data()
    {
        QTest::addColumn<bool>("packedList");
        QTest::newRow("raw list") << false;
        QTest::newRow("packed list") << true;
    }

    // Runs the same ten entries with a raw and a packed list. The files must come out alike, and
    // the packed list adds two progress reports of its own.
    void extractsEntriesWithProgress()
    {
        QFETCH(bool, packedList);
        ZlbWriter w;
        const QByteArray big = Content(32768, 1), small = Content(10, 2);
        w.addFile("big.jpg", big);
        w.addFile("small.png", small, true, "ignored\\folder");
        w.addFile("empty.jpg", "");
        // Two entries share one name. Both are extracted and reported, and the later one wins,
        // which is why ten entries leave nine files.
        w.addFile("dup.jpg", "first", true);
        w.addFile("dup.jpg", "second");
        for (int i = 0; i < 5; ++i) // ten records: a packed list of two chunks
            w.addFile(QByteArray("pad") + char('0' + i) + ".bin", "x", true);
        w.packedList = packedList;

        TZLBArchive r;
        QList<Report> reports;
        QStringList extracted;
        int opened = 0;
        r.OnProgress = [&](const QString &msg, int p) { reports << Report(msg, p); };
        r.OnFileExtracted = [&](const QString &f) { extracted << f; };
        r.OnArchiveOpened = [&](TZLBArchive &) { ++opened; };
        QCOMPARE(extract(w.build(), &r), QString());
        QCOMPARE(opened, 1);
        QCOMPARE(r.EntryCount(), 10);
        // The folder stays readable in the entry even though extraction with default options does
        // not use it.
        QCOMPARE(r.GetEntry(1).entryFolder, QByteArray("ignored\\folder"));
        QCOMPARE(r.GetEntry(1).storedFlag, quint8(1));
        QCOMPARE(r.GetEntry(0).unpackedSize, 32768);

        // Folders are ignored by default: everything lands at the top.
        QCOMPARE(Tree(m_dest), QStringList({"big.jpg", "dup.jpg", "empty.jpg", "pad0.bin",
                                            "pad1.bin", "pad2.bin", "pad3.bin", "pad4.bin",
                                            "small.png"}));
        QCOMPARE(ReadAll(m_dest + "/big.jpg"), big);
        QCOMPARE(ReadAll(m_dest + "/small.png"), small);
        QCOMPARE(ReadAll(m_dest + "/dup.jpg"), QByteArray("second"));
        QCOMPARE(extracted.first(), m_dest + "/big.jpg");
        QCOMPARE(extracted.size(), 10);

        // The order of the reports is checked as well as their content. The 77 depends on the
        // total size of the list, so adding or removing an entry above changes it.
        QList<Report> expected{{"", 0}};
        if (packedList)
            expected << Report("Extracting archive registry", 77)
                     << Report("Extracting archive registry", 100);
        expected << Report(m_book, 0);
        // 4096-byte chunks of 32768 bytes: 12.5 -> 12, 37.5 -> 38, 62.5 -> 62, 87.5 -> 88.
        for (int p : {12, 25, 38, 50, 62, 75, 88, 100})
            expected << Report("Extracting big.jpg", p);
        expected << Report("Extracting small.png", 100); // empty.jpg makes no report
        expected << Report("Extracting dup.jpg", 100) << Report("Extracting dup.jpg", 100);
        for (int i = 0; i < 5; ++i)
            expected << Report(QString("Extracting pad%1.bin").arg(i), 100);
        expected << Report(m_book, 0);
        QCOMPARE(reports, expected);

        // Clearing first isolates the single report that Close makes. After that the reader must
        // refuse both questions and extraction.
        reports.clear();
        r.Close();
        QCOMPARE(reports, QList<Report>({{"", 0}}));
        QCOMPARE(ErrorOf([&] { r.EntryCount(); }), "No archive is currently open");
        QCOMPARE(ErrorOf([&] { r.ExtractAll(m_dest); }), "No archive is currently open");
    }

    void entryListEdges()
    {
        ZlbWriter w;
        QCOMPARE(extract(w.build()), QString()); // no entries: nothing to do
        QCOMPARE(Tree(m_dest), QStringList());

        TZLBArchive r;
        // An empty path is answered with false, whereas a path to a missing file throws.
        QCOMPARE(r.Open(QString()), false);
        QCOMPARE(ErrorOf([&] { r.Open(m_tmp.path() + "/missing.ilib"); }),
                 "Archive file not found");
        w.addFile("a.jpg", "a");
        WriteBytes(m_book, w.build());
        QVERIFY(r.Open(m_book));
        QCOMPARE(ErrorOf([&] { r.GetEntry(1); }), "Index out of bounds");
        QCOMPARE(ErrorOf([&] { r.GetEntry(-1); }), "Index out of bounds");
        QCOMPARE(r.GetEntry(0).entryName, QByteArray("a.jpg"));
    }

    void extractWithPathAndNames()
    {
        ZlbWriter w;
        // The folder is a, two backslashes, b and a trailing backslash. Doubled and trailing
        // separators must collapse, giving a/b/p.jpg.
        w.addFile("p.jpg", "1", false, "a\\\\b\\");
        // The byte E9 alone is not valid UTF-8. The name has to be read as a single-byte Western
        // encoding for the file to appear as café.jpg.
        w.addFile("caf\xe9.jpg", "2", true);
        TZLBArchive r;
        r.ExtractWithPath = true;
        QCOMPARE(extract(w.build(), &r), QString());
        QCOMPARE(ReadAll(m_dest + "/a/b/p.jpg"), QByteArray("1"));
        QCOMPARE(ReadAll(m_dest + QString::fromUtf8("/café.jpg")), QByteArray("2"));
    }

    void replaceAndCrc()
    {
        ZlbWriter w;
        w.addFile("keep.jpg", "new");
        // addFile returns the entry by reference, so flipping one bit here makes the recorded CRC
        // disagree with intact content.
        w.addFile("bad.jpg", "content").dataCrc ^= 1;
        WriteBytes(m_dest + "/keep.jpg", "old");
        TZLBArchive r;
        QStringList asked;
        r.OnReplaceFile = [&](const QString &f, bool &replace) {
            asked << f;
            // The flag arrives as false and the handler leaves it so, which keeps the old file. A
            // failed QCOMPARE here returns from the lambda alone, though the test is still marked
            // as failed.
            QCOMPARE(replace, false);
        };
        QCOMPARE(extract(w.build(), &r), QString()); // no CRC check by default
        QCOMPARE(asked, QStringList({m_dest + "/keep.jpg"})); // only for files that exist
        QCOMPARE(ReadAll(m_dest + "/keep.jpg"), QByteArray("old"));
        QCOMPARE(ReadAll(m_dest + "/bad.jpg"), QByteArray("content"));
        // With the destination gone, keep.jpg no longer exists, so its new content must be
        // written, and extraction has to create the folder itself. The index in the error text
        // counts from zero: bad.jpg is the second entry.
        QDir(m_dest).removeRecursively();
        r.OnReplaceFile = nullptr;
        r.CheckCRC = true;
        QCOMPARE(extract(w.build(), &r), "File (1) is corrupt");
        QCOMPARE(ReadAll(m_dest + "/keep.jpg"), QByteArray("new")); // earlier files stay
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QString>("message");
        const QString corrupted = "The archive file appears to be corrupted";
        const QString list = "Unable to read archive file list";
        ZlbWriter w;
        w.addFile("a.jpg", Content(5000, 3));
        w.addFile("b.jpg", Content(300, 4), true);
        w.addFile("c.jpg", Content(9000, 5));
        const QByteArray good = w.build();
        // One bit is flipped at spots from the first byte to near the end, and every such change
        // must be noticed.
        for (qsizetype at : {qsizetype(0), qsizetype(100), good.size() / 2, good.size() - 37}) {
            QByteArray flipped = good;
            flipped[at] = char(flipped[at] ^ 0x20);
            QTest::addRow("flip at %d", int(at)) << flipped << corrupted;
        }
        QTest::newRow("trailer cut") << good.chopped(1) << corrupted;
        QTest::newRow("shorter than a trailer") << QByteArray(35, '\0') << corrupted;
        QTest::newRow("empty file") << QByteArray() << corrupted;
        QTest::newRow("not an archive") << QByteArray(4000, 'x') << corrupted;

        // From here each row copies the sound writer and spoils one aspect before build(). The
        // expected texts differ from the corruption message above, so these books must get past
        // that check to reach the later ones. This list holds one record where three are due.
        ZlbWriter shortList = w;
        shortList.packedList = true;
        shortList.listOverride = ZlibCompress(ZlbWriter::record(w.entries[0]));
        QTest::newRow("list inflates short") << shortList.build() << list;
        ZlbWriter notZlib = shortList;
        notZlib.listOverride = QByteArray(40, '\x7f');
        QTest::newRow("list not zlib") << notZlib.build() << list;
        ZlbWriter rawShort = w;
        rawShort.entryCount = 4;
        QTest::newRow("raw list short") << rawShort.build() << list;
        ZlbWriter negative = w;
        negative.entryCount = -1000;
        QTest::newRow("negative count") << negative.build() << list;
        // Multiplying this count by a record size of more than one byte overflows 32 bits, so the
        // size must be checked without wrapping.
        ZlbWriter huge = w;
        huge.entryCount = 0x7fffffff;
        huge.packedList = true;
        QTest::newRow("huge count") << huge.build() << list;
        // A list that packs small but unpacks past the cap is never held.
        ZlbWriter pastCap = w;
        pastCap.packedList = true;
        // The count has to be set before the next line reads it back. The list really holds as
        // many records as it declares, leaving the cap as the reason to refuse it.
        pastCap.entryCount = TZLBArchive::MaxEntries + 1;
        pastCap.listOverride = ZlibCompress(ZlbWriter::record(w.entries[0]).repeated(*pastCap.entryCount));
        QTest::newRow("one entry past the cap") << pastCap.build() << list;
        ZlbWriter farList = w;
        farList.listOffset = 0x7ffffff0;
        QTest::newRow("list offset beyond") << farList.build() << list;

        ZlbWriter badEntry = w;
        // The entry's offset is used as an index into the writer's data block. CheckCRC is off in
        // this test, so the damage must be noticed while unpacking.
        badEntry.data[badEntry.entries[2].dataOffset + 5] ^= 0x55;
        QTest::newRow("damaged entry") << badEntry.build() << "File (2) is corrupt";
        ZlbWriter farData = w;
        // Adding the entry's 300 bytes to 2147483632 passes the largest 32-bit signed value,
        // 2147483647. A wrapped sum could look like a position inside the file.
        farData.entries[1].dataOffset = 0x7ffffff0;
        QTest::newRow("data offset beyond") << farData.build() << "File (1) is corrupt";
        ZlbWriter bomb = w;
        // The packed data holds just 9000 bytes, so the claimed size is never reached and the
        // entry must fail.
        bomb.entries[2].unpackedSize = 0x7fffffff;
        QTest::newRow("2 GB packed entry") << bomb.build() << "File (2) is corrupt";
        ZlbWriter emptyName = w;
        emptyName.entries[1].name.clear();
        QTest::newRow("empty name") << emptyName.build() << "Cannot create file %1/";
    }

    void badInput()
    {
        QFETCH(QByteArray, book);
        QFETCH(QString, message);
        // The data function runs before init() has set the paths for its rows, so the destination
        // is filled in here. The contains() test avoids Qt's warning about arg() on text without a
        // marker.
        const QString expected = message.contains("%1") ? message.arg(m_dest) : message;
        TZLBArchive r;
        QCOMPARE(extract(book, &r), expected);
        QCOMPARE(escaped(), QStringList());
        QVERIFY(QFileInfo(m_dest).isDir());
        // These two messages come from opening, after which the reader must be left closed. The
        // other errors arise during extraction, when the archive is already open.
        if (message.startsWith("The archive") || message.startsWith("Unable"))
            QCOMPARE(ErrorOf([&] { r.EntryCount(); }), "No archive is currently open");
    }

    void rawEntryCutByTheEnd()
    {
        // A stored entry claiming 2 GB yields the bytes that are there, no more.
        ZlbWriter w;
        w.addFile("a.jpg", "abc", true).unpackedSize = 0x7fffffff;
        w.entries[0].dataOffset = 0;
        QCOMPARE(extract(w.build()), QString());
        // Whatever follows the entry in the book may be copied too, so the test checks the start
        // and a loose upper size, not exact content.
        QVERIFY(ReadAll(m_dest + "/a.jpg").startsWith("abc"));
        QVERIFY(QFileInfo(m_dest + "/a.jpg").size() < 1000);
    }

    void namesStayInside_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("dotdot name") << QByteArray("..\\evil.jpg") << QByteArray();
        QTest::newRow("dotdot alone") << QByteArray("..") << QByteArray();
        QTest::newRow("slash name") << QByteArray("../evil.jpg") << QByteArray();
        QTest::newRow("drive name") << QByteArray("C:\\evil.jpg") << QByteArray();
        QTest::newRow("dotdot folder") << QByteArray("evil.jpg") << QByteArray("..");
        // From the destination, "a" goes down one level and the two ".." go up two, which ends in
        // the "outside" folder.
        QTest::newRow("deep dotdot folder") << QByteArray("evil.jpg") << QByteArray("a\\..\\..");
        QTest::newRow("absolute folder") << QByteArray("evil.jpg") << QByteArray("\\tmp");
        QTest::newRow("drive folder") << QByteArray("evil.jpg") << QByteArray("C:\\tmp");
    }

    void namesStayInside()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, folder);
        ZlbWriter w;
        // The bad entry comes first, so good.jpg appearing proves that it is skipped without an
        // error and without stopping the run. ExtractWithPath must be on, or the folder rows would
        // test nothing.
        w.addFile(name, "evil", false, folder);
        w.addFile("good.jpg", "good", true);
        TZLBArchive r;
        r.ExtractWithPath = true;
        QCOMPARE(extract(w.build(), &r), QString());
        QCOMPARE(Tree(m_dest), QStringList({"good.jpg"}));
        QCOMPARE(escaped(), QStringList());
    }
};

// Supplies a main() with a QCoreApplication and no GUI. The moc include below is needed because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestZlbArchive)
#include "test_zlbarchive.moc"
