// A book is measured by its own headers before it is written: what each
// kind's headers say it takes unpacked, the reserve it must leave free, and
// a book that would not fit refused with a message, nothing written and the
// book on screen kept.
#include "core/archives/sevenziplisting.h"
#include "core/base/diskspace.h"
#include "core/book/booksession.h"
#include "core/book/unpackedsize.h"
#include "support/archivewriters.h"
#include "support/bookshelf.h"
#include "support/fixtures.h"
#include "support/sessionrun.h"
#include "support/ownformat_writers.h"
#include "support/rarwriter.h"
#include "support/sevenzipbooks.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr qint64 MB = 1000 * 1000;
} // namespace

class TestDiskSpace : public QObject {
    Q_OBJECT
    BookShelf m_books;

    // A .cbv book whose 40,000 records each claim 2^31 - 1 unpacked bytes
    // (86 TB in all) and hold one byte of data each.
    QString hugeBook()
    {
        QByteArray bytes;
        for (int i = 0; i < 40000; ++i)
            bytes += CbvRawRecord("", "p" + QByteArray::number(i) + ".jpg", 0x7fffffff, 1, "x");
        return m_books.bytes("huge.cbv", bytes);
    }

private slots:
    // 5 % of the file system stays free, at most 200 MB.
    void reserve_data()
    {
        QTest::addColumn<qint64>("needed");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("fits");
        QTest::newRow("small, fits") << 60 * MB << 64 * MB << 64 * MB << true;
        QTest::newRow("small, into the 5 %") << 62 * MB << 64 * MB << 64 * MB << false;
        QTest::newRow("small, larger than free") << 120 * MB << 64 * MB << 64 * MB << false;
        QTest::newRow("large, 200 MB left") << 800 * MB << 1000 * MB << 1000000 * MB << true;
        QTest::newRow("large, into the 200 MB") << 801 * MB << 1000 * MB << 1000000 * MB << false;
        QTest::newRow("nothing free") << qint64(1) << qint64(0) << 64 * MB << false;
    }
    void reserve()
    {
        QFETCH(qint64, needed);
        QFETCH(qint64, available);
        QFETCH(qint64, total);
        QFETCH(bool, fits);
        QCOMPARE(LeavesReserve(needed, available, total), fits);
    }

    // Every kind that tells its sizes in its headers gives the sum of its
    // files' bytes, folders counting nothing.
    void sizesFromTheHeaders()
    {
        const QByteArray a = Content(1000, 1), b = Content(2345, 2);
        const qint64 both = a.size() + b.size();
        QCOMPARE(ZipUnpackedSize(m_books.zip("b.cbz", {ZipTestEntry::folder("x/"),
                                                        ZipTestEntry::file("x/a.jpg", a),
                                                        ZipTestEntry::file("b.jpg", b)})),
                 both);
        for (const RarFormat format : {RarFormat::Rar4, RarFormat::Rar5}) {
            const QString rar = m_books.filePath(format == RarFormat::Rar4 ? "4.cbr" : "5.cbr");
            QVERIFY(WriteRarArchive(rar, {{"x", {}, RarEntry::Directory}, {"x/a.jpg", a}, {"b.jpg", b}},
                                    format));
            QCOMPARE(RarUnpackedSize(rar), both);
        }
        const QString cab = m_books.filePath("b.cbc");
        QVERIFY(WriteCab(cab, {{"x\\a.jpg", a}, {"b.jpg", b}}));
        QCOMPARE(CabUnpackedSize(cab), both);
        QCOMPARE(CbvUnpackedSize(m_books.bytes("b.cbv", CbvRecord("x", "a.jpg", a) + CbvRecord("", "b.jpg", b))),
                 both);
        ZlbWriter zlb;
        zlb.addFile("a.jpg", a);
        zlb.addFile("b.jpg", b, true);
        QCOMPARE(ZlbUnpackedSize(m_books.bytes("b.ilib", zlb.build())), both);
        // A 7z book's branch sums the sizes of the archiver's own listing.
        const QString files = m_books.filePath("files");
        QVERIFY(WriteBytes(files + "/x/a.jpg", a) && WriteBytes(files + "/b.jpg", b));
        const QString cb7 = m_books.filePath("b.cb7");
        QVERIFY(Make7zArchive(cb7, files, {"x", "b.jpg"}));
        QProcess lister;
        lister.start("7zz", SevenZipListArguments(cb7));
        QVERIFY(lister.waitForFinished(60000));
        QCOMPARE(ParseSevenZipListing(lister.readAllStandardOutput()).unpackedSize(), both);
        // Not a book of its kind: not known.
        const QString junk = m_books.bytes("junk.cbz", "not a book");
        for (auto size : {ZipUnpackedSize, RarUnpackedSize, CabUnpackedSize, ZlbUnpackedSize})
            QCOMPARE(size(junk), qint64(-1));
    }

    // A book larger than the free space is refused before anything is
    // written, with a message naming the folder and both sizes; the book
    // opened before stays as it was, its files too. vumo-extract says the
    // same and ends with status 1.
    void bookLargerThanTheFreeSpace()
    {
        const QString small = m_books.zip("small.cbz", {ZipTestEntry::file("p1.jpg", PageOfWidth(30))});
        const QString huge = hugeBook();
        QTemporaryDir work;
        const QString workDir = work.path() + QLatin1Char('/');
        BookState state;
        state.FWorkDir = workDir;
        RecordingSink sink;
        const QString extract = QStringLiteral(VUMO_BIN_DIR "/vumo-extract");
        BookSession session(state, sink, nullptr, {extract, extract});
        bool refused = false;
        connect(&session, &BookSession::refused, this, [&] { refused = true; });
        session.OpenBook(small);
        QCOMPARE(state.FPages.count(), 1);
        const QStringList before = Tree(work.path());

        session.OpenBook(huge);
        QVERIFY(refused);
        QCOMPARE(sink.messages.size(), 1);
        const QString text = sink.messages.first();
        QVERIFY2(text.startsWith("There is not enough free space in " + QDir::cleanPath(work.path())
                                 + " to open this book: it needs 85899345.9 MB, and "),
                 qPrintable(text));
        QVERIFY2(text.endsWith(" MB are free."), qPrintable(text));
        QCOMPARE(state.FBookFile, small);
        QCOMPARE(state.FPages.count(), 1);
        QCOMPARE(Tree(work.path()), before);

        QProcess tool;
        tool.start(extract, {huge, work.filePath("out")});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(tool.readAllStandardError()).contains("not enough free space"));
        QVERIFY(!QFileInfo::exists(work.filePath("out")) || Tree(work.filePath("out")).isEmpty());
    }

};

QTEST_GUILESS_MAIN(TestDiskSpace)
#include "test_diskspace.moc"
