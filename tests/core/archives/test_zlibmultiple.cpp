// The .cbv reader: records, folders, events and progress, its error texts,
// and names that must never leave the destination.
#include "core/archives/zlibmultiple.h"
#include "core/base/vumo_error.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file below `root`, relative, sorted.

} // namespace

// Each test builds a book in memory, unpacks it into an empty destination and compares the
// returned error text, the callbacks and the files on disk. Success shows as an empty string from
// unpack(), so one QCOMPARE covers both outcomes.
class TestZlibMultiple : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_book;
    QString m_dest;

    // Unpacks `bytes` as a book; returns the error text or "".
    QString unpack(const QByteArray &bytes, TJvZlibMultiple *reader = nullptr,
                   bool overwrite = true, bool relativePaths = true)
    {
        // The book file is written anew on each call, so one test can unpack several books in turn
        // into the same destination, as the link test does.
        WriteBytes(m_book, bytes);
        TJvZlibMultiple own;
        // Tests that watch callbacks pass their own reader with the hooks already set; the others
        // get a plain one that lives for this call.
        TJvZlibMultiple &r = reader ? *reader : own;
        try {
            // Only VumoError becomes text. An exception of another type passes through to the
            // test, so it cannot be mistaken for an expected message.
            r.UnpackFile(m_book, m_dest, overwrite, relativePaths);
        } catch (const VumoError &e) {
            return e.text();
        }
        return QString();
    }

    // What lies beside the destination apart from the book itself.
    QStringList escaped() const
    {
        QStringList out;
        // The prefix is "work/" with its slash, so a sibling such as "work2/evil.jpg" still counts
        // as escaped while "work/good.jpg" does not.
        for (const QString &p : Tree(m_tmp.path() + "/outside"))
            if (p != "book.cbv" && p != "work" && !p.startsWith("work/"))
                out << p;
        return out;
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so no row sees the
    // files of the row before it.
    void init()
    {
        // The book lives in an "outside" folder that no record may reach.
        m_book = m_tmp.path() + "/outside/book.cbv";
        // The trailing slash lets the tests append a name directly, and the expected error texts
        // rely on it too: "%1dir/" becomes ".../work/dir/".
        m_dest = m_tmp.path() + "/outside/work/";
        // The old tree has to go before the new one is made. mkpath() then creates "outside" along
        // with "work", which also gives the book file its folder.
        QDir(m_tmp.path() + "/outside").removeRecursively();
        QDir().mkpath(m_dest);
    }

    void unpacksFoldersNamesAndEvents()
    {
        // The sizes sit around the 1024-byte chunk: 3000 gives two full chunks and one of 952,
        // 2048 gives exactly two, and 10 fits into one.
        const QByteArray a = Content(3000, 1), b = Content(10, 2), c = Content(2048, 3);
        // A backslash separates folders, and one at the end adds no level, so "comics" and
        // "comics\" share a folder. Byte 0xe9 is é in Latin-1 as well, but 0x80 is the euro sign
        // only in Windows-1252, so that byte tells the two encodings apart.
        QByteArray book = CbvRecord("", "top.jpg", a) + CbvRecord("comics", "p1.jpg", b)
                          + CbvRecord("comics\\", "p2.jpg", c) + CbvRecord("deep\\er", "e.png", "")
                          + CbvRecord("", "caf\xe9 \x80.jpg", b);
        TJvZlibMultiple r;
        QStringList events;
        // Positions count within the current file, not within the book: after top.jpg ends at 3000
        // of 3000, p1.jpg reports 10 of 10.
        QList<QPair<qint64, qint64>> progress;
        // The callback receives a path below the destination. Making it relative keeps the
        // expected texts free of the temporary folder's name.
        r.OnDecompressingFile = [&](TJvZlibMultiple &, const QString &f, bool &) {
            events << "start " + QDir(m_dest).relativeFilePath(f);
        };
        r.OnDecompressedFile = [&](TJvZlibMultiple &, const QString &f, qint64 size) {
            events << QStringLiteral("done %1 %2").arg(QDir(m_dest).relativeFilePath(f)).arg(size);
        };
        r.OnProgress = [&](TJvZlibMultiple &, qint64 pos, qint64 total) {
            progress << qMakePair(pos, total);
        };
        int completed = 0;
        r.OnCompletedAction = [&](TJvZlibMultiple &) { ++completed; };
        QCOMPARE(unpack(book, &r), QString());
        QCOMPARE(completed, 1);
        QCOMPARE(ReadAll(m_dest + "top.jpg"), a);
        QCOMPARE(ReadAll(m_dest + "comics/p1.jpg"), b);
        QCOMPARE(ReadAll(m_dest + "comics/p2.jpg"), c);
        // The existence check matters because QFileInfo::size() also returns 0 for a file that is
        // not there.
        QVERIFY(QFileInfo(m_dest + "deep/er/e.png").isFile());
        QCOMPARE(QFileInfo(m_dest + "deep/er/e.png").size(), 0);
        // Windows-1252 bytes become their characters.
        QCOMPARE(ReadAll(m_dest + QString::fromUtf8("café €.jpg")), b);
        // The first two files are enough to show that a file's start and done events come in pairs
        // and that the next file starts only after the last is done.
        QCOMPARE(events.mid(0, 4), QStringList({"start top.jpg", "done top.jpg 3000",
                                                 "start comics/p1.jpg", "done comics/p1.jpg 10"}));
        // 1024-byte chunks, then the final empty chunk; empty files report once.
        const QList<QPair<qint64, qint64>> expected = {
            {1024, 3000}, {2048, 3000}, {3000, 3000}, {3000, 3000}, // top.jpg
            {10, 10},     {10, 10},                                 // p1.jpg
            {1024, 2048}, {2048, 2048}, {2048, 2048},               // p2.jpg
            {0, 0},                                                 // e.png
            {10, 10},     {10, 10}};
        QCOMPARE(progress, expected);
    }

    // A book of no bytes ends exactly where a record could begin, so it counts as complete. A book
    // that ends one byte into a record is an error instead, as the cut rows in errors_data() show.
    void emptyBookCompletesAtOnce()
    {
        TJvZlibMultiple r;
        int completed = 0;
        r.OnCompletedAction = [&](TJvZlibMultiple &) { ++completed; };
        QCOMPARE(unpack(QByteArray(), &r), QString());
        QCOMPARE(completed, 1);
        QCOMPARE(Tree(m_dest), QStringList());
    }

    // Folder and file name are 255 bytes each, which is also the usual limit for one path
    // component on Linux file systems. Both records name the same file, and with overwrite on, the
    // later one wins.
    void longestNamesAndDuplicates()
    {
        const QByteArray path(255, 'p'), name(255, 'n');
        QByteArray book = CbvRecord(path, name, "first") + CbvRecord(path, name, "second");
        QCOMPARE(unpack(book), QString());
        QCOMPARE(ReadAll(m_dest + QString(path) + "/" + QString(name)), QByteArray("second"));
    }

    void overwriteRelativePathsAndWriteFile()
    {
        WriteBytes(m_dest + "keep.jpg", "old");
        // The two flags are overwrite and relativePaths. An existing file is no error when
        // overwrite is off: keep.jpg stays "old" and the next record is still unpacked.
        QCOMPARE(unpack(CbvRecord("", "keep.jpg", "new") + CbvRecord("sub", "f.jpg", "x"), nullptr,
                        false, false),
                 QString());
        QCOMPARE(ReadAll(m_dest + "keep.jpg"), QByteArray("old"));
        // Without relative paths the file lands at the top; its folder is made all the same.
        QCOMPARE(ReadAll(m_dest + "f.jpg"), QByteArray("x"));
        QVERIFY(QFileInfo(m_dest + "sub").isDir());

        TJvZlibMultiple r;
        // It starts at -1, so a callback that never ran cannot pass for a size.
        qint64 decoded = -1;
        int reports = 0;
        // Clearing the flag stops the writing but not the decoding: the done event still reports
        // all 5000 bytes, while no progress is reported.
        r.OnDecompressingFile = [](TJvZlibMultiple &, const QString &, bool &write) {
            write = false;
        };
        r.OnDecompressedFile = [&](TJvZlibMultiple &, const QString &, qint64 n) { decoded = n; };
        r.OnProgress = [&](TJvZlibMultiple &, qint64, qint64) { ++reports; };
        QCOMPARE(unpack(CbvRecord("", "skipped.jpg", Content(5000)), &r), QString());
        QVERIFY(!QFileInfo::exists(m_dest + "skipped.jpg"));
        QCOMPARE(decoded, 5000);
        QCOMPARE(reports, 0);
    }

    void zlibDataEndsDecoding()
    {
        // Bytes after the zlib stream are ignored; a stream cut short just ends.
        const QByteArray content = Content(5000, 4);
        const QByteArray packed = ZlibCompress(content);
        // The first record's compressed size counts the three extra bytes, so the next record
        // starts after "xyz", not where the zlib stream ended. The second record is whole but
        // holds only 20 bytes of its stream, and this is accepted, unlike a record that the end of
        // the book cuts off. That after.jpg comes out right shows the reader found its place both
        // times.
        QByteArray book =
            CbvRawRecord("", "tail.jpg", 5000, qint32(packed.size() + 3), packed + "xyz")
                          + CbvRawRecord("", "cut.jpg", 5000, 20, packed.left(20))
                          + CbvRecord("", "after.jpg", "ok");
        QCOMPARE(unpack(book), QString());
        QCOMPARE(ReadAll(m_dest + "tail.jpg"), content);
        // An empty file would pass this too. Together with the size check it asks only for a true
        // beginning of the content that is shorter than 5000 bytes, not for an exact length, since
        // that depends on how much zlib can decode from 20 bytes.
        QVERIFY(content.startsWith(ReadAll(m_dest + "cut.jpg")));
        QVERIFY(QFileInfo(m_dest + "cut.jpg").size() < 5000);
        QCOMPARE(ReadAll(m_dest + "after.jpg"), QByteArray("ok"));
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QString>("message");
        const QByteArray good = CbvRecord("dir", "a.jpg", Content(3000));
        // This record leads every book below, so each row also shows that a later failure leaves
        // an earlier file in place.
        const QByteArray first = CbvRecord("", "first.jpg", "1");
        // Cut inside every field of the second record.
        for (int cut : {1, 3, 4, 6, 10, 13, 16, 17, int(good.size()) - 1})
            QTest::addRow("cut at %d", cut) << first + good.left(cut) << "Stream read error";
        const QByteArray packed = ZlibCompress("abc");
        // The compressed bytes do follow here, but a stated size of 0 is refused before they
        // matter.
        QTest::newRow("compressed size 0")
            << first + CbvRawRecord("", "z.jpg", 3, 0, packed) << "Stream read error";
        // A whole record follows at once, so the error comes from the size itself and not from
        // running out of bytes.
        QTest::newRow("compressed size 0, a good record next")
            << first + CbvRawRecord("", "z.jpg", 3, 0, "") + good << "Stream read error";
        QTest::newRow("compressed size negative")
            << first + CbvRawRecord("", "z.jpg", 3, -1, packed) << "Stream read error";
        // The size claims 2147483647 bytes while only a few follow, which gives the same read
        // error as a record that was cut.
        QTest::newRow("compressed size 2 GB")
            << first + CbvRawRecord("", "z.jpg", 3, 0x7fffffff, packed) << "Stream read error";
        // A zlib stream ends with its Adler-32 checksum. Flipping the lowest bit of the last byte
        // leaves the compressed data valid and makes only the checksum wrong.
        QByteArray badAdler = packed;
        badAdler[badAdler.size() - 1] = char(badAdler.back() ^ 1);
        QTest::newRow("Adler-32")
            << first + CbvRawRecord("", "z.jpg", 3, qint32(badAdler.size()), badAdler)
                                  << "zlib returned: data error";
        // The low four bits of a zlib stream's first byte name the method and must be 8. Here they
        // are 15, so the header itself is rejected.
        QTest::newRow("not zlib") << first + CbvRawRecord("", "z.jpg", 3, 4, "\xff\xff\xff\xff")
                                  << "zlib returned: data error";
        // Qt Test runs the data function before init() has set m_dest for the row, so the texts
        // carry %1 and errors() fills in the folder.
        QTest::newRow("empty name")
            << first + CbvRecord("dir", "", "x") << "Cannot create file %1dir/";
        // The first record makes "dir" a file, so the second cannot use it as a folder. The next
        // row is the reverse: "dir/sub" is already a folder when a file of that name is due.
        QTest::newRow("name is a folder")
            << first + CbvRecord("", "dir", "x") + CbvRecord("dir", "a", "x")
            << "Cannot create file %1dir/a";
        QTest::newRow("onto a folder")
            << first + CbvRecord("dir\\sub", "a", "x") + CbvRecord("dir", "sub", "x")
            << "Cannot create file %1dir/sub";
    }

    void errors()
    {
        QFETCH(QByteArray, book);
        QFETCH(QString, message);
        TJvZlibMultiple r;
        int completed = 0;
        r.OnCompletedAction = [&](TJvZlibMultiple &) { ++completed; };
        // arg() prints a warning when the text has no place marker, so it is called only for
        // messages that have one.
        const QString expected = message.contains("%1") ? message.arg(m_dest) : message;
        QCOMPARE(unpack(book, &r), expected);
        // Completion is announced only for a book that was read to its end, so a row that expects
        // an error expects no call.
        QCOMPARE(completed, expected.isEmpty() ? 1 : 0);
        // Files written before the failure stay; a record that is not whole
        // gets nothing.
        QCOMPARE(ReadAll(m_dest + "first.jpg"), QByteArray("1"));
        // The check is limited to read errors. The zlib errors appear only while data is being
        // decoded, and for them nothing is asked about z.jpg.
        if (expected == "Stream read error")
            QVERIFY(!QFileInfo::exists(m_dest + "z.jpg"));
        QCOMPARE(escaped(), QStringList());
    }

    void missingBook()
    {
        TJvZlibMultiple r;
        const QString missing = m_tmp.path() + "/none.cbv";
        try {
            // The reader is called directly because unpack() would first write a book.
            r.UnpackFile(missing, m_dest, true, true);
            QFAIL("no error");
        } catch (const VumoError &e) {
            QCOMPARE(e.text(), "Cannot open file " + missing);
        }
    }

    void namesStayInside_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("dotdot path") << QByteArray("..") << QByteArray("evil.jpg");
        // The path goes one level down and two up, so it ends one level above the destination
        // although it starts with an ordinary folder.
        QTest::newRow("dotdot deep") << QByteArray("a\\..\\..") << QByteArray("evil.jpg");
        QTest::newRow("dotdot name") << QByteArray("") << QByteArray("..\\evil.jpg");
        QTest::newRow("slash name") << QByteArray("") << QByteArray("../evil.jpg");
        QTest::newRow("absolute path") << QByteArray("\\tmp") << QByteArray("evil.jpg");
        QTest::newRow("absolute slash") << QByteArray("/tmp") << QByteArray("evil.jpg");
        QTest::newRow("drive path") << QByteArray("C:\\x") << QByteArray("evil.jpg");
        QTest::newRow("drive name") << QByteArray("") << QByteArray("C:evil.jpg");
        // Joined to "sub", this name would lead back to the destination folder itself.
        QTest::newRow("name dotdot") << QByteArray("sub") << QByteArray("..");
        // The length of 9 is needed: without it the array would end at the NUL and hold just
        // "evil", an ordinary name.
        QTest::newRow("nul") << QByteArray("") << QByteArray("evil\0.jpg", 9);
    }

    // Such a record is passed over without an error and the next one is still unpacked. With
    // good.jpg as the only file in the destination, the bad record was not stored there under an
    // altered name either.
    void namesStayInside()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, name);
        QCOMPARE(unpack(CbvRecord(path, name, "evil") + CbvRecord("", "good.jpg", "good")),
                 QString());
        QCOMPARE(Tree(m_dest), QStringList({"good.jpg"}));
        QCOMPARE(escaped(), QStringList());
    }

    // A link in the way is an error, unlike a bad name, which is skipped. The first link stands in
    // for a folder on the path, the second for the file itself.
    void linksAreNeverFollowed()
    {
        const QString elsewhere = m_tmp.path() + "/outside/elsewhere";
        QDir().mkpath(elsewhere);
        QVERIFY(QFile::link(elsewhere, m_dest + "link"));
        // The target does not exist, so writing through this link would create it. The empty tree
        // checked at the end shows that this did not happen.
        QVERIFY(QFile::link(elsewhere + "/target.jpg", m_dest + "file.jpg"));
        QCOMPARE(unpack(CbvRecord("link", "evil.jpg", "evil")),
                 "Cannot create file " + m_dest + "link/evil.jpg");
        QCOMPARE(unpack(CbvRecord("", "file.jpg", "evil")),
                 "Cannot create file " + m_dest + "file.jpg");
        QCOMPARE(Tree(elsewhere), QStringList());
    }

    void forgedUnpackedSize()
    {
        // The unpacked size is only a progress total: nothing is sized by it.
        qint64 lastTotal = 0;
        TJvZlibMultiple r;
        r.OnProgress = [&](TJvZlibMultiple &, qint64, qint64 total) { lastTotal = total; };
        // The record claims 2147483647 unpacked bytes but holds two. Both are written without an
        // error, and the claimed figure reaches the callback unchanged as the total.
        QCOMPARE(unpack(CbvRawRecord("", "big.jpg", 0x7fffffff, qint32(ZlibCompress("hi").size()),
                                     ZlibCompress("hi")),
                        &r),
                 QString());
        QCOMPARE(ReadAll(m_dest + "big.jpg"), QByteArray("hi"));
        QCOMPARE(lastTotal, 0x7fffffff);
    }

    void streamFromTheMiddle()
    {
        QByteArray bytes = "junk" + CbvRecord("", "s.jpg", "stream");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // Reading starts at the device's current position, so the four bytes of "junk" are never
        // taken for a record.
        buffer.seek(4);
        TJvZlibMultiple r;
        int completed = 0;
        r.OnCompletedAction = [&](TJvZlibMultiple &) { ++completed; };
        // The last slash is removed to show that the destination works without one.
        r.UnpackStream(buffer, m_dest.chopped(1), true, true);
        QCOMPARE(ReadAll(m_dest + "s.jpg"), QByteArray("stream"));
        // UnpackStream() does not announce completion; UnpackFile() does, as the earlier tests
        // show.
        QCOMPARE(completed, 0);
    }
};

QTEST_GUILESS_MAIN(TestZlibMultiple)
#include "test_zlibmultiple.moc"
