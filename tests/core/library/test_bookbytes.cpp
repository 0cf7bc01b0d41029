// A book read once by the library's probe: the content key it gives is the
// key's definition (size, CRC-32 of the first and last 64 KiB) at every size
// around the spans it keeps, its bytes read as the file's wherever a read
// falls, and a ZIP whose directory reaches past the kept end is read whole.
#include "core/library/bookbytes.h"
#include "core/library/bookprobe.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

namespace {

// The key as defined, from the bytes of the whole file.
QString KeyOf(const QByteArray &bytes)
{
    constexpr qsizetype span = 64 * 1024;
    const auto crc = [](const QByteArray &part) {
        return quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(part.constData()),
                             uInt(part.size())));
    };
    const quint32 head = crc(bytes.left(span));
    const quint32 tail = bytes.size() > span ? crc(bytes.mid(std::max(span, bytes.size() - span))) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(bytes.size())
        .arg(head, 8, 16, QLatin1Char('0'))
        .arg(tail, 8, 16, QLatin1Char('0'));
}

} // namespace

class TestBookBytes : public QObject {
    Q_OBJECT
private slots:
    void keyAndReads_data()
    {
        QTest::addColumn<qint64>("size");
        for (qint64 size : {qint64(0), qint64(100), qint64(65536), qint64(65537), qint64(100000),
                            BookBytes::kWhole, BookBytes::kWhole + 1, qint64(300000),
                            qint64(1000000)})
            QTest::addRow("%lld bytes", size) << size;
    }
    void keyAndReads()
    {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.path() + "/book.cbz";
        const QByteArray bytes = Content(int(size), 3);
        QVERIFY(WriteBytes(path, bytes));
        BookBytes book(path);
        QVERIFY(book.load());
        QCOMPARE(book.contentKey(), KeyOf(bytes));
        QCOMPARE(ContentKey(path), KeyOf(bytes));
        QCOMPARE(book.size(), size);
        // Reads at the ends, between them and across their edges.
        for (const qint64 at : {qint64(0), size / 3, BookBytes::kHead - 10, size - BookBytes::kTail - 10,
                                size - BookBytes::kTail + 5, size - 30}) {
            if (at < 0 || at > size)
                continue;
            QVERIFY(book.seek(at));
            QCOMPARE(book.read(70000), bytes.mid(at, 70000));
        }
    }

    void unreadableFileHasNoKey()
    {
        QTemporaryDir dir;
        BookBytes missing(dir.path() + "/none.cbz");
        QVERIFY(!missing.load());
        QCOMPARE(ContentKey(dir.path() + "/none.cbz"), QString());
    }

    void directoryBeyondTheKeptEnd()
    {
        // 3,000 pages with long names: the directory alone is larger than
        // the end kept in memory, its start read from the file.
        QTemporaryDir dir;
        QList<ZipTestEntry> entries;
        for (int i = 0; i < 3000; ++i)
            entries << ZipTestEntry::file(QByteArray("a long folder name for each page/page ") +
                                              QByteArray::number(100000 + i) + ".jpg",
                                          "x");
        entries << ZipTestEntry::file("ComicInfo.xml",
                                      "<ComicInfo><Series>Far</Series><Number>3</Number></ComicInfo>");
        const QString path = dir.path() + "/many.cbz";
        QVERIFY(WriteZip(path, entries));
        QVERIFY(QFileInfo(path).size() > BookBytes::kWhole);
        LibraryBook book;
        book.path = path;
        ProbeBook(book, BookOptions{});
        QCOMPARE(book.state, LibraryBook::State::Present);
        QCOMPARE(book.pages, 3000);
        QCOMPARE(book.cover, QStringLiteral("a long folder name for each page/page 100000.jpg"));
        QCOMPARE(book.info.series, QStringLiteral("Far"));
        QCOMPARE(book.contentKey, KeyOf(ReadAll(path)));
    }
};

QTEST_MAIN(TestBookBytes)
#include "test_bookbytes.moc"
