/*
 * Runs a real ThumbnailCache against files in temporary folders. A typical test writes pages,
 * makes their thumbnails, derives a key with KeyForStrip, stores the strip, calls waitForWrites
 * and only then loads it or looks at the folder. The pages in work1 and the book file are written
 * once by initTestCase and only read afterwards; tests that change a book or its pages do so in a
 * folder of their own. The damage and cap tests also alter the cache files directly, their bytes
 * or their times, to reach states a plain store would not give.
 */
#include "core/aids/thumbnailcache.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

// Kept strips: a strip read back is the strip stored, a changed book or page
// list misses, a file that is not exactly ours misses and is replaced, and
// the folder keeps within its cap.
class TestThumbnailCache : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so each test that uses it needs names of its own below it.
    QTemporaryDir dir;
    QString at(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    // A book file (its content does not matter to the cache) and its pages
    // unpacked into a workspace: a JPEG, a PNG, a page that does not decode
    // and one whose thumbnail is empty.
    QString book() const { return at("book.cbz"); }
    QStringList pagesIn(const QString &work) const
    {
        // The order matters: tests rely on index 2 being the page that fails and index 3 the one
        // with an empty thumbnail.
        return {work + "/a.jpg", work + "/b.png", work + "/c.jpg", work + "/d/e.png"};
    }
    // A failing QVERIFY in a helper returns from the helper only. The test is marked as failed,
    // but its caller still runs on.
    static void writePages(const QStringList &pages)
    {
        QVERIFY(WriteJpeg(pages[0], MakeTestPicture(800, 1200, 1)));
        QVERIFY(WritePng(pages[1], MakeTestPicture(1200, 800, 2)));
        QVERIFY(WriteBytes(pages[2], "not a jpeg"));
        // 1 x 1000 is so thin that its fitted width truncates to 0, which gives a thumbnail that
        // is ok but has no picture.
        QVERIFY(WritePng(pages[3], MakeTestPicture(1, 1000, 3)));
    }
    // One entry for each page, failed ones included, so an index into the strip is also an index
    // into the page list.
    static std::vector<Thumbnail> made(const QStringList &pages)
    {
        std::vector<Thumbnail> thumbs;
        for (const QString &p : pages)
            thumbs.push_back(MakeThumbnail(p));
        return thumbs;
    }
    static void compareStrips(const std::vector<Thumbnail> &got, const std::vector<Thumbnail> &want)
    {
        // A differing count returns here, before the loop could index past the end of the shorter
        // strip.
        QCOMPARE(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].ok, want[i].ok);
            // Null state and format are compared ahead of the pixels so that a failure says which
            // of them differs.
            QCOMPARE(got[i].picture.isNull(), want[i].picture.isNull());
            QCOMPARE(got[i].picture.format(), want[i].picture.format());
            QCOMPARE(got[i].picture, want[i].picture);
        }
    }
    static void setMtime(const QString &path, const QDateTime &when)
    {
        QFile f(path);
        // setFileTime needs an open file, and ReadWrite opens it without truncating the content.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // Rewrites the CRC at the end of a cache file, so a forged field is met
    // by the parse and not only by the checksum.
    static QByteArray withCrc(QByteArray file)
    {
        // The old checksum must go first, as the new one covers everything before the last four
        // bytes.
        file.chop(4);
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(file.constData()),
                                          uInt(file.size())));
        // Appended lowest byte first: a CRC of 0x11223344 ends the file as 44 33 22 11.
        for (int i = 0; i < 4; ++i)
            file.append(char((crc >> (8 * i)) & 0xff));
        return file;
    }

