/*
 * Fills one shelf folder with archives, loose files and subfolders, then checks which entries
 * BooksOfFolder lists and which one NeighbourBook finds on either side of a given book. Both tests
 * are table-driven and only read the shelf that initTestCase set up, so one more entry there can
 * change the expected rows of both.
 */
#include "core/book/neighbourbooks.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"

#include <QDir>
#include <QtTest>

// The books beside a book in its folder: which entries are books, their
// number order, and the neighbour each way.
class TestNeighbourBooks : public QObject {
    Q_OBJECT
private:
    QTemporaryDir shelf;
    QString at(const QString &name) const { return shelf.path() + "/" + name; }

private slots:
    void initTestCase()
    {
        // These files hold a single "x", so a book is expected here by its name alone. The .CBR
        // shows that the case of the extension does not matter; the hidden archive must stay out.
        for (const char *name :
             {"volume 10.cbz", "volume 2.CBR", "volume 1.cb7", "Annual.cbc", "notes.txt", "cover.jpg",
              ".hidden.cbz", "volume 3"}) // "volume 3": no extension
            QVERIFY(WriteBytes(at(name), "x"));
        // One page directly inside makes a folder a book.
        MakePageFolder(at("volume 4"), 1);
        QVERIFY(QDir().mkpath(at("empty")));
        // The page lies two levels down, so "deeper" appears in neither expected list.
        QVERIFY(WriteBytes(at("deeper/inside/p1.jpg"), TestJpegBytes()));
        // Counts as a book only in the row where allKinds is true.
        QVERIFY(WriteBytes(at("webp only/p1.webp"), "x"));
    }

    void booksInNumberOrder_data()
    {
        QTest::addColumn<bool>("allKinds");
        QTest::addColumn<QStringList>("books");
        // Archives and folders share one order, and numbers go by value: 4 comes before 10, where
        // plain text order would put "volume 10" ahead of "volume 2".
        QTest::newRow("default pages")
            << false
            << QStringList{"Annual.cbc", "volume 1.cb7", "volume 2.CBR", "volume 4", "volume 10.cbz"};
        QTest::newRow("all picture kinds")
            << true << QStringList{"Annual.cbc", "volume 1.cb7",  "volume 2.CBR",
                                   "volume 4",    "volume 10.cbz", "webp only"};
    }
    void booksInNumberOrder()
    {
        QFETCH(bool, allKinds);
        QFETCH(QStringList, books);
        QStringList names;
        for (const QString &path : BooksOfFolder(shelf.path(), allKinds))
            names << QFileInfo(path).fileName();
        QCOMPARE(names, books);
    }

    void neighbours_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("next of 2 is the folder 4") << "volume 2.CBR" << 1 << "volume 4";
        QTest::newRow("next of 4 is 10") << "volume 4" << 1 << "volume 10.cbz";
        QTest::newRow("nothing after the last") << "volume 10.cbz" << 1 << "";
        QTest::newRow("previous of 10") << "volume 10.cbz" << -1 << "volume 4";
        QTest::newRow("previous of 1") << "volume 1.cb7" << -1 << "Annual.cbc";
        QTest::newRow("nothing before the first") << "Annual.cbc" << -1 << "";
        // A book gone meanwhile still has the books on either side.
        QTest::newRow("gone: next") << "volume 5.cbz" << 1 << "volume 10.cbz";
        QTest::newRow("gone: previous") << "volume 5.cbz" << -1 << "volume 4";
    }
    void neighbours()
    {
        QFETCH(QString, current);
        QFETCH(int, direction);
        QFETCH(QString, neighbour);
        // With false the folder "webp only" is no book, which is why nothing follows "volume
        // 10.cbz".
        const QString found = NeighbourBook(at(current), direction, false);
        QCOMPARE(found.isEmpty() ? QString() : QFileInfo(found).fileName(), neighbour);
        // The name alone would not show a wrong folder, so the whole path is compared too.
        if (!found.isEmpty())
            QCOMPARE(found, at(neighbour));
    }
};

QTEST_MAIN(TestNeighbourBooks)
#include "test_neighbourbooks.moc"
