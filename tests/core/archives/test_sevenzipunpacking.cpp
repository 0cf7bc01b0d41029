// What the 7z branch needs to show pages while 7zz unpacks: the book's
// listing read from the real 7zz, the files told complete from the
// workspace alone, and a run stopped halfway.
#include "core/archives/sevenziplisting.h"
#include "core/archives/sevenzipprocess.h"
#include "core/archives/sevenzipwatch.h"

#include "support/fixtures.h"
#include "support/sevenzipbooks.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray ListingOf(const QString &book)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("7zz"), SevenZipListArguments(book));
    p.waitForFinished(-1);
    return p.readAllStandardOutput();
}
} // namespace

class TestSevenZipUnpacking : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(WriteBytes(m_dir.filePath("src/Hero/p2.jpg"), Content(3000, 1)));
        QVERIFY(WriteBytes(m_dir.filePath("src/Hero/p1.jpg"), Content(3000, 2)));
        QVERIFY(WriteBytes(m_dir.filePath("src/notes.txt"), "n"));
    }

    void listingOfARealBook_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<bool>("solid");
        QTest::newRow("solid") << QStringList{"-ms=on"} << true;
        QTest::newRow("not solid") << QStringList{"-ms=off"} << false;
    }
    void listingOfARealBook()
    {
        QFETCH(QStringList, switches);
        QFETCH(bool, solid);
        const QString book = m_dir.filePath(QString("book%1.7z").arg(solid));
        QVERIFY(Make7zArchive(book, m_dir.filePath("src"), {"Hero", "notes.txt"}, switches));
        const SevenZipListing listing = ParseSevenZipListing(ListingOf(book));
        QVERIFY(listing.ok);
        QCOMPARE(listing.solid, solid);
        QStringList entries;
        for (const SevenZipListing::Entry &e : listing.entries)
            entries << e.path + (e.folder ? "/" : "");
        entries.sort();
        QCOMPARE(entries, (QStringList{"Hero/", "Hero/p1.jpg", "Hero/p2.jpg", "notes.txt"}));
        QStringList names = listing.fileNames();
        names.sort();
        QCOMPARE(names, (QStringList{"notes.txt", "p1.jpg", "p2.jpg"}));
    }

    void listingOfNoBook()
    {
        QVERIFY(!ParseSevenZipListing(ListingOf(m_dir.filePath("missing.7z"))).ok);
        QVERIFY(!ParseSevenZipListing(QByteArray()).ok);
    }

    // Files appear one after the other; after each step, the files told
    // complete so far. With the folders kept (7zz x) the files land in
    // folders made during the run: the watch hears them there by itself
    // (`heard`), nested folders too. Files an earlier open left in the
    // workspace (`leftover`) are no sign until this run writes them again.
    void watchTellsCompleteFiles_data()
    {
        QTest::addColumn<QStringList>("leftover");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<bool>("heard");
        QTest::newRow("in order") << QStringList() << QStringList{"a", "b", "c"}
                                  << QStringList{"a", "b", "c"} << QStringList{"", "a", "a b"}
                                  << false;
        // b is on disk from its first entry: its second one is no sign that
        // a finished, and b is complete only after its last entry.
        QTest::newRow("a name twice")
            << QStringList()
            << QStringList{"b", "a", "b", "c", "d"} << QStringList{"b", "a", "c", "d"}
            << QStringList{"", "", "a b", "a b c"} << false;
        QTest::newRow("several at once")
            << QStringList()
            << QStringList{"a", "b", "c", "d"} << QStringList{"a b c"} << QStringList{"a b"}
            << false;
        QTest::newRow("chapters, heard")
            << QStringList()
            << QStringList{"ch1/01.jpg", "ch1/02.jpg", "ch1/03.jpg", "ch2/01.jpg"}
            << QStringList{"ch1/01.jpg ch1/02.jpg", "ch1/03.jpg", "ch2/01.jpg"}
            << QStringList{"ch1/01.jpg", "ch1/01.jpg ch1/02.jpg",
                           "ch1/01.jpg ch1/02.jpg ch1/03.jpg"}
            << true;
        QTest::newRow("nested folders, heard")
            << QStringList()
            << QStringList{"a/b/1.jpg", "a/b/2.jpg", "a/b/3.jpg"}
            << QStringList{"a/b/1.jpg a/b/2.jpg", "a/b/3.jpg"}
            << QStringList{"a/b/1.jpg", "a/b/1.jpg a/b/2.jpg"} << true;
        // The same book opened again: its notes stayed from the first open,
        // the cover is being written.
        QTest::newRow("a file of an earlier open")
            << QStringList{"credits.txt"}
            << QStringList{"cover.jpg", "credits.txt", "page01.jpg", "page02.jpg"}
            << QStringList{"cover.jpg", "credits.txt", "page01.jpg"}
            << QStringList{"", "cover.jpg", "cover.jpg credits.txt"} << false;
    }
    void watchTellsCompleteFiles()
    {
        QFETCH(QStringList, leftover);
        QFETCH(QStringList, names);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);
        QFETCH(bool, heard);
        QTemporaryDir work;
        const QString dir = work.path() + '/';
        for (const QString &name : leftover)
            QVERIFY(WriteBytes(dir + name, "from an earlier open"));
        SevenZipWatch watch(dir, names);
        QStringList complete;
        connect(&watch, &SevenZipWatch::fileComplete, this,
                [&](const QString &name) { complete << name; });
        for (qsizetype i = 0; i < steps.size(); ++i) {
            for (const QString &name : steps.at(i).split(' '))
                QVERIFY(WriteBytes(dir + name, "x"));
            if (heard) {
                QTRY_COMPARE(complete.join(' '), told.at(i));
            } else {
                watch.check();
                QCOMPARE(complete.join(' '), told.at(i));
            }
        }
    }

    // A run stopped halfway reports no end, leaves no process, and the next
    // run starts as usual.
    void stoppedRun()
    {
        const QString book = m_dir.filePath("zeros.7z");
        QVERIFY(Make7zBomb(book, qint64(64) << 20, 4));
        QTemporaryDir work;
        SevenZipProcess p;
        QSignalSpy ended(&p, &SevenZipProcess::terminated);
        p.Execute(SevenZipProcess::ArchiverPath(QString()), book, work.path() + '/');
        p.Stop();
        QVERIFY(!p.isRunning());
        QCoreApplication::processEvents();
        QCOMPARE(ended.size(), 0);
        QVERIFY(NotPlainFiles(work.path()).isEmpty());
        p.Execute(SevenZipProcess::ArchiverPath(QString()), book, work.path() + '/');
        QVERIFY(ended.wait(120000));
        QCOMPARE(ended.at(0).at(0).value<quint32>(), 0u);
    }
};

QTEST_MAIN(TestSevenZipUnpacking)
#include "test_sevenzipunpacking.moc"
