// Counting the pages a book opened without its folders leaves out.
#include "core/book/samenames.h"

#include <QtTest>

// Each row of leftOut_data becomes one call of SameNamePagesLeftOut in leftOut; messageText checks
// the wording apart from any counting.
class TestSameNames : public QObject {
    Q_OBJECT
private slots:
    void leftOut_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("allKinds");
        QTest::addColumn<int>("lost");
        QTest::newRow("no folders") << QStringList{"01.jpg", "02.jpg"} << false << 0;
        QTest::newRow("folders, names apart")
            << QStringList{"a/01.jpg", "b/02.jpg"} << false << 0;
        // Six different paths share three names: each name keeps one page, so 6 - 3 = 3 are left
        // out.
        QTest::newRow("two chapters of three")
            << QStringList{"ch1/01.jpg", "ch1/02.jpg", "ch1/03.jpg", "ch2/01.jpg", "ch2/02.jpg",
                           "ch2/03.jpg"}
            << false << 3;
        QTest::newRow("a top-level page and one in a folder")
            << QStringList{"01.jpg", "x/01.jpg"} << false << 1;
        // One of the three paths keeps the name, so the count is 2, not 3.
        QTest::newRow("three of one name") << QStringList{"a/p.png", "b/p.png", "c/p.png"} << false << 2;
        // The same path twice is one page whatever the folders.
        QTest::newRow("one path stored twice") << QStringList{"a/01.jpg", "a/01.jpg"} << false << 0;
        // The page list takes paths apart from letter case.
        QTest::newRow("names in other case") << QStringList{"a/P.JPG", "b/p.jpg"} << false << 1;
        // The names are equal here too, but so are the whole paths once case is ignored: this is
        // one page stored twice, and nothing is lost.
        QTest::newRow("paths in other case") << QStringList{"A/p.jpg", "a/p.jpg"} << false << 0;
        QTest::newRow("not pages") << QStringList{"a/notes.txt", "b/notes.txt"} << false << 0;
        QTest::newRow("other kinds, default pages only")
            << QStringList{"a/p.gif", "b/p.gif"} << false << 0;
        // p.gif loses one of two and q.webp two of three, which makes 3. With allKinds false, as
        // in the row above, such files are not counted.
        QTest::newRow("other kinds, all picture kinds")
            << QStringList{"a/p.gif", "b/p.gif", "a/q.webp", "b/q.webp", "c/q.webp"} << true << 3;
        QTest::newRow("nothing") << QStringList{} << false << 0;
    }
    void leftOut()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, allKinds);
        QFETCH(int, lost);
        QCOMPARE(SameNamePagesLeftOut(stored, allKinds), lost);
    }

    void messageText()
    {
        // The count chooses between plural and singular wording; the hint about the menu stays the
        // same.
        QCOMPARE(SameNamesMessage(3),
                 QString("3 pages of this book have the same names as others and were not shown. "
                         "Options > Reading > Keep Book Folders shows them all."));
        QCOMPARE(SameNamesMessage(1),
                 QString("1 page of this book has the same name as another and was not shown. "
                         "Options > Reading > Keep Book Folders shows them all."));
    }
};

QTEST_MAIN(TestSameNames)
#include "test_samenames.moc"
