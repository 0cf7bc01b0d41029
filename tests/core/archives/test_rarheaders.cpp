// The RAR header pass on headers whose sizes lie: each ends at once with what
// came before the lie, and the worker that runs it ends too. The inputs are
// fuzz/regressions/rar/: a RAR 1.5-4 file header and a RAR5 archive header
// whose data size is 2^64 less the header's length (the next block would be
// the same block again), and a RAR5 header with a data size of 2^63 - 1.
#include "core/archives/rarheaders.h"
#include "support/workerrun.h"

#include <QDir>
#include <QtEndian>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <zlib.h>

class TestRarHeaders : public QObject {
    Q_OBJECT

private slots:
    void sizesThatLie_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<qint64>("bytes");
        const QString dir = QStringLiteral(VUMO_FUZZ_DATA "/regressions/rar/");
        // The file header that lies is read; its data ends the volume.
        QTest::newRow("RAR 1.5-4 data back to the header")
            << dir + "rar4-loop.rar" << QStringList{"a.jpg"} << qint64(10);
        QTest::newRow("RAR5 data back to the header") << dir + "rar5-loop.rar" << QStringList{}
                                                      << qint64(0);
        QTest::newRow("RAR5 data of 2^63 - 1") << dir + "rar5-overflow.rar" << QStringList{}
                                               << qint64(0);
    }
    void sizesThatLie()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, entries);
        QFETCH(qint64, bytes);
        const RarHeaderCount count = CountRarEntries({file});
        QVERIFY(count.opened);
        QStringList names;
        for (const RarHeaderEntry &e : count.entries)
            names << e.name;
        QCOMPARE(names, entries);
        QCOMPARE(count.files, qint64(entries.size()));
        QCOMPARE(count.bytes, bytes);

        // The worker's pass ends on its own, long before its stall limit.
        QTemporaryDir root;
        const QString book = root.filePath("book.cbr");
        QVERIFY(QFile::copy(file, book));
        const WorkerRun run = RunWorkerForTest("rar", book, root.filePath("ws"));
        QVERIFY(run.ended);
        QVERIFY(!run.libraryFailure);
    }

    // Unpacked sizes whose sum passes 2^63 - 1 stay at the largest total.
    void totalStaysInRange()
    {
        QByteArray twice;
        QTemporaryDir root;
        // Two RAR5 file headers of 2^63 - 1 unpacked bytes each, with no data.
        const auto block = [](const QByteArray &body) {
            QByteArray sized;
            sized.append(char(body.size()));
            sized += body;
            const quint32 crc = crc32(0, reinterpret_cast<const Bytef *>(sized.constData()),
                                      uInt(sized.size()));
            QByteArray out(4, 0);
            qToLittleEndian(crc, out.data());
            return out + sized;
        };
        QByteArray rar("Rar!\x1a\x07\x01\x00", 8);
        rar += block(QByteArray("\x01\x00\x00", 3));   // archive header, no flags
        const QByteArray huge("\xff\xff\xff\xff\xff\xff\xff\xff\x7f", 9);
        for (const char *name : {"a.jpg", "b.jpg"}) {
            // type 2, no header flags; file flags 0, unpacked size, attributes
            // 0, compression 0, host 1 (Unix), name
            QByteArray file("\x02\x00\x00", 3);
            file += huge;
            file += QByteArray("\x00\x00\x01", 3);
            file.append(char(qstrlen(name)));
            file += name;
            rar += block(file);
        }
        const QString path = root.filePath("two.rar");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rar);
        f.close();
        const RarHeaderCount count = CountRarEntries({path});
        QVERIFY(count.opened);
        QCOMPARE(count.files, qint64(2));
        QCOMPARE(count.bytes, std::numeric_limits<qint64>::max());
    }
};

QTEST_GUILESS_MAIN(TestRarHeaders)
#include "test_rarheaders.moc"
