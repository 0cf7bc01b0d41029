/*
 * Compares what the strip shows after a first, fresh build with what it shows when the same book
 * is opened again. A snapshot of places, tags and pictures is the yardstick, and builtFromCache()
 * tells which way the strip was filled. Cache files are written in the background, so the tests
 * call waitForWrites() before they look at a file, damage it or rely on it in the next open.
 */
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/readerfixture.h"

#include <QDir>
#include <QProgressBar>
#include <QScrollArea>
#include <QtTest>

// Kept thumbnails on the real main window: a book opened again, in the same
// run or the next, gets the strip a fresh build gives, from the cache; a
// damaged cache file or a changed page never shows in the strip.
class TestStripCache : public QObject {
    Q_OBJECT
private:
    QTemporaryDir pics;
    QString at(const QString &name) const { return pics.path() + QLatin1Char('/') + name; }

    // What the strip shows: per slot its place, page and picture, or "-".
    struct Shown {
        QList<QRect> places;
        QList<int> tags;
        QList<QImage> pictures;
        // The lists are compared slot by slot and QImage compares its content, so a rebuilt strip
        // can equal an earlier one although its widgets are new. Two empty slots match as well.
        bool operator==(const Shown &) const = default;
    };
    static Shown shown(TfrmReader &r)
    {
        Shown s;
        for (const TThumbnail *t : r.thumbs().FThumbs()) {
            s.places << (t ? t->geometry() : QRect());
            s.tags << (t ? t->Tag : -1);
            s.pictures << (t ? t->picture() : QImage());
        }
        return s;
    }
    static void open(TfrmReader &r, const QString &book)
    {
        if (QFileInfo(book).isDir())
            r.opener().OpenFolder(book);
        else
            r.opener().OpenBook(book);
    }
    static QString cacheFolder(const ReaderFixture &f)
    {
        return f.cacheDir() + "/VumoReader/thumbnails";
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // Pages of several sizes, one that does not decode, one whose
        // thumbnail is empty.
        QVERIFY(WriteJpeg(at("folder/p1.jpg"), MakeTestPicture(800, 1200, 1)));
        QVERIFY(WritePng(at("folder/p2.png"), MakeTestPicture(1200, 800, 2)));
        QVERIFY(WriteBytes(at("folder/p3.jpg"), "not a jpeg"));
        QVERIFY(WriteJpeg(at("folder/p4.jpg"), MakeTestPicture(50, 50, 4)));
        // Scaled to a height of 99, a width of 1 becomes 1 * 99 / 1000, less than one pixel.
        QVERIFY(WritePng(at("folder/p5.png"), MakeTestPicture(1, 1000, 5)));
        QList<ZipTestEntry> entries;
        // Sorted by name, the archive gets the folder's files in the order p1 to p5, so both books
        // have the undecodable page in slot 2.
        for (const QString &name : QDir(at("folder")).entryList(QDir::Files, QDir::Name))
            entries << ZipTestEntry::file(name.toUtf8(), ReadAll(at("folder/") + name));
        QVERIFY(WriteZip(at("book.cbz"), entries));
        QVERIFY(WriteJpeg(at("other/x.jpg"), MakeTestPicture(640, 480, 7)));
    }

    void reopenedBookComesFromTheCache_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("nextRun");
        QTest::newRow("folder, same run") << at("folder") << false;
        QTest::newRow("folder, next run") << at("folder") << true;
        QTest::newRow("book file, same run") << at("book.cbz") << false;
        QTest::newRow("book file, next run") << at("book.cbz") << true;
    }
    void reopenedBookComesFromTheCache()
    {
        QFETCH(QString, book);
        QFETCH(bool, nextRun);
        ReaderFixture f;
        TfrmReader *r = &f.start();
        open(*r, book);
        // The first build has to be a real one, or the snapshot below would compare the cache with
        // itself.
        QVERIFY(!r->thumbs().builtFromCache());
        const Shown fresh = shown(*r);
        QCOMPARE(fresh.pictures.size(), 5);
        QCOMPARE(fresh.tags[2], -1);   // the page that does not decode
        const QString title = r->windowTitle();
        r->thumbs().cache()->waitForWrites();
        QCOMPARE(QDir(cacheFolder(f)).entryList(QDir::Files).size(), 1);
        // The mask 0x0077 picks the group and other permission bits: none may be set, so just the
        // owner can enter the folder.
        QCOMPARE(QFileInfo(cacheFolder(f)).permissions() & 0x0077, QFile::Permissions());

        if (nextRun) {
            // The reader is destroyed here, so r dangles until it is set to the new one. The
            // fixture stays, and with it the cache folder that the second reader has to find.
            f.close();
            f.reader.reset();
            r = &f.start();
        } else {
            // Another book replaces the strip first, so the thumbnails compared below cannot
            // simply be those left standing from the first open.
            open(*r, at("other"));
        }
        open(*r, book);
        QVERIFY(r->thumbs().builtFromCache());
        QCOMPARE(shown(*r), fresh);
        QCOMPARE(r->windowTitle(), title);
        QCOMPARE(r->pbar->value(), 0);
        QVERIFY(r->thumbs().scThumbs->isEnabled());
    }

    void damagedCacheFileIsRebuiltAndReplaced()
    {
        ReaderFixture f;
        TfrmReader &r = f.start();
        open(r, at("book.cbz"));
        const Shown fresh = shown(r);
        r.thumbs().cache()->waitForWrites();
        const QStringList files = QDir(cacheFolder(f)).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = cacheFolder(f) + "/" + files.first();
        QByteArray bytes = ReadAll(file);
        // Cutting the end leaves the start of the file intact, so the damage shows only to a
        // reader that notices the missing bytes.
        bytes.truncate(bytes.size() - 10);
        QVERIFY(WriteBytes(file, bytes));

        open(r, at("book.cbz"));
        QVERIFY(!r.thumbs().builtFromCache());
        QCOMPARE(shown(r), fresh);
        // The rebuilt strip's file must be on disk before the third open, which proves that it
        // took the damaged one's place.
        r.thumbs().cache()->waitForWrites();
        open(r, at("book.cbz"));
        QVERIFY(r.thumbs().builtFromCache());
        QCOMPARE(shown(r), fresh);
    }

    // A page replaced in a folder book shows its new picture, not the kept one.
    void changedPageShowsItsNewPicture()
    {
        QTemporaryDir here;
        const QString folder = here.path() + "/f";
        QVERIFY(WriteJpeg(folder + "/a.jpg", MakeTestPicture(300, 450, 1)));
        QVERIFY(WriteJpeg(folder + "/b.jpg", MakeTestPicture(300, 450, 2)));
        ReaderFixture f;
        TfrmReader &r = f.start();
        open(r, folder);
        r.thumbs().cache()->waitForWrites();
        QVERIFY(WriteJpeg(folder + "/b.jpg", MakeTestPicture(450, 300, 3)));

        open(r, folder);
        QVERIFY(!r.thumbs().builtFromCache());
        QCOMPARE(r.thumbs().FThumbs()[1]->picture(), MakeThumbnail(folder + "/b.jpg").picture);
        // The old 300 x 450 page gave an upright 66 x 99 thumbnail, the new 450 x 300 one gives 99
        // x 66, so the kept picture cannot pass.
        QCOMPARE(r.thumbs().FThumbs()[1]->picture().size(), QSize(99, 66));
    }
};

QTEST_MAIN(TestStripCache)
#include "test_stripcache.moc"
