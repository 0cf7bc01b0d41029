#include "core/aids/thumbnailmaker.h"
#include "core/book/booksession.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "support/archivewriters.h"
#include "support/fixtures.h"
#include "support/ownformat_writers.h"
#include "support/readerfixture.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

// "Number Order" on the real main window: the pages of every kind of book
// (listed by a branch, scanned after extraction, a folder) and their
// thumbnails in number order while it is on, in the plain order while off.
class TestNumberOrder : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_books;
    QString book(const QString &name) const { return m_books.filePath(name); }

    static QStringList names(const TfrmReader &r)
    {
        QStringList out;
        for (const QString &p : r.book.FPages.items())
            out << QFileInfo(p).fileName();
        return out;
    }
    static QStringList numbered(std::initializer_list<int> numbers)
    {
        QStringList out;
        for (int n : numbers)
            out << QStringLiteral("%1.jpg").arg(n);
        return out;
    }
    static void open(TfrmReader &r, const QString &path)
    {
        if (QFileInfo(path).isDir())
            r.opener().OpenFolder(path);
        else
            r.opener().OpenBook(path);
    }

private slots:
    void initTestCase()
    {
        PrepareReaderTests();
        // Pages 1.jpg to 12.jpg, each picture its own, written out of order.
        QList<ZipTestEntry> zip;
        QByteArray cbv;
        for (int i : {7, 12, 1, 10, 3, 2, 11, 4, 9, 5, 8, 6}) {
            const QByteArray name = QByteArray::number(i) + ".jpg";
            zip << ZipTestEntry::file(name, TestJpegBytes(i));
            cbv += CbvRecord("", name, TestJpegBytes(i));
            QVERIFY(WriteBytes(book("folder/" + name), TestJpegBytes(i)));
        }
        QVERIFY(WriteZip(book("twelve.cbz"), zip));
        QVERIFY(WriteBytes(book("twelve.cbv"), cbv));
    }

    void pagesAndThumbnails_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("zip, listed from its entries") << book("twelve.cbz");
        QTest::newRow("own format, scanned") << book("twelve.cbv");
        QTest::newRow("folder") << book("folder");
    }
    void pagesAndThumbnails()
    {
        QFETCH(QString, path);
        ReaderFixture f;
        TfrmReader &r = f.start();
        QAction *numberOrder = r.presentation().reading().action(ReadingOption::NumberOrder);
        const QStringList plain = numbered({1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9});
        const QStringList byValue = numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

        open(r, path);
        QCOMPARE(names(r), plain);

        // The tick opens the book shown again, in its new order; so does
        // any open from then on.
        numberOrder->trigger();
        QVERIFY(numberOrder->isChecked());
        QTRY_COMPARE(names(r), byValue);
        open(r, path);
        QCOMPARE(names(r), byValue);
        QCOMPARE(r.book.FLastIndex, 11);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 1/12"));

        // Each thumbnail is its page's, in the same order.
        const std::vector<TThumbnail *> &thumbs = r.thumbs().FThumbs();
        QTRY_COMPARE(int(thumbs.size()), 12);
        for (int k = 0; k < 12; ++k) {
            QTRY_VERIFY(thumbs[size_t(k)]);
            QCOMPARE(thumbs[size_t(k)]->Tag, k);
            QCOMPARE(thumbs[size_t(k)]->picture(), MakeThumbnail(r.book.FPages.at(k)).picture);
        }
        QVERIFY(thumbs[9]->picture() != thumbs[1]->picture());
        // A double-click on the tenth shows 10.jpg.
        emit thumbs[9]->doubleClicked(9);
        QCOMPARE(r.book.FPageIndex, 9);
        QCOMPARE(QFileInfo(r.book.FPages.at(9)).fileName(), QStringLiteral("10.jpg"));
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 10/12"));

        // Off again: the plain order, as without the option.
        numberOrder->trigger();
        open(r, path);
        QCOMPARE(names(r), plain);
        QVERIFY(f.prompter.messages.isEmpty());
    }
};

QTEST_MAIN(TestNumberOrder)
#include "test_numberorder.moc"