private slots:
    void initTestCase()
    {
        // Sends the standard locations to test folders, away from the user's real cache.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(WriteBytes(book(), "a book"));
        writePages(pagesIn(at("work1")));
    }

    void storedStripReadsBackUnchanged()
    {
        const QStringList pages = pagesIn(at("work1"));
        const std::vector<Thumbnail> fresh = made(pages);
        // Makes sure the strip holds a failed page and an ok page without a picture, so the round
        // trip covers both besides the ordinary pictures.
        QVERIFY(!fresh[2].ok);
        QVERIFY(fresh[3].ok && fresh[3].picture.isNull());
        // The cache home is there already; the levels below it are made.
        const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QDir().mkpath(at("round")));
        // Set explicitly because the mode mkpath gives depends on the umask, and the checks below
        // compare exact permissions.
        QVERIFY(QFile::setPermissions(at("round"), shared));
        const QString folder = at("round/VumoReader/thumbnails");
        ThumbnailCache cache(folder);
        const StripKey key = KeyForStrip({book(), false, at("work1")}, pages);
        QVERIFY(key.isValid());
        // Nothing is stored yet and the folder does not exist, which has to count as a plain miss.
        QVERIFY(!cache.load(key));
        cache.store(key, fresh);
        cache.waitForWrites();
        const auto kept = cache.load(key);
        QVERIFY(kept);
        compareStrips(*kept, fresh);
        // The levels made are the user's alone; the cache home is left as it was.
        const auto user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        // Qt reports the current user's rights in separate User flags next to the Owner ones.
        // Masking them off leaves owner, group and other to compare.
        const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QCOMPARE(QFileInfo(folder).permissions() & ~user, owner);
        QCOMPARE(QFileInfo(at("round/VumoReader")).permissions() & ~user, owner);
        QCOMPARE(QFileInfo(at("round")).permissions() & ~user, shared);
        // Also when the folder's own parent was there.
        ThumbnailCache beside(at("round/beside"));
        beside.store(key, fresh);
        beside.waitForWrites();
        QVERIFY(beside.load(key));
        QCOMPARE(QFileInfo(at("round/beside")).permissions() & ~user, owner);
        QCOMPARE(QFileInfo(at("round")).permissions() & ~user, shared);
        // Exactly one file, under the key's own name: the store may leave no temporary file
        // behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{key.fileName});
    }

    void whatTheKeyFollows_data()
    {
        // "folder" tells whether the book is a folder of pages or a single file, "change" names
        // what happens between store and load, and "hit" is whether the kept strip may still be
        // used.
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("hit");
        QTest::newRow("book file, another run's workspace") << false << "workspace" << true;
        QTest::newRow("book file touched") << false << "touch book" << false;
        QTest::newRow("book file grown, same time") << false << "grow book" << false;
        QTest::newRow("book file, one page fewer") << false << "fewer pages" << false;
        QTest::newRow("book file, page renamed") << false << "rename page" << false;
        QTest::newRow("book file, other box") << false << "box" << false;
        QTest::newRow("folder book unchanged") << true << "" << true;
        QTest::newRow("folder page touched") << true << "touch page" << false;
        QTest::newRow("folder page grown, same time") << true << "grow page" << false;
        QTest::newRow("folder book, one page fewer") << true << "fewer pages" << false;
    }
    void whatTheKeyFollows()
    {
        QFETCH(bool, folder);
        QFETCH(QString, change);
        QFETCH(bool, hit);
        QTemporaryDir here;
        const QString bookFile = here.path() + "/b.cbz";
        QVERIFY(WriteBytes(bookFile, "a book"));
        const QString work = here.path() + "/w1";
        QStringList pages = pagesIn(work);
        writePages(pages);
        // For a folder book the pages' folder is itself the book and there is no workspace. For a
        // book file the pages lie in a workspace that differs from run to run.
        const StripBook strip {folder ? work : bookFile, folder, folder ? QString() : work};
        ThumbnailCache cache(here.path() + "/cache");
        cache.store(KeyForStrip(strip, pages), made(pages));
        cache.waitForWrites();

        StripBook later = strip;
        QSize box = kThumbnailBox;
        // Remembers the time of the file the key should watch, so the "grow" cases can put it back
        // and leave the size as the telling difference.
        const QDateTime old = QFileInfo(folder ? pages[0] : bookFile).lastModified();
        if (change == "workspace") {
            // All page paths change from w1 to w2 while their names relative to the workspace stay
            // the same, so the key must not depend on where the workspace lies.
            QVERIFY(QDir().rename(work, here.path() + "/w2"));
            later.workDir = here.path() + "/w2/";   // with its trailing separator
            pages = pagesIn(here.path() + "/w2");
        } else if (change == "touch book") {
            // A whole minute, so that the change shows even where file times are coarse.
            setMtime(bookFile, old.addSecs(-60));
        } else if (change == "grow book") {
            // Six bytes become seven, and the old time is then restored.
            QVERIFY(WriteBytes(bookFile, "a book!"));
            setMtime(bookFile, old);
        } else if (change == "fewer pages") {
            pages.removeLast();
        } else if (change == "rename page") {
            // No b2.png exists on disk, yet the key must be valid: for a book file the page names
            // count, not the page files.
            pages[1] = work + "/b2.png";
        } else if (change == "box") {
            box = QSize(120, 120);
        } else if (change == "touch page") {
            setMtime(pages[0], old.addSecs(-60));
        } else if (change == "grow page") {
            // Other content in the same page, with the time put back, so the time alone cannot
            // reveal the change.
            QVERIFY(WriteJpeg(pages[0], MakeTestPicture(800, 1200, 9), 80));
            setMtime(pages[0], old);
        }
        const StripKey key = KeyForStrip(later, pages, box);
        QVERIFY(key.isValid());
        QCOMPARE(cache.load(key).has_value(), hit);
        // A changed book's strip replaces its old one.
        cache.store(key, made(pages));
        cache.waitForWrites();
        QVERIFY(cache.load(key));
        // A changed book or page list keeps its file name, so the new strip overwrites the old
        // one. Another box gets a name of its own and both files stay.
        QCOMPARE(QDir(cache.folder()).entryList(QDir::Files).size(), change == "box" ? 2 : 1);
    }

    void missingBookKeepsNothing()
    {
        const QStringList pages = pagesIn(at("work1"));
        // An empty book, a book file that is gone and a folder book with one page gone. In a
        // folder book the page files themselves are looked at, so a single missing one spoils the
        // key.
        QVERIFY(!KeyForStrip({}, pages).isValid());
        QVERIFY(!KeyForStrip({at("gone.cbz"), false, at("work1")}, pages).isValid());
        QVERIFY(!KeyForStrip({at("work1"), true, {}}, pages + QStringList{at("work1/gone.jpg")}).isValid());
    }

    // Anything that is not exactly a file of this key misses without harm,
    // and the next store replaces it.
    void damagedFileIsReplaced_data()
    {
        // Rows marked "valid checksum" get a recomputed CRC, so the checks on the fields
        // themselves have to turn them down.
        QTest::addColumn<QString>("damage");
        QTest::newRow("empty") << "empty";
        QTest::newRow("foreign") << "foreign";
        QTest::newRow("truncated to the header") << "header";
        QTest::newRow("truncated by half") << "half";
        QTest::newRow("last byte missing") << "short";
        QTest::newRow("a byte too many") << "long";
        QTest::newRow("picture byte flipped") << "flip";
        QTest::newRow("magic") << "magic";
        QTest::newRow("other version, valid checksum") << "version";
        QTest::newRow("another book's file") << "other book";
        QTest::newRow("huge picture, valid checksum") << "huge";
        QTest::newRow("huge packed size, valid checksum") << "packed";
        QTest::newRow("more pages than the book, valid checksum") << "count";
    }
    void damagedFileIsReplaced()
    {
        QFETCH(QString, damage);
        QTemporaryDir here;
        ThumbnailCache cache(here.path());
        const QStringList pages = pagesIn(at("work1"));
        const StripKey key = KeyForStrip({book(), false, at("work1")}, pages);
        const std::vector<Thumbnail> fresh = made(pages);
        cache.store(key, fresh);
        cache.waitForWrites();
        const QString file = cache.filePath(key);
        QByteArray bytes = ReadAll(file);
        // The offsets patched below reach 100, and half of more than 200 bytes still ends beyond
        // the 88-byte header, so "half" cuts inside the entries.
        QVERIFY(bytes.size() > 200);

        // Header: magic 8, version 4, two hashes of 32, box 8, count 4; the
        // first entry follows at 88 (ok, format, width 2, height 2, size 4).
        const auto put16 = [&bytes](int at, quint32 v) {
            // Low byte first, like the other numbers in the file.
            bytes[at] = char(v & 0xff);
            bytes[at + 1] = char(v >> 8);
        };
        // By the layout above, the first entry has its width at 90, its height at 92 and its size
        // at 94 to 97. "packed" sets the top byte of that size, claiming over two billion bytes.
        // "count" raises the page count at 84 from 4 to 5. "flip" alters a byte of the first
        // picture and leaves the CRC stale, so the checksum has to catch it.
        if (damage == "empty")
            bytes.clear();
        else if (damage == "foreign")
            bytes = "[Reading]\nFitPage=1\n";
        else if (damage == "header")
            bytes.truncate(88);
        else if (damage == "half")
            bytes.truncate(bytes.size() / 2);
        else if (damage == "short")
            bytes.chop(1);
        else if (damage == "long")
            bytes.append('\0');
        else if (damage == "flip")
            bytes[100] = char(bytes[100] ^ 0x20);
        else if (damage == "magic")
            bytes = withCrc(bytes.replace(0, 8, "VUMOTHUX"));
        else if (damage == "version")
            bytes[8] = char(bytes[8] + 1), bytes = withCrc(bytes);
        else if (damage == "other book") {
            // Produces a perfectly well-formed file that is then put under this key's name. Only
            // what the header says about its book can tell that it does not belong here.
            QTemporaryDir other;
            const QString otherBook = other.path() + "/o.cbz";
            QVERIFY(WriteBytes(otherBook, "another"));
            ThumbnailCache otherCache(other.path());
            const StripKey otherKey = KeyForStrip({otherBook, false, at("work1")}, pages);
            otherCache.store(otherKey, fresh);
            otherCache.waitForWrites();
            bytes = ReadAll(otherCache.filePath(otherKey));
        } else if (damage == "huge")
            put16(90, 0xffff), put16(92, 0xffff), bytes = withCrc(bytes);
        else if (damage == "packed")
            bytes[97] = char(0x7f), bytes = withCrc(bytes);
        else if (damage == "count")
            bytes[84] = char(bytes[84] + 1), bytes = withCrc(bytes);
        QVERIFY(WriteBytes(file, bytes));

        QVERIFY(!cache.load(key));
        // The bad file must not pass for a strip already kept, or the book would miss on every
        // later run.
        cache.store(key, fresh);
        cache.waitForWrites();
        const auto kept = cache.load(key);
        QVERIFY(kept);
        compareStrips(*kept, fresh);
    }

    // Over its cap the folder drops the least recently used files; reading
    // a strip counts as a use.
    void capDropsTheLeastRecentlyUsed_data()
    {
        QTest::addColumn<bool>("readFirstAgain");
        QTest::addColumn<QList<int>>("kept");
        // Numbers are book indices. Without a further read, strip 0 is the oldest and goes;
        // reading it makes strip 1 the oldest.
        QTest::newRow("oldest goes") << false << QList<int> {1, 2};
        QTest::newRow("a strip read is kept") << true << QList<int> {0, 2};
    }
    void capDropsTheLeastRecentlyUsed()
    {
        QFETCH(bool, readFirstAgain);
        QFETCH(QList<int>, kept);
        QTemporaryDir here;
        const QStringList pages = pagesIn(at("work1"));
        const std::vector<Thumbnail> fresh = made(pages);
        QList<StripKey> keys;
        for (int i = 0; i < 3; ++i) {
            const QString b = here.path() + QStringLiteral("/book%1.cbz").arg(i);
            QVERIFY(WriteBytes(b, "book"));
            // Same content and pages, but another path for each book, which gives three separate
            // cache files.
            keys << KeyForStrip({b, false, at("work1")}, pages);
        }
        // The size of one strip file is measured with a cache of its own, as it depends on how
        // well the pictures pack. If it were 10000 bytes the cap would be 25000: two strips take
        // 20000 and fit, three take 30000 and do not.
        qint64 one = 0;
        {
            ThumbnailCache probe(here.path() + "/probe");
            probe.store(keys[0], fresh);
            probe.waitForWrites();
            one = QFileInfo(probe.filePath(keys[0])).size();
        }
        QVERIFY(one > 0);
        // Room for two strips, not three.
        ThumbnailCache cache(here.path() + "/cache", 2 * one + one / 2);
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < 2; ++i) {
            cache.store(keys[i], fresh);
            cache.waitForWrites();
            // Strip 0 is dated 100 seconds back and strip 1 50 seconds back. Stored moments apart,
            // their own times might be too close to order them.
            setMtime(cache.filePath(keys[i]), now.addSecs(-100 + 50 * i));
        }
        // The read has to move strip 0's time past strip 1's, or the next store would drop it.
        if (readFirstAgain)
            QVERIFY(cache.load(keys[0]));
        cache.store(keys[2], fresh);
        cache.waitForWrites();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(cache.load(keys[i]).has_value(), kept.contains(i));
    }
};

QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "test_thumbnailcache.moc"
